#pragma once
// Slider for one integer value: a horizontal bar (CntType 0), a vertical bar (1) or a
// vertical reset slider (2) whose handle springs back to ResetVal on release.
#include <QColor>
#include <QString>

#include "ui/BufferedCanvas.h"

class Suvak : public BufferedCanvas {
    Q_OBJECT
public:
    enum Look { Horizontal = 0, Vertical = 1, Reset = 2 };

    explicit Suvak(QWidget* parent = nullptr);

    // The opening step: Value takes Min, Initialize is raised (the owner sets colours and a
    // starting value there) and the scale follows Min and Max. Runs by itself at the first
    // show (or the first SetValue) when the owner has not called it.
    void Open();
    void SetMinMax(int min, int max);
    void SetValue(int v, bool redraw);

    int Value = 0;
    int Min = 0;
    int Max = 0;
    QString ValueLabel;
    int CntType = 0;
    QColor ZoneColor = Qt::black;
    QColor ValueColor = Qt::black;
    bool ValueLabOn = false;
    int ResetVal = 0;
    int mValue = 0;
    float Range = 0.0f;

signals:
    void ValueChanged();
    void Initialize();
    void ResetCont();

protected:
    void beforeCopy(bool rebuilt) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int travel() const;
    // False when the scale cannot place the value (equal Min and Max, no travel): the
    // control then shows its one value and ignores drags.
    bool scaled() const;
    void paintLook();
    void ValueLab(const QString& text);
    void Increment(int step);

    bool opened = false;
    bool following = false;
};
