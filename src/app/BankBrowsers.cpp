#include "app/BankBrowsers.h"
#include "model/Listeners.h"

#include "app/Menu_Module.h"
#include "app/QMain.h"
#include "app/bars/mQSoundBarCon.h"
#include "banks/BankRows.h"
#include "banks/Librarian.h"
#include "banks/MultiBankCon.h"
#include "banks/PrgSel.h"
#include "banks/SoundBankCon.h"
#include "files/FileHooks.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "ui/NameBoxClass.h"

namespace BankBrowsers {
namespace {

// The main window's browsers; null while the window does not exist (it fills its grids
// from the stores when it is made).
SoundBankCon* soundBrowser()
{
    return Win::QMainExists() ? qobject_cast<SoundBankCon*>(Win::QMain().SoundBank()) : nullptr;
}

MultiBankCon* multiBrowser()
{
    return Win::QMainExists() ? qobject_cast<MultiBankCon*>(Win::QMain().MultiBank()) : nullptr;
}

BankGrid* gridOf(int kind, int row)
{
    if (kind == SysexViews::SoundGrid) {
        SoundBankCon* s = soundBrowser();
        return s ? s->PrGrid(row) : nullptr;
    }
    if (kind == SysexViews::MultiGrid) {
        MultiBankCon* m = multiBrowser();
        return m ? m->MlGrid(row) : nullptr;
    }
    return nullptr;
}

// Every grid that lists that bank: the main window's and the open sound picker's.
QList<BankGrid*> gridsOf(int kind, int row)
{
    QList<BankGrid*> grids;
    if (BankGrid* g = gridOf(kind, row))
        grids << g;
    if (kind == SysexViews::SoundGrid)
        if (const PrgSel* picker = Win::PrgSelOpen())
            if (BankGrid* g = picker->SoundBank()->PrGrid(row))
                grids << g;
    return grids;
}

// A program of the store as it now stands: its grid row, and the sound bar when the bar
// names that program.
void showStoredSound(int row, int program)
{
    if (program < 0 || program >= BankRows::soundRowCount(row))
        return;
    const QByteArray stored = Public_Properties_Module::Q_SND[size_t(row)][size_t(program)].Name();
    const QString name = QString::fromLatin1(stored);
    // Told as any stored program is, so every list naming it shows the new name.
    emit SysexViews::views().SetGridName(SysexViews::SoundGrid, row, program, stored);
    auto* bar = Win::QMainExists() ? qobject_cast<mQSoundBarCon*>(Win::QMain().mQSoundBar()) : nullptr;
    if (bar && bar->CurSndN()->text() == BankRows::soundLabel(row, program))
        bar->CurSndT()->setText(name);
}

// In multi mode the instruments that play a program of `row` (all programs: -1) name it on
// their rows of the multi edit screen, and so in an open mixer, as the store now holds it.
void showStoredInstruments(int row, int program)
{
    namespace P = Public_Properties_Module;
    if (P::QMODE != 1)
        return;
    for (int i = 0; i < P::Instruments; ++i) {
        const int bank = P::Par_MLT[MultiRecord::bankByte(i)];
        const int played = P::Par_MLT[MultiRecord::programByte(i)];
        if (bank == row && (program < 0 || played == program) && played < BankRows::soundRowCount(row))
            emit SysexViews::views().SetInstrumentRow(i, Q_Midi::SoundFormat(row, played));
    }
}

void setCommands(bool all)
{
    if (all || !RunAction)
        RunAction = [](qint64 n) { Menu_Module::EditorAction(n); };
    if (all || !EditSound)
        EditSound = [](const mQ_SND& r, bool send) { Menu_Module::Edit_Sound_Buffer(r, send); };
    if (all || !EditMulti)
        EditMulti = [](const mQ_MLT& r, bool send) { Menu_Module::Edit_Multi_Buffer(r, send); };
}

} // namespace

void ResetCommands() { setCommands(true); }

void Install()
{
    setCommands(false);
    QMain::setComponentFactory(QMain::Screen::SoundBank, [](QWidget* canvas) { return new SoundBankCon(canvas); });
    QMain::setComponentFactory(QMain::Screen::MultiBank, [](QWidget* canvas) { return new MultiBankCon(canvas); });

    // A stored or received program. Many arrive in a row during a bank transfer, so the
    // grid is only scheduled for its next paint (the grid redraws every cell then).
    QObject* ctx = Listeners::Renew("BankBrowsers");
    QObject::connect(&SysexViews::views(), &SysexViews::Views::SetGridName, ctx,
                     [](int kind, int row, int program, const QByteArray& name) {
                         for (BankGrid* g : gridsOf(kind, row)) {
                             g->Cell(program, 2) = QString::fromLatin1(name);
                             g->update();
                         }
                     });
    QObject::connect(&SysexViews::views(), &SysexViews::Views::RepaintGrid, ctx, [](int kind, int row) {
        for (BankGrid* g : gridsOf(kind, row))
            g->RePaint(true);
    });
    // The synth moved the current program on its own: the highlight goes with it, so the
    // commands that act on the current program act on the highlighted one.
    QObject::connect(&SysexViews::views(), &SysexViews::Views::SetGridPick, ctx, [](int kind, int row, int program) {
        if (kind == SysexViews::SoundGrid) {
            if (SoundBankCon* s = soundBrowser())
                s->HighlightProgram(row, program);
        } else if (kind == SysexViews::MultiGrid) {
            if (MultiBankCon* m = multiBrowser()) {
                m->HighlightProgram(row, program);
                // The dump names the multi in the multi bar; its number goes with it.
                if (const BankGrid* g = m->MlGrid(row))
                    emit SysexViews::views().SetMultiBarLabel(g->Cell.at(program, 1) + QStringLiteral("  "));
            }
        }
    });

    // The bank manager stores into the bank it shows, often without a refresh of its own
    // (renames, Initialize, New Bank, answers "NO"): the main window shows the store.
    Library_Module::LibrarySignals* library = &Library_Module::Notifier();
    QObject::connect(library, &Library_Module::LibrarySignals::OnBankRow, ctx, [](int program) {
        showStoredSound(Library_Module::BN_Bank, program);
        if (program >= 0)
            showStoredInstruments(Library_Module::BN_Bank, program);
    });
    QObject::connect(library, &Library_Module::LibrarySignals::OnBankAll, ctx, [] {
        for (int p = 0; p < BankRows::soundRowCount(Library_Module::BN_Bank); ++p)
            showStoredSound(Library_Module::BN_Bank, p);
        showStoredInstruments(Library_Module::BN_Bank, -1);
    });

    FileHooks::Views* files = &FileHooks::views();
    QObject::connect(files, &FileHooks::Views::SoundBankLoad, ctx, [](int row) {
        if (SoundBankCon* s = soundBrowser()) {
            s->BankLoad(row);
            s->ShowBank(row);
        }
    });
    QObject::connect(files, &FileHooks::Views::MultiBankLoad, ctx, [](int row) {
        if (MultiBankCon* m = multiBrowser())
            m->BankLoad(row);
    });
    QObject::connect(files, &FileHooks::Views::SoundBankReset, ctx, [] {
        if (SoundBankCon* s = soundBrowser()) {
            s->Initialize();
            s->HideMe();
        }
    });
    QObject::connect(files, &FileHooks::Views::MultiBankReset, ctx, [] {
        if (MultiBankCon* m = multiBrowser()) {
            m->Initialize();
            m->HideMe();
        }
    });
}

} // namespace BankBrowsers
