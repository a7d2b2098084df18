/*
 * Sets up bank-browser tests: each start() rebuilds global editor state for one synth model, fills
 * the sound and multi stores with zeroed records named by bank and program, and connects a
 * FakeSynth through a LoopbackSession. Commands, edits, pop-up menus, user messages and
 * sound/multi bar labels are caught by hooks that write into the fixture's lists, so tests can
 * check them without real dialogs. window() builds the main window on demand and waits for its
 * opening exchange with the synth. received() then hands back only the traffic a test caused.
 * TearDown clears every hook and signal connection that captures the fixture before the base class
 * tears down.
 */
#pragma once
// The main window with both bank browsers, stores filled with named records, the simulated
// synth on the loopback, and spies on the commands, pop-up menus and bar labels.
#include "support/Screenshots.h"
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "app/AppFixture.h"
#include "ui/Migration_Module.h"
#include "app/BankBrowsers.h"
#include "banks/BankRows.h"
#include "files/Library_Module.h"
#include "banks/MultiBankCon.h"
#include "banks/SoundBankCon.h"
#include "files/FileHooks.h"
#include "files/UserMessage.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "support/ViewHooks.h"

namespace bankstest {

// Gives names such as "Snd 2 7" (bank 2, program 7), so a test can tell from the name which store
// slot a record came from.
inline QByteArray soundName(int bank, int program) { return QStringLiteral("Snd %1 %2").arg(bank).arg(program).toLatin1(); }
inline QByteArray multiName(int bank, int program) { return QStringLiteral("Mlt %1 %2").arg(bank).arg(program).toLatin1(); }

// Lets tests write expected messages as hex text, e.g. hex("F03E") gives the two bytes 0xF0 0x3E.
inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

class BanksTest : public AppTest {
protected:
    // Every test starts on ModelQ. A test that needs another model calls start() again, which
    // rebuilds everything.
    void SetUp() override { start(ModelQ); }
    void TearDown() override
    {
        // Drops the loopback first so no late delivery reaches the synth or the hooks while they
        // are being cleared.
        session.reset();
        BankBrowsers::ResetCommands();
        Migration_Module::PopMeMenuHook = {};
        UserMessage::setTellHook({});
        // Removes every receiver of these view signals, so no connection made during a test can
        // call into a destroyed fixture in the next one.
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::SoundBankLoad, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::MultiBankLoad, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::SoundBankReset, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::MultiBankReset, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::EditorAction, nullptr, nullptr);
        AppTest::TearDown();
    }

    // Fresh state for a model; the main window is built by window().
    void start(int model)
    {
        // The main window is destroyed first so that window() builds a new one for the new model
        // rather than reusing one built for the old model.
        Win::destroyQMain();
        session.reset();
        Q_Synth = model;
        // The message header is F0 3E followed by the model byte. The fake synth built below
        // receives this same model.
        QHEAD = QByteArray("\xF0\x3E").append(char(model));
        QMODE = 0;
        Midi_CH = 0;
        Dev_Num = 0;
        Cur_SBn = Cur_SPr = Cur_MBn = Cur_MPr = 0;
        CUR_INS = 0;
        Par_MLT.fill(0);
        Cont_SoundBank_ON = Cont_MultiBank_ON = false;
        Library_Module::COPY_PATCH_COUNT = 0;
        Library_Module::COPY_MULTI_COUNT = 0;
        // Refills the stores before the synth and session exist, so the first window sees named
        // records at once.
        fillStores();
        synth = std::make_unique<FakeSynth>(model);
        // Each message sent on the loopback is handed to synth->receive, and whatever that returns
        // is used as the reply.
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        App_Module::wireSubsystems();
        actions.clear();
        edits.clear();
        menus.clear();
        told.clear();
        soundBar.clear();
        multiBar.clear();
        BankBrowsers::RunAction = [this](qint64 n) { actions << n; };
        BankBrowsers::EditSound = [this](const mQ_SND& r, bool send) { edits << std::pair{r.Name(), send}; };
        BankBrowsers::EditMulti = [this](const mQ_MLT& r, bool send) { edits << std::pair{r.Name(), send}; };
        // Records each pop-up menu's items and answers with menuChoice. A test sets that field
        // before the action that pops the menu.
        Migration_Module::PopMeMenuHook = [this](const QStringList& items) {
            menus << items;
            return menuChoice;
        };
        UserMessage::setTellHook([this](const QString& text) { told << text; });
        // Collects both the label and the name shown in each bar, in arrival order, into one list
        // per bar.
        onlyListener(&SysexViews::Views::SetSoundBarLabel, [this](const QString& s) { soundBar << s; });
        onlyListener(&SysexViews::Views::SetSoundBarName, [this](const QByteArray& s) { soundBar << QString::fromLatin1(s); });
        onlyListener(&SysexViews::Views::SetMultiBarLabel, [this](const QString& s) { multiBar << s; });
        onlyListener(&SysexViews::Views::SetMultiBarName, [this](const QByteArray& s) { multiBar << QString::fromLatin1(s); });
    }

