#pragma once
// Narrow vertical scroll thumb beside a bank grid: dragging it reports a row offset
// (thumb travel in pixels divided by YArea) that the owner applies as the grid's top row.
#include "ui/BufferedCanvas.h"

class Suv_Class : public BufferedCanvas {
    Q_OBJECT
public:
    explicit Suv_Class(QWidget* parent = nullptr);

    // The thumb follows only the user; it cannot be placed from code.
    void SetValue() {}

    int Value = 0;
    int mValue = 0;
    float YArea = 6.0f;
    int PValue = 0;
    int AValue = 0;

    static QSize thumbSize();

signals:
    void ValueChanged(int value);

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
