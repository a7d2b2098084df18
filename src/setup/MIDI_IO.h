#pragma once
// The "Midi Setup" window: the synth's MIDI input and output, the controller keyboard's
// input and its thru filters, channel, device number, note velocity, and the synth's
// global settings the editor relies on. Built from one member table (MidiSetupMembers.cpp);
// the ports' logic is PortChoice, the settings rows go through Global_Module.
#include <QHash>
#include <QPair>
#include <QRect>
#include <QWidget>
#include <vector>

#include "global/Global_Module.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;
class QTimer;
class QTreeWidget;

class MIDI_IO : public QWidget {
    Q_OBJECT
public:
    enum class Kind { TabPanel, Label, CheckBox, PushButton, ListBox, Slider, ComboBox, Timer };
    // A handler of the window, given the member that raised the event.
    using Handler = void (MIDI_IO::*)(QObject* member);

    // One member of the window as it is built: place, look and bindings. Page 0 is the
    // window itself, 1-4 the tab pages. Positions are window coordinates.
    struct Member {
        const char* name = "";
        int index = -1; // a control set's member index; -1 for a single control
        Kind kind = Kind::Label;
        int page = 0;
        QRect geometry{};
        int tab = 0; // focus order within its page (or the window)
        const char* text = "";
        int fontSize = 11;
        bool bold = false;
        bool shown = true;
        Handler change = nullptr; // value, selection or press
        Handler open = nullptr;   // once, after every member is built
        // Looks.
        bool centred = false;
        bool multiLine = false;
        int color = -1; // 0xRRGGBB, -1 black
        const char* toolTip = nullptr;
        bool defaultButton = false;
        // Sliders and the timer (period in `maximum`).
        int minimum = 0, maximum = 0, lineStep = 1, pageStep = 1;
        // List boxes: second column's width and heading; row height (-1: the style's).
        int columnWidth = 0;
        const char* heading = nullptr;
        int rowHeight = -1;
        // In the status row at the top: everything else sits StatusRoom lower than its
        // geometry says.
        bool statusRow = false;
    };
    static const std::vector<Member>& Members();

    static constexpr int Width = 553;
    // The designed height; the window is StatusRoom taller, for a second status line (a
    // port's long name in a failure shows whole).
    static constexpr int Height = 392;
    static constexpr int StatusRoom = 14;

    explicit MIDI_IO(QWidget* parent = nullptr);
    ~MIDI_IO() override;

    // Members by name and index; null for a pair the table has not.
    QObject* member(const QString& name, int index = -1) const;
    template <typename T>
    T* as(const QString& name, int index = -1) const
    {
        return qobject_cast<T*>(member(name, index));
    }
    QLabel* Captions(int i) const;
    QTreeWidget* Cbo(int i) const;
    QLabel* qGw(int i) const;
    QLabel* qGd(int i) const;
    QSlider* qGv(int i) const;
    QLabel* qGp(int i) const;
    QCheckBox* qGk(int i) const;
    QSlider* Par(int i) const;
    QTreeWidget* cbi() const;
    QTreeWidget* cbk() const;
    QCheckBox* MCEnable() const;
    QCheckBox* CheckMS() const;
    QComboBox* MidiBox() const;
    QSlider* SliderVol() const;
    QLabel* LabVol() const;
    QLabel* Stat() const;
    QLabel* LabWarning() const;
    QTimer* WarTime() const;
    QPushButton* Welcl() const;
    QPushButton* Preff() const;
    QPushButton* ResBut() const;
    QTabBar* TabPanel1() const;
    QWidget* page(int number) const; // 1-4

    // The check boxes that mirror a flag: which flag, and when the window sets the box.
    enum class SetBy { FormOpen, OwnOpen, Activation, Never };
    struct FlagBox {
        const char* name;
        bool* flag;     // null: the box changes no flag
        bool writes;    // a change of the box is copied into the flag
        SetBy setBy;
        bool guarded;   // ignored while GONOT is set
    };
    static const std::vector<FlagBox>& FlagBoxes();

    // The refresh of every activation: controls from the globals, the ports listed and
    // shown again, one identity request.
    void Form_Activate();
    // Sets the check boxes from their flags; runs when the window is created.
    void Form_Open();
    // Fills the three lists and selects the chosen ports; connects nothing.
    void DisplayDevices();
    // Lists the ports again and, when they changed, shows them (no poll). Runs every half
    // second while the window is shown, so plugging and unplugging show at once.
    void FollowPorts();
    // The settings rows as the global routing computed them. Written quietly: none of the
    // window's handlers runs, so nothing is sent back.
    void ShowWarnings(const Global_Module::WarningRows& rows);
    // The "Midi System:" line and, without MIDI, the reason and "Reset Midi".
    void ShowService();

    // Handlers (bound by the member table).
    void MCEnable_Action(QObject*);
    void Gtt_Action(QObject*);
    void cbk_Change(QObject*);
    void cbi_Change(QObject*);
    void Cbo_Change(QObject*);
    void Box_Action(QObject*);
    void Box_Open(QObject*);
    void Captions_Open(QObject*);
    void SliderVol_ValueChanged(QObject*);
    void qGv_ValueChanged(QObject*);
    void qGk_Action(QObject*);
    void Par_ValueChanged(QObject*);
    void Welcl_Action(QObject*);
    void Stat_Open(QObject*);
    void MidiBox_Change(QObject*);
    void MidiBox_Open(QObject*);
    void Preff_Action(QObject*);
    void WarTime_Action(QObject*);
    void ResBut_Action(QObject*);

    bool isClosed() const { return closed_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    QWidget* build(const Member& m);
    void bind(const Member& m, QObject* object);
    void setFocusOrder();
    void showSelections();
    static int selectedRow(const QTreeWidget* list);
    static void selectRow(QTreeWidget* list, int row);

    QHash<QPair<QString, int>, QObject*> members_;
    QTabBar* bar_ = nullptr;
    QList<QWidget*> pages_;
    QTimer* follow_ = nullptr;
    int kbdPick_ = -1; // the controller row picked while the switch is off
    bool closed_ = false;
};

namespace Win {
// The one "Midi Setup" window, built hidden on first use. Closing destroys it; the next
// call builds a new one.
::MIDI_IO& MIDI_IO();
bool MIDI_IOExists();
void destroyMIDI_IO();
} // namespace Win
