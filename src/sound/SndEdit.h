#pragma once
// The sound map: the whole sound of the current instrument on one drawn 802 x 456 page,
// a small value box per parameter (places from model/SoundMapLayout), the sound's name and
// the four envelope thumbnails. A value is edited by a horizontal drag on its box, its value
// menu (selector boxes) or the wheel; the three header strips open the arpeggiator,
// modifiers and slot matrix windows. The routing draws every change back into the map.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>

#include "model/Bounds.h"
#include "sound/SoundPanel.h"
#include "ui/ScreenContainer.h"

class SndEdit : public ScreenContainer, public SoundPanel {
    Q_OBJECT
public:
    explicit SndEdit(QWidget* parent = nullptr);
    ~SndEdit() override;

    // Working size, visible; the caller places it.
    Q_INVOKABLE void RestoreMe() { RestoreME(); }

    // A sound was loaded: its name, and the thumbnails while the map is visible.
    void SetName(const QByteArray& name);
    void SetName(const QString& name, bool refresh);
    QString Name() const { return SndPatchName; }
    // The name plate on the page, and the font its name is drawn in when it fits.
    static QRect NamePlace();
    static QFont NameFont();

    // SoundPanel: the map has no panel controls.
    void Form_Activate() override {}
    void DisplayCNT() override {}
    void qSp_draw(int p, int v, bool refresh) override;
    void PaintEnv(int k, bool refresh) override;

    void SetMap();
    void Repaint(bool refresh);
    void SetMenu(int p, bool refresh);
    // The box at a point (-1: none); the group rectangle at a point (-1: none).
    int FindIndex(int x, int y) const;
    int FindGroup(int x, int y) const;
    static bool IsMenuBox(int p);

    Arr<int, 400> MapX{}, MapY{}, MapW{};
    Arr<QString, 400> Caption{};
    Arr<int, 400> ValueX{};
    Arr<int, 400> GapW{}, GapX{}, GapY{}, GapH{};
    QString SndPatchName;
    int WheelPar = 0;
    bool DragOn = false;
    int CurX = 0;
    int PreValue = 0;
    int mmVal = 0;
    int Index = -1;
    int ParIndex = 0; // the box the map works on: set by a move over a box and a press on one

    const QImage& Buffer() const { return BuFF; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void init_BUFF();
    void invalidate(const QRect& r, bool refresh);
    void drag(int x);
    static int stored(int p);
    bool hasBox(int p) const;

    QImage BuFF;
    bool pressed_ = false; // a press was accepted: its drag and release follow
    int pressedBox_ = -1;
};
