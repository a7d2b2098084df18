#pragma once
// A drawn one-line label: a rounded background in BackColor with left-aligned text in
// ForeColor. It handles only painting; mouse presses, releases and the pointer entering or
// leaving are passed on to its owner as signals (a column of labels serves as clickable rows).
#include "ui/DrawnCanvas.h"

class SimpleLabel : public DrawnCanvas {
    Q_OBJECT
public:
    explicit SimpleLabel(QWidget* parent = nullptr);

    QString Caption;
    QColor BackColor = Qt::black;
    QColor ForeColor = Qt::black;
    int FontSize = 12;
    bool Bold = false;

    // Stores the text and renders the label into the drawing buffer; with redraw it also
    // asks for a repaint. Raises nothing.
    void SetCaption(const QString& text, bool redraw);

signals:
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void MouseEnter();
    void MouseExit();

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
