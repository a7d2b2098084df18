#pragma once
// The "Drum Map " window: the 32 slots in a Drum_Grid, the two effects' type and mix
// (ParD), Receive/Send/Write/Arp, and the map's number and name. Built hidden from its
// layout rows by Win::DrumEdit(), destroyed on close; only the editor's action 125 builds
// it. While it exists it follows Drum_Module's signals; edits go to Drum_Module.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/Drum_Grid.h"
#include "controls/ParameterD.h"

class ButtonClassSilver;
class QKeyEvent;

namespace DrumViews {
// A key typed in a drum window: the computer-keyboard note path (set by the app).
inline std::function<void(QKeyEvent*)> PlayKey;
// The sound picker for a slot (PrgSel.ShowMeDrum); unset: nothing opens.
inline std::function<void(int slot)> ShowSoundPicker;
// "Arp": the arpeggiator window in its drum mode; unset: nothing opens.
inline std::function<void()> ShowArp;
// How long "Receive" waits for the answer before saying so in the status line.
inline int ReceiveTimeoutMs = 3000;
// How long the wheel must rest before a wheel-stepped map is sent.
inline int WheelRestMs = 300;
void Reset();
} // namespace DrumViews

namespace DrumLayout {
// Label: a fixed-size label whose text is drawn narrower or smaller when too wide.
enum Kind { Canvas, Label, ParD, Button, Grid };
struct ControlRow {
    const char* name;
    int index;
    Kind kind;
    bool onPanel; // child of BackCnv (places are still the window's)
    int left, top, width, height;
    const char* text; // label text, button or knob caption
    int look, min, max, labelWidth; // ParD only
};
// The window's controls in build order.
const std::vector<ControlRow>& window();
} // namespace DrumLayout

class DrumEdit : public QWidget {
    Q_OBJECT
public:
    explicit DrumEdit(QWidget* parent = nullptr);
    ~DrumEdit() override;

    QWidget* BackCnv() const { return back_; }
    Drum_Grid* PrGrid() const { return grid_; }
    ParameterD* ParD(int index) const;
    ButtonClassSilver* ButtonC(int index) const;
    QLabel* GridLab(int index) const;
    QLabel* CurSndT() const { return name_; }
    QLabel* CurSndN() const { return number_; }

    // Loads the stored map of the current drum bank and program (or shows Par_drm as it
    // is), without sending.
    void Open();
    // Every cell and effect control from Par_drm.
    void ShowAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void showSlot(int field, int slot, int value);
    void showEffect(int number, int value);
    void buttonClicked(int index);
    void gridMenu(int row, int column);
    void gridChanged(int row, int column);
    void setLabels(const QString& label, const QByteArray& name);
    // Sound bank row `row`, program `program` now holds `name`: the plate shows it when it
    // names that place, the slots that play it name it anew.
    void placeNamed(int row, int program, const QByteArray& name);
    // The name of the map being edited (Par_drm).
    static QByteArray editedName();
    void release();

    QWidget* back_ = nullptr;
    Drum_Grid* grid_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* number_ = nullptr;
    QTimer wheelRest_;
    QTimer receiveWait_;
    bool awaitingDump_ = false;
};

namespace Win {
// The drum map window, built hidden when there is none.
::DrumEdit& DrumEdit();
bool DrumEditExists();
// Shows the window (action 125 on a drum bank).
void ShowDrumEdit();
} // namespace Win
