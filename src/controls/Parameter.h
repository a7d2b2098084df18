#pragma once
// The drawn control that shows and edits one sound parameter in one of five looks: value
// box, LED switch, horizontal slider, knob or vertical slider. Its index is the parameter
// number. Values from code go through SetValue (never raising ValueChanged); the user's
// clicks, drags, wheel turns and arrow keys raise ValueChanged.
#include "ui/DrawnCanvas.h"

#include <QList>
#include <QPointF>
#include <QString>

class Parameter : public DrawnCanvas {
    Q_OBJECT
public:
    // The looks chosen by CntType.
    enum Look { ValueBox = 0, LedSwitch = 1, HSlider = 2, Knob = 3, VSlider = 4 };

    explicit Parameter(int index = 0, QWidget* parent = nullptr);

    // Properties (set by the owner's layout before Open, read by owners afterwards).
    int Value = 0;
    int Min = 0;
    int Max = 0;
    QString Caption;
    int mValue = -99; // value last shown by SetValue; an owner sets -1 to force the next draw
    float Range = 0;  // sliders: value units per pixel; knob: Max - Min
    int ValueLabWidth = 0;
    QString ValueLabel; // value text last drawn
    int Param = 0;
    int CntType = ValueBox;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;

    // The control's place in its owner's control array.
    int Index = 0;

    // Opening: applies the design-time Min and Max and makes the drawing buffer. The owner's
    // layout calls it once, after setting size, look, range and caption.
    void Open();

    virtual void SetMinMax(int min, int max);
    virtual void SetValue(int value);

    // The value offset (0 .. Max - Min) for a pointer at (x, y) relative to a point
    // (centre, centre) taken as the knob's centre: the value whose dot is drawn there.
    int KnobImg_Turn(int x, int y, int centre) const;
    // The centre the knob picture, its dot and the drag share.
    QPointF knobCentre() const;

signals:
    void ValueChanged();
    void ShowMenu();

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // What the variants change.
    virtual QString valueText(int value) const;
    virtual QColor captionColor() const { return QColor(242, 242, 242); }
    virtual QColor valueBoxColor() const { return Qt::black; }
    virtual bool answersWheel() const;
    virtual bool limitsSwitchToOne() const { return true; }
    virtual QPoint ledPlace() const { return QPoint(0, 3); }
    virtual bool onLed(int x) const;
    // Where the caption is drawn (one line, never past the room) and how it is aligned there.
    virtual QRect captionRoom() const;
    virtual int captionFlags() const;
    // The values a wheel step may reach in the value-box look, in rising order: those of
    // its range (or fixed set) that have a name.
    virtual QList<int> valueList() const;

    // A user's step: to the neighbouring value, raising ValueChanged when it changed.
    void Increment(int step);
    // Draws the whole look from the properties into BUFF.
    void Repaint();
    void SetCaption(const QString& text);
    void ValueLab(const QString& text);
    void PaintSwitch();
    void PaintSlider();
    void PaintKnob();
    void PaintVertic();
    int ledWidth() const;
    bool dragScaleUsable() const;

private:
    void updateGeometryFields();
    bool pressAcceptsDrag(int x, int y);
    void dragTo(int x, int y);
    QRect valueBoxRect() const;
    // The line of the value box the read-out is drawn on: inside its rounded frame.
    QRect valueRoom() const;
    QColor valueTextColor() const;

    bool dragging_ = false;
};
