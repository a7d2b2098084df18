#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorState.h"
#include "app/QMain.h"
#include "app/SelectQ.h"
#include "midi/Q___FIX.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace App_Module {
namespace {

// The masks of the arpeggiator's preset patterns 1-15.
constexpr int PatternMasks[] = {0xBBBB, 0xA9A9, 0xABAB, 0xBABA, 0xADAD, 0xD6D6, 0xAAD5, 0xAB5A,
                                0xEEEE, 0xDB6E, 0xDB6A, 0xDADA, 0xAAD7, 0x9249, 0xAA9A};

// Runs one start-up step; an exception is reported as that step's failure.
bool step(const QString& name, const std::function<void()>& work)
{
    if (!work)
        return true;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        reportStartupFailure(name, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportStartupFailure(name, QStringLiteral("unknown error"));
    }
    return false;
}

// The quit's own box while it waits for the user; a desktop quit arriving then closes it.
QPointer<QMessageBox> quitBox;

QMessageBox::StandardButton askDuringQuit(QMessageBox::Icon icon, const QString& text,
                                          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    QMessageBox box(icon, QStringLiteral("QForge"), text, buttons);
    box.setDefaultButton(escape);
    box.setEscapeButton(escape);
    quitBox = &box;
    const auto answer = QMessageBox::StandardButton(box.exec());
    quitBox = nullptr;
    return answer;
}

// Asks whether to quit although something could not be saved. True: stay. Once the
// desktop has asked for the end, the quit goes on as the desktop's own quit would.
bool stayAfterFailure(const QString& what, const QString& why)
{
    const auto answer = askDuringQuit(QMessageBox::Warning,
                                      QStringLiteral("%1 could not be saved:\n%2\n\nQuit anyway?").arg(what, why),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer != QMessageBox::Yes && !EndAsked;
}

} // namespace

void reportStartupFailure(const QString& stepName, const QString& why)
{
    QMessageBox::critical(nullptr, QStringLiteral("QForge"),
                          QStringLiteral("QForge could not start (%1):\n%2").arg(stepName, why));
    // Ends the main event loop if one runs; before it runs, the caller returns the failure.
    // (Asking for an exit with no loop running would end every later loop at once.)
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(1);
}

bool Event_Open()
{
    EditorState::ResetAll();
    PF_CKEY = 1;
    PF_LIBSAVE = 1;
    NL = QByteArray(1, '\r');
    ReadWriteIni(QStringLiteral("R"));
    if (!StartUP())
        return false;
    PF_NEWPIANO = 1;
    wireSubsystems();
    return step(QStringLiteral("opening MIDI"), AppServices::services().openMidi);
}

bool StartUP()
{
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    PAT_VAL.fill(0.0f);
    for (int i = 0; i < 15; ++i)
        PAT_VAL[i + 1] = float(PatternMasks[i]);
    MidiVolume = 100;
    octave = 48;
    const auto& s = AppServices::services();
    if (!step(QStringLiteral("filling the text lists"), s.loadStrings))
        return false;
    NoInI = Q_Synth;
    if (Q_Synth != ModelQ && Q_Synth != ModelMicroQ) {
        Win::SelectQ().exec();
        if (Q_Synth != ModelQ && Q_Synth != ModelMicroQ) {
            reportStartupFailure(QStringLiteral("choosing the model"), QStringLiteral("no model was chosen"));
            return false;
        }
    }
    if (!step(QStringLiteral("building the parameter tables"), s.buildVocabulary))
        return false;
    Q___FIX::Set_Fix();
    QHEAD = QByteArray("\xF0\x3E", 2) + char(Q_Synth);
    return true;
}

bool QuitApp()
{
    const auto answer = QMessageBox::question(nullptr, QString(), QStringLiteral("Are you sure you want to exit?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return true;
    return !saveAndClose(true);
}

bool saveFiles(bool interactive)
{
    const auto& s = AppServices::services();
    // Interactive: a failure asks whether to quit anyway (true: stay). Otherwise it is logged.
    const auto failed = [interactive](const QString& what, const QString& why) {
        if (interactive && !EndAsked)
            return stayAfterFailure(what, why);
        qWarning("%s could not be saved: %s", qPrintable(what), qPrintable(why));
        return false;
    };
    QString why;
    if (s.saveEditorData && !s.saveEditorData(&why) && failed(QStringLiteral("The editor data"), why))
        return false;
    why.clear();
    if (s.saveOfflineSounds && !s.saveOfflineSounds(&why) && failed(QStringLiteral("The Phantom Sound Banks"), why))
        return false;
    why.clear();
    if (s.saveOfflineMultis && !s.saveOfflineMultis(&why) && failed(QStringLiteral("The Phantom Multi Banks"), why))
        return false;
    why.clear();
    if (!ReadWriteIni(QStringLiteral("W"), &why) && failed(QStringLiteral("The settings"), why))
        return false;
    why.clear();
    if (s.saveMidiSettings && !s.saveMidiSettings(&why) && failed(QStringLiteral("The MIDI settings"), why))
        return false;
    return true;
}

bool saveAndClose(bool interactive)
{
    // The quit's boxes and progress run event loops: a desktop quit arriving there must not
    // start the steps a second time (desktopQuit checks this).
    if (QuitUnderWay)
        return false;
    QuitUnderWay = true;
    const auto over = qScopeGuard([] { QuitUnderWay = false; });
    if (Win::QMainExists())
        Win::QMain().releaseAllNotes();
    if (!saveFiles(interactive))
        return false;
    if (interactive)
        sendQueuedMidi();
    const auto& s = AppServices::services();
    if (s.closeMidi)
        s.closeMidi();
    ClosedDown = true;
    return true;
}

void sendQueuedMidi()
{
    auto* queue = MidiSession::outport.get();
    if (!queue || queue->pending() == 0 || !MidiSession::OutputReady())
        return;
    // What is still queued (a bank being written, say) leaves in sight, and only the user
    // may cut it short.
    const auto total = int(queue->pending());
    QProgressDialog progress(QStringLiteral("Sending the last MIDI messages to the synthesizer..."),
                             QStringLiteral("Stop"), 0, total);
    progress.setWindowTitle(QStringLiteral("QForge"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    while (queue->pending() > 0 && !progress.wasCanceled()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        progress.setValue(total - int(std::min<qsizetype>(queue->pending(), total)));
    }
    const auto left = int(queue->pending());
    if (left == 0)
        return;
    queue->clear();
    if (!EndAsked)
        askDuringQuit(QMessageBox::Information,
                      QStringLiteral("%1 MIDI message(s) were not sent to the synthesizer.").arg(left), QMessageBox::Ok,
                      QMessageBox::Ok);
}

void endAskedDuringQuit()
{
    EndAsked = true;
    if (quitBox)
        quitBox->reject();
}

void requestQuit()
{
    // A quit the desktop asked for meanwhile ends the run whatever the answers were.
    if (QuitApp() && !EndAsked)
        return;
    endRun();
}

void endRun()
{
    QMain::appQuitting = true;
    SingleWindows::setAppEnding(true);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
    // Not quit(): that asks every window again, and one that refuses would keep the run alive.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void tearDown()
{
    EditorState::ResetAll();
    // Windows that delete themselves on close wait for a loop that no longer runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void chooseModel(int model, QWidget* parent)
{
    const int next = NextModel != 0 ? NextModel : Q_Synth;
    if (model == next)
        return;
    NextModel = model == Q_Synth ? 0 : model;
    if (NextModel == 0)
        return; // back to the model in use: nothing to restart
    const QString name = model == ModelMicroQ ? QStringLiteral("MicroQ") : QStringLiteral("Q");
    QMessageBox::information(parent, QString(),
                             QStringLiteral("Model Mode changed to %1\nPlease restart the editor.").arg(name));
}

QUrl helpUrl()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString sourceRoot = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../..");
    const QString candidates[] = {
        appDir + QStringLiteral("/../share/doc/qforge/README.md"),
        appDir + QStringLiteral("/../../README.md"),
        sourceRoot + QStringLiteral("/README.md"),
    };
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return {};
}

void openHelp()
{
    const QUrl url = helpUrl();
    if (url.isEmpty() || !QDesktopServices::openUrl(url))
        QMessageBox::information(Win::QMainExists() ? &Win::QMain() : nullptr, QStringLiteral("QForge"),
                                 QStringLiteral("The help page (README.md) could not be opened."));
}

void ResetState()
{
    NextModel = 0;
    ClosedDown = false;
    QuitUnderWay = false;
    EndAsked = false;
}

} // namespace App_Module
