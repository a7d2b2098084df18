#pragma once
// What the protocol code tells the windows, and asks of the subsystems that come later.
// Notifications are signals of `views()`: any number of windows connect (with themselves
// as context, so a closed window stops listening); with no listener the protocol runs
// (and is tested) without a screen. Questions with exactly one answer stay hooks. Grid,
// label and window names in the comments are those of the windows that connect here.
#include <QByteArray>
#include <QString>
#include <functional>

#include "model/Listeners.h"
#include "model/Records.h"

namespace SysexViews {

// The windows the mode switch and the multi screen put away, bring back or close, named as
// the windows themselves are.
enum class Window {
    SoundBank, MultiEdit, mQSoundBar, mQMultiBar, PhanMlt, PrgSel, KZone, VZone,
    CNT_Slot, CNT_ARP, CNT_Mod, Chan_Mix, SNDdsp, DrumEdit
};
// The window's name ("SoundBank", "mQSoundBar", ...).
QString windowName(Window window);

// The bank grids the grid signals name: the sound bank screen's (rows of Q_SND) and the
// multi bank screen's.
constexpr int SoundGrid = 0;
constexpr int MultiGrid = 1;

// The routing signals fall back to storing the value when nothing listens (connected()).
class Views : public Producer {
    Q_OBJECT
signals:
    // Main window.
    void MainStatus(const QString& text);                    // QMain.StatA
    void StartParameterTimer(int id);                        // SndParTmr (20), MltParTmr (21), GlbParTmr (24)
    void EditorAction(int action);                           // Menu_Module.EditorAction
    void HideView(SysexViews::Window window);                // SoundBank, MultiEdit, bars, PhanMlt, CNT_*, SNDdsp
    void RestoreView(SysexViews::Window window);             // mQSoundBar, mQMultiBar
    void CloseView(SysexViews::Window window);               // KZone, VZone, PrgSel, Chan_Mix, DrumEdit
    void SetToolbarButton(int button, bool pressed);         // ToolBarX.SetValue

    // Bank grids (kind SoundGrid: SoundBank.PrGrid, MultiGrid: MultiBank.MlGrid), column 2 is the name.
    void SetGridName(int kind, int row, int program, const QByteArray& name);
    void RepaintGrid(int kind, int row);
    // A bank dump the synth sent on its own made (row, program) the current program: the
    // grid of `kind` highlights it, the others of that kind drop their highlight.
    void SetGridPick(int kind, int row, int program);

    // Sound bar (CurSndN label, CurSndT name) and multi bar (CurMltN label, CurMltT name).
    void SetSoundBarLabel(const QString& label);
    void SetSoundBarName(const QByteArray& name);
    // The name of sound bank program (row, program): the sound bar takes it only while it
    // shows that program, so it never pairs one program's number with another's name.
    void SetSoundBarProgramName(int row, int program, const QByteArray& name);
    void SetMultiBarName(const QByteArray& name);
    void SetMultiBarLabel(const QString& label);

    // Multi edit screen: Inst(i) row captions and the ParM(0-4) knobs.
    void SetInstrumentRow(int instrument, const QString& caption);
    void SetMultiKnob(int index, int value);
    // Mixer strip controls (Ch_Mix_W is 1): field 2-11 of an instrument; InsFX1/InsFX2.
    void SetMixerValue(int field, int instrument, int value);
    void SetMixerEffects(int instrument, int fx1, int fx2);
    // Zone windows: fields 12-15 (velocity bottom/top, key left/right).
    void SetZoneValue(int field, int instrument, int value);
    // Instrument strip (MultiInst) controls by name; InsFlt takes an index.
    void SetStripValue(const QString& control, int index, int value);
    void ArmMultiDumpTimer(); // MultiInst.TimerPar, one shot

    // Bank receive dialog M_Rec.
    void ReceiveProgressMaximum(int maximum);
    void ReceiveProgress(int value);
    void ReceiveStatus(const QString& text);
    void ReceiveFireReq(int kind, int location, int program);
    void ReceiveClose();

    // Receive-multi window ReCMulti.
    void RecMultiStatus(const QString& text);
    void RecMultiInstrReq(int instrument);

    // MIDI set-up window MIDI_IO.Stat.
    void MidiSetupStatus(const QString& text);

    // Sound editing: the routing that stores a loaded value and refreshes its views
    // (no listener: the value is only stored in Par_SND), the envelope thumbnails and the
    // sound map.
    void SoundParameterRec(int parameter, int value);
    void SoundParameter(int parameter, int value); // an incoming change
    void EnvelopesPaintOff(bool off);              // off=false repaints all four
    void SoundMapLoaded(const QByteArray& name);   // InstE.SetName + PaintEnv

    // Drum-map editing (no listener: stored in Par_drm) and the drum editor's labels.
    void DrumParameter(int position, int value);
    void DrumEditorLabels(const QString& label, const QByteArray& name);
    void SetDrumEditorName(const QByteArray& name);

    // Pattern editing: the editor takes a received pattern, then each byte.
    void PatternEditorLoad(const mQ_Pat& pattern);
    void PatternParameter(int index, int value);

    // Global settings.
    void GlobalDump(const QByteArray& message);
    void GlobalParameter(int parameter, int value);
};

// The one producer of the protocol's notifications.
Views& views();

// Questions with one answer.
inline std::function<bool()> SoundEditorActive; // Q_Sound.InstrumentON
// Whether a bank dump answers the pending request of a running receive (unset: every
// dump does); only such a dump moves the receive dialog M_Rec on.
inline std::function<bool(int kind, int location, int program)> ReceiveAnswer;
// Whether a bank dump that came while no receive runs answers a request of the receive
// that has just ended (unset: none does); such a dump is only stored.
inline std::function<bool(int kind, int location, int program)> LateAnswer;
inline std::function<int()> RecMultiLastOne; // ReCMulti.LastOne

// Drops every connection to views() and clears the hooks (EditorState::ResetAll, tests).
void Reset();

} // namespace SysexViews
