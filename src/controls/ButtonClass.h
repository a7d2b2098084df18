#pragma once
// Plain drawn push button: one face picture with a caption; Click on the release that
// follows a press on it.
#include <QString>

#include "ui/BufferedCanvas.h"

class ButtonClass : public BufferedCanvas {
    Q_OBJECT
public:
    explicit ButtonClass(QWidget* parent = nullptr);
    ButtonClass(const QString& caption, int offset, QWidget* parent = nullptr);

    QString Caption;
    int offset = 0; // x of the caption's left edge

signals:
    void Click();

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};
