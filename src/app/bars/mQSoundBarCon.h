#pragma once
// The sound bar: the current sound or drum map and the sound-mode commands.
#include "app/bars/mQBarCon.h"

class mQSoundBarCon : public mQBarCon {
    Q_OBJECT
public:
    explicit mQSoundBarCon(QWidget* parent = nullptr);

    QLabel* CurSndN() const { return number_; }
    NameBoxClass* CurSndT() const { return name_; }

    void HideMe() override;
    void RestoreME() override;

protected:
    qint64 actionOf(const QString& key) const override;
    void performOther(const QString& key) override;

private:
    QLabel* number_;
    NameBoxClass* name_;
};
