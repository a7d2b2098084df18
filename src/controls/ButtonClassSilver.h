#pragma once
// Bevelled silver push button: grey frame while hovered, pressed look while held, Click on
// a release over the button.
#include <QColor>
#include <QString>

#include "ui/BufferedCanvas.h"

class ButtonClassSilver : public BufferedCanvas {
    Q_OBJECT
public:
    explicit ButtonClassSilver(QWidget* parent = nullptr);
    ButtonClassSilver(const QString& caption, QWidget* parent = nullptr);

    void ButtonUp(bool repaint);
    void ButtonDn(bool repaint);

    QString Caption;
    int offsetT = 15;
    QColor ForeColor = Qt::black;
    QColor BorderColor = Qt::black;
    int offsetL = 10;

signals:
    void Click();

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void drawLook(bool pressed);
    bool held = false;
    bool down_ = false; // the look last asked for: pressed or raised
};
