#pragma once
// Start-up, the application settings file and the quit sequence.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace App_Module {

inline const QString SettingsFileName = QStringLiteral("tessaly141.ini");
inline constexpr int SettingsLinesWritten = 25;
inline constexpr int SettingsLinesKept = 41; // the line store's size

// The per-user data folder, ending with "/" (QFORGE_DATA_DIR overrides it); created on demand.
QString dataFolder();
QString settingsPath();

// "R" reads the settings file into the globals, "W" writes it (atomically). Returns false
// only when a write failed (the previous file is kept); `error` then names the file and
// gives the system's reason. Reading never fails: a missing file, or a line that is
// missing or holds no number, leaves the setting as it was; lines are cut at 4 KiB.
bool ReadWriteIni(const QString& mode, QString* error = nullptr);

// The pure halves of ReadWriteIni, for tests and tools.
void applySettingsLines(const QStringList& lines);
QByteArray settingsText();

// The number a settings line starts with (sign and decimals allowed), 0 when none.
double leadingNumber(const QString& line);

// A model chosen while running, kept for the next start (0: none). The running model,
// its SysEx header and its vocabulary stay as they were.
inline int NextModel = 0;

// Start-up up to the splash: fresh stores and queues, preference defaults, the settings
// file, then StartUP and MIDI. Returns false when a step failed; the failure has been
// reported and the application must not go on.
bool Event_Open();
// Pictures, tables, the model (asked when none is stored), vocabulary and SysEx header.
bool StartUP();
// Connects the protocol's hooks to the main window, the queues and the editor actions.
void wireSubsystems();
// Reports a failed start-up step to the user.
void reportStartupFailure(const QString& step, const QString& why);

// Asks "Are you sure you want to exit?" and on Yes releases held notes, saves the editor
// data, the settings and the MIDI settings. Returns true when the quit is cancelled: the
// answer was No, or a save failed and the user chose to stay.
bool QuitApp();
// The quit's work after the question: release held notes, save the editor data, the
// settings and the MIDI settings, let queued MIDI messages leave, close MIDI. Interactive,
// a failed save asks whether to quit anyway and the queued messages leave under a progress
// dialog the user may stop (what is left is then reported); otherwise failures are logged
// and the queue is sent in full before MIDI closes. False when the user chose to stay.
bool saveAndClose(bool interactive);
// The saves alone (the desktop's request before ending a session).
bool saveFiles(bool interactive);
void sendQueuedMidi();
// True once saveAndClose has run to the end in this run.
inline bool ClosedDown = false;
// True while saveAndClose runs: its boxes and progress dialog run event loops, where a
// desktop quit may arrive; that quit then runs no step itself (endAskedDuringQuit).
inline bool QuitUnderWay = false;
// A desktop quit arrived while a quit was under way: that quit asks nothing more (a failed
// save is logged, what is left in the MIDI queue after a stop is not reported) and the
// run ends once it is over.
inline bool EndAsked = false;
// What a desktop quit does while one is under way: sets EndAsked and closes the quit's
// open box, if any.
void endAskedDuringQuit();

// A quit the desktop asks for (session end, SIGTERM, SIGHUP, SIGINT) runs saveAndClose
// without questions, once, then ends the event loop; while a quit is already under way it
// lets that quit finish and end the run. Installed by main; removable for tests.
void installDesktopQuit();
void removeDesktopQuit();
// What the desktop's quit does; callable directly.
void desktopQuit();
// The Quit command: QuitApp, then endRun unless cancelled.
void requestQuit();
// After the quit's saves: closes every window (none may refuse any more) and ends the event
// loop, whatever windows are open.
void endRun();
// Once the event loop has ended (main): every window deleted and every module back to its
// start state through the one reset, so nothing outlives the run.
void tearDown();

// The Model menu: remembers the other model for the next start and asks for a restart.
void chooseModel(int model, QWidget* parent = nullptr);

// The help page (the project's README) and opening it in the desktop's viewer.
QUrl helpUrl();
void openHelp();

// The start-up and quit flags as at program start.
void ResetState();

} // namespace App_Module