    static void fillStores()
    {
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                mQ_SND r;
                // Rows from DrumRowFirst on are marked with Type 1 and rows below it with Type 0.
                // Every record gets a 384-byte all-zero image.
                r.Type = b >= DrumRowFirst ? 1 : 0;
                r.Data = QByteArray(384, '\0');
                r.SetName(soundName(b, p));
                Q_SND[size_t(b)][size_t(p)] = r;
            }
        for (int b = 0; b < MultiRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                mQ_MLT r;
                r.Data = QByteArray(384, '\0');
                r.SetName(multiName(b, p));
                Q_MLT[size_t(b)][size_t(p)] = r;
            }
    }

    QMain& window()
    {
        // Only a window built by this call waits for its opening exchange. The synth log is then
        // cleared so a test's received() starts empty.
        const bool fresh = !Win::QMainExists();
        QMain& w = Win::QMain();
        w.show();
        if (fresh) {
            // Let the window's opening exchange with the synth finish before a test starts.
            EXPECT_TRUE(session->settle());
            synth->clearLog();
        }
        return w;
    }
    SoundBankCon& soundBank() { return *qobject_cast<SoundBankCon*>(window().SoundBank()); }
    MultiBankCon& multiBank() { return *qobject_cast<MultiBankCon*>(window().MultiBank()); }

    // Shows `row` of the grid and presses on it with the given button.
    static void press(BCGridVoice* grid, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Scrolls only when the row is outside the visible rows, which number height/RowHeight -
        // 1. Example: for a 160-pixel grid with RowHeight 16 and IndexTop 0, rows 0 to 8 count as
        // visible, so row 9 scrolls.
        if (row < grid->IndexTop || row >= grid->IndexTop + grid->height() / grid->RowHeight - 1)
            grid->TopIndex(row);
        // The y value is 15 pixels of top offset, plus the row's offset from the top visible row,
        // plus half a row, so the click lands mid-row. Example: with RowHeight 16 and IndexTop 0,
        // row 2 gives y = 15 + 32 + 8 = 55.
        const int y = 15 + (row - grid->IndexTop) * grid->RowHeight + grid->RowHeight / 2;
        QTest::mouseClick(grid, button, Qt::NoModifier, QPoint(60, y));
    }

    // What the synth received since the last call, once every delivery has settled.
    QList<QByteArray> received()
    {
        // Waits for all deliveries first, so replies still in flight are counted in this call and
        // not in the next one.
        EXPECT_TRUE(session->settle());
        QList<QByteArray> out = synth->log();
        synth->clearLog();
        return out;
    }

    std::unique_ptr<FakeSynth> synth;
    std::unique_ptr<LoopbackSession> session;
    QList<qint64> actions;
    QList<std::pair<QByteArray, bool>> edits;
    QList<QStringList> menus;
    // -1 is the answer given when a test sets no choice.
    int menuChoice = -1;
    QStringList told;
    QStringList soundBar;
    QStringList multiBar;
};

} // namespace bankstest
