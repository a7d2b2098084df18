#pragma once
// The sound map: the drawn overview of the sound being edited. For now it shows the
// sound's name; the map itself comes with the sound map editor.
#include <QByteArray>

#include "ui/ScreenContainer.h"

class SndEdit : public ScreenContainer {
    Q_OBJECT
public:
    explicit SndEdit(QWidget* parent = nullptr);

    // Working size, visible; the caller places it.
    Q_INVOKABLE void RestoreMe() { RestoreME(); }

    void SetName(const QByteArray& name);
    QString Name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
};
