#pragma once
// The one road of a global setting: store it in Par_GLB (numbered as the model in use
// numbers it), apply its side effects (mode, MIDI channel, device number, the MIDI set-up
// window's warning rows), show it in the global parameters window and tell the synth.
#include <QByteArray>
#include <QString>
#include <functional>

#include "model/Listeners.h"

namespace Global_Module {

// True while the global parameters window is open (its open and close events set it).
inline bool Global_ON = false;

// A global dump from the synth (id 14), F0 to F7: the byte at 1-based position 6 + n is
// global n, for n up to the smaller of 100 and length - 7. Applied with GONOT set.
void Global_Dump(const QByteArray& message);
// One global parameter in the Q's numbering / the microQ's numbering.
void Global_Parameter(int number, int value);
void Global_ParaMicro(int number, int value);
// The model in use decides which of the two.
void Global_Any(int number, int value);

// An edit of a warning row of the MIDI set-up window (row 14 control send, 15 controller
// receive, 21 program-change receive). Ignored while GONOT is set; otherwise stored like
// any global and sent to the synth, whether or not the global parameters window is open.
void Warning_Row_Changed(int row, int value);

// The warning rows of the MIDI set-up window as the stored values call for them. A row is
// shown while its setting is not the one the editor needs.
struct WarningRows {
    bool show14 = true;  // control send is not SysEx
    QString text14;      // value text of control send
    int slider14 = 0;
    bool show15 = true;  // controller receive is off
    bool checked15 = false;
    bool show21 = true;  // program-change receive is below NUM+BANK
    QString text21;
    int slider21 = 0;
    bool known = false;  // set once a global has been applied in this run
    bool anyShown() const { return show14 || show15 || show21; }
    // The window's height and whether "Warning:" blinks follow from anyShown(). Without
    // a row the window keeps its designed height, which leaves "Done" in reach.
    int windowHeight() const { return anyShown() ? 500 : 392; }
};
inline WarningRows Warnings;

// What the windows connect to. The MIDI set-up window shows the rows (setting its controls
// without raising its own change handlers) and its status line; the global parameters
// window's canvas shows a value (Q / microQ number, value, repaint).
class GlobalSignals : public Producer {
    Q_OBJECT
signals:
    void ShowWarnings(const Global_Module::WarningRows& rows);
    void Global_ParRQ(int number, int value, bool repaint);
    void Global_ParMQ(int number, int value, bool repaint);
    // After a global dump has been applied (the global parameters window's answer check).
    void DumpApplied();
};
GlobalSignals& Notifier();

// Value texts of the warning rows.
QString ControlSendText(int value, bool microQ);
QString ProgramChangeText(int value);

// Connects the routing to the SysEx layer's hooks. Called once at start-up (and by tests).
void Install();

// The global editor closed, no warnings, no listener.
void ResetState();

} // namespace Global_Module
