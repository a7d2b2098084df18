#pragma once
// What the protocol code tells the windows, and asks of the subsystems that come later.
// Each window sets the hooks it answers when it is made; an unset hook does nothing, so
// the protocol runs (and is tested) without a screen. Grid, label and window names in
// the comments are those of the windows that plug in here.
#include <QByteArray>
#include <QString>
#include <functional>

class mQ_Pat;

namespace SysexViews {

template <typename F, typename... A>
void call(const std::function<F>& hook, A&&... args)
{
    if (hook)
        hook(std::forward<A>(args)...);
}

// Main window.
inline std::function<void(const QString&)> MainStatus;                 // QMain.StatA
inline std::function<void(int id)> StartParameterTimer;                // SndParTmr (20), MltParTmr (21), GlbParTmr (24)
inline std::function<void(int action)> EditorAction;                   // Menu_Module.EditorAction
inline std::function<void(const QString& name)> HideView;              // SoundBank, MultiEdit, bars, CNT_*, SNDdsp
inline std::function<void(const QString& name)> RestoreView;           // mQSoundBar, mQMultiBar
inline std::function<void(const QString& name)> CloseView;             // KZone, VZone, PrgSel, Chan_Mix
inline std::function<void(int button, bool pressed)> SetToolbarButton; // ToolBarX.SetValue
inline std::function<bool()> SoundEditorActive;                        // Q_Sound.InstrumentON

// Bank grids (kind 0: SoundBank.PrGrid, 1: MultiBank.MlGrid), column 2 is the name.
inline std::function<void(int kind, int row, int program, const QByteArray& name)> SetGridName;
inline std::function<void(int kind, int row)> RepaintGrid;

// Sound bar (CurSndN label, CurSndT name) and multi bar (CurMltN label, CurMltT name).
inline std::function<void(const QString& label)> SetSoundBarLabel;
inline std::function<void(const QByteArray& name)> SetSoundBarName;
inline std::function<void(const QByteArray& name)> SetMultiBarName;
inline std::function<void(const QString& label)> SetMultiBarLabel;

// Multi edit screen: Inst(i) row captions and the ParM(0-4) knobs.
inline std::function<void(int instrument, const QString& caption)> SetInstrumentRow;
inline std::function<void(int index, int value)> SetMultiKnob;
// Mixer strip controls (Ch_Mix_W is 1): field 2-11 of an instrument; InsFX1/InsFX2.
inline std::function<void(int field, int instrument, int value)> SetMixerValue;
inline std::function<void(int instrument, int fx1, int fx2)> SetMixerEffects;
// Zone windows: fields 12-15 (velocity bottom/top, key left/right).
inline std::function<void(int field, int instrument, int value)> SetZoneValue;
// Instrument strip (MultiInst) controls by name; InsFlt takes an index.
inline std::function<void(const QString& control, int index, int value)> SetStripValue;
inline std::function<void()> ArmMultiDumpTimer; // MultiInst.TimerPar, one shot

// Bank receive dialog M_Rec. ReceiveAnswer says whether a bank dump answers the pending
// request of a running receive (unset: every dump does); only such a dump moves it on.
inline std::function<bool(int kind, int location, int program)> ReceiveAnswer;
inline std::function<void(int maximum)> ReceiveProgressMaximum;
inline std::function<void(int value)> ReceiveProgress;
inline std::function<void(const QString&)> ReceiveStatus;
inline std::function<void(int kind, int location, int program)> ReceiveFireReq;
inline std::function<void()> ReceiveClose;

// Receive-multi window ReCMulti.
inline std::function<void(const QString&)> RecMultiStatus;
inline std::function<void(int instrument)> RecMultiInstrReq;
inline std::function<int()> RecMultiLastOne;

// MIDI set-up window MIDI_IO.Stat.
inline std::function<void(const QString&)> MidiSetupStatus;

// Sound editing: the routing that stores a loaded value and refreshes its views
// (unset: the value is only stored in Par_SND), the envelope thumbnails and the sound map.
inline std::function<void(int parameter, int value)> SoundParameterRec;
inline std::function<void(int parameter, int value)> SoundParameter; // an incoming change
inline std::function<void(bool off)> EnvelopesPaintOff;               // off=false repaints all four
inline std::function<void(const QByteArray& name)> SoundMapLoaded;    // InstE.SetName + PaintEnv

// Drum-map editing (unset: stored in Par_drm) and the drum editor's labels.
inline std::function<void(int position, int value)> DrumParameter;
inline std::function<void(const QString& label, const QByteArray& name)> DrumEditorLabels;
inline std::function<void(const QByteArray& name)> SetDrumEditorName;

// Pattern editing: the editor takes a received pattern, then each byte.
inline std::function<void(const mQ_Pat& pattern)> PatternEditorLoad;
inline std::function<void(int index, int value)> PatternParameter;

// Global settings.
inline std::function<void(const QByteArray& message)> GlobalDump;
inline std::function<void(int parameter, int value)> GlobalParameter;

// Clears every hook (tests).
void Reset();

} // namespace SysexViews
