// Every editor action number: what it does to the screens, the stores and the synth,
// which windows of later subsystems it hands on to, and that every other number does
// nothing at all.
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/Pref.h"
#include "files/Library_Module.h"
#include "drum/Drum_Module.h"
#include "model/QSnapShots.h"
#include "screens_fixture.h"
#include "sound/SNDdsp.h"
#include "sound/writesnd.h"

using namespace screenstest;

namespace {

// Numbers the table of actions names; every other number must do nothing.
const QList<qint64> Known = {50,  101, 102, 103, 104, 106, 107, 109, 110, 111, 114, 115, 116, 117, 118, 119,
                             120, 122, 125, 126, 127, 128, 129, 130, 131, 140, 141, 142, 143, 144, 145, 150,
                             151, 160, 161, 162, 163, 164, 165, 170, 171, 180, 181, 200, 201, 300, 389, 399,
                             400, 489, 499, 501, 502, 700};

// One row of the action table, filled in field order: number, setup, numbers handed on, messages
// sent, Receive_TYPE, dialog titles, and whether a message was shown.
struct ActionCase {
    qint64 n;
    std::function<void()> setup;
    QList<int> handedOn;    // registered numbers performed
    std::vector<std::string> sent = {}; // messages the synth received
    int receiveType = 0;    // Receive_TYPE afterwards
    // Titles of the file dialogs opened, in the order they opened.
    QStringList dialogs = {};
    bool told = false;      // a message was shown
};

class EditorAction : public ScreensTest {
protected:
    // A registration for every number that counts what is performed.
    void registerAll(int from = -20, int to = 1100)
    {
        // The range -20 to 1100 covers every Known number and every number the no-action test
        // tries, so any hand-on is recorded in performed.
        for (int n = from; n <= to; ++n)
            EditorActions::set(n, [this, n] { performed << n; });
    }
    QList<int> performed;
};

TEST_F(EditorAction, TableOfActions)
{
    // Builds a setup that only sets QMODE, for cases whose outcome depends on the mode alone.
    auto mode = [](int m) { return [m] { QMODE = m; }; };
    // Several numbers depend on the state, for example 104: mode 2 does nothing, sound mode with
    // bank 1 opens the sound bank save, bank 4 shows a message instead, and multi mode opens the
    // multi bank save.
    std::vector<ActionCase> cases = {
        {50, {}, {50}},
        {101, {}, {101}},
        {103, mode(0), {}},
        {103, mode(1), {103}},
        {104, mode(2), {}},
        {104, [] { QMODE = 0; Cur_SBn = 1; }, {}, {}, 0, {"Save -Q- Sound Banks"}},
        {104, [] { QMODE = 0; Cur_SBn = 4; }, {}, {}, 0, {}, true},
        {104, [] { QMODE = 1; Cur_SBn = 5; }, {}, {}, 0, {"Save -Q- Multi Bank"}},
        {106, {}, {}, {}, 0, {"Save -Q- Data"}},
        {107, mode(2), {}},
        {107, [] { QMODE = 0; Cur_SBn = 3; }, {}, {}, 0, {"Load Sound Bank"}},
        {107, [] { QMODE = 0; Cur_SBn = 5; }, {}, {}, 0, {}, true},
        {107, [] { QMODE = 1; Cur_SBn = 4; }, {}, {}, 0, {"Load Multi Bank"}},
        {109, {}, {}, {}, 0, {"Load -Q- Data"}},
        {110, mode(0), {}, {"f0 3e 0f 00 00 20 00 00 f7"}},
        {110, mode(1), {110}},
        {110, [] { QMODE = 2; CUR_INS = 3; }, {}, {"f0 3e 0f 00 00 30 03 00 f7"}},
        {110, mode(3), {}},
        {111, {}, {111}},
        {114, {}, {114}},
        {116, {}, {116}},
        {117, {}, {117}},
        {118, mode(0), {}, {"f0 3e 0f 00 17 01 f7", "f0 3e 0f 00 01 20 00 00 f7"}},
        {119, mode(1), {}, {"f0 3e 0f 00 17 00 f7"}},
        {120, [] { Cur_SBn = 3; }, {120}},
        {120, [] { Cur_SBn = 4; }, {}},
        {122, mode(1), {122}},
        {122, mode(2), {}},
        {122, mode(-1), {}},
        {125, mode(0), {}, {"f0 3e 0f 00 00 20 00 00 f7"}},
        {126, [] { QMODE = 1; CUR_INS = 1; }, {}, {"f0 3e 0f 00 00 30 01 00 f7"}},
        {127, mode(1), {}, {"f0 3e 0f 00 01 20 00 00 f7"}},
        {128, mode(0), {}},
        {200, {}, {}, {}, 0, {"Load -Q- Multi Arrangement"}},
        {201, {}, {}, {}, 0, {}, true}, // the save window: no multi received yet
        {501, [] { Cur_SBn = 0; Cur_SPr = 0; }, {}, {}, 0, {"Save -Q- Sound: [Program]"}},
        {501, [] { Cur_SBn = 4; Cur_SPr = 2; }, {}, {}, 0, {"Save -Q-  Drum Map: [Program]"}},
        {502, [] { Cur_SBn = 1; }, {}, {}, 0, {"Load Single -Q- Sound"}},
        {502, [] { Cur_SBn = 5; }, {}, {}, 0, {"Load Single -Q- Drum Map"}},
    };
    // The transfers: the kind is stored, then the dialog that registered the number runs.
    const std::pair<int, int> transfers[] = {
        {130, 7}, {131, 8}, {140, 1}, {141, 2}, {142, 3}, {143, 4}, {144, 5}, {145, 11}, {150, 7}, {151, 8},
        {160, 1}, {161, 2}, {162, 3}, {163, 4}, {164, 5}, {165, 11}, {170, 5}, {171, 6}, {180, 5}, {181, 6},
    };
    // Each transfer hands on to its own number and leaves its kind in Receive_TYPE; for example
    // 145 leaves 11.
    for (auto [n, kind] : transfers)
        cases.push_back({n, {}, {n}, {}, kind});

    for (const ActionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.n);
        // A fresh fixture for each case, so the mode, windows and registrations left by one action
        // cannot affect the next.
        TearDown();
        SetUp();
        // Every bank gets a named initial sound; rows from DrumRowFirst on get Type 1 because the
        // bool comparison converts to 1.
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                Q_SND[b][p].Data = Qinitial::Initial_SND();
                Q_SND[b][p].Type = b >= DrumRowFirst;
                Q_SND[b][p].SetName("Program");
            }
        // The synth stays silent, so sent() holds only the messages the action itself sent.
        synthAnswers = false;
        performed.clear();
        // The registrations are made after the reset and before setup, so each case counts every
        // hand-on.
        registerAll();
        if (c.setup)
            c.setup();
        Menu_Module::EditorAction(c.n);
        EXPECT_EQ(performed, c.handedOn) << c.n;
        EXPECT_EQ(sent(), c.sent) << c.n;
        EXPECT_EQ(Receive_TYPE, c.receiveType) << c.n;
        // Titles are joined into one string so a mismatch prints readable text.
        EXPECT_EQ(dialogs.join(" | ").toStdString(), c.dialogs.join(" | ").toStdString()) << c.n;
        // told gathers shown messages; its contents are printed when the expectation fails.
        EXPECT_EQ(!told.isEmpty(), c.told) << c.n << " " << told.join('|').toStdString();
    }
}

TEST_F(EditorAction, NumbersOfNoActionDoNothing)
{
    registerAll();
    // These extremes include values outside the int range, alongside every number in -20 to 1100
    // that the table does not name.
    QList<qint64> numbers = {std::numeric_limits<qint64>::min(), -1, qint64(INT_MAX) + 125, qint64(INT_MIN),
                             std::numeric_limits<qint64>::max()};
    for (qint64 n = -20; n <= 1100; ++n)
        if (!Known.contains(n))
            numbers << n;
    for (qint64 n : numbers) {
        // Each number must also report itself unavailable, not only do nothing.
        Menu_Module::EditorAction(n);
        EXPECT_FALSE(Menu_Module::ActionAvailable(n)) << n;
    }
    // The failure message is built only when the check fails, so first() is never called on an
    // empty list.
    EXPECT_TRUE(performed.isEmpty()) << performed.first();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Receive_TYPE, 0);
    // None of the screen flags may be set, so no number switched a screen.
    EXPECT_FALSE(Cont_SoundBank_ON || Cont_MultiBank_ON || Cont_MultiEdit_ON || Cont_InstE_ON);
    EXPECT_FALSE(Win::SNDdspExists());
    EXPECT_FALSE(Win::writesndExists());
}

// Transfers without their dialog leave nothing behind for the dump handlers to read.
TEST_F(EditorAction, TransferWithoutItsDialogStoresNoKind)
{
    // Without a registered dialog a transfer stores no kind in Receive_TYPE and reports itself
    // unavailable.
    for (qint64 n : {130, 145, 160, 171, 181}) {
        Menu_Module::EditorAction(n);
        EXPECT_EQ(Receive_TYPE, 0) << n;
        EXPECT_FALSE(Menu_Module::ActionAvailable(n)) << n;
    }
}

TEST_F(EditorAction, AvailabilityFollowsTheRegistry)
{
    for (qint64 n : Known) {
        // The listed numbers are the ones handed on to registrations; every other Known number is
        // built in and available from the start.
        const bool builtIn = !QList<qint64>{50, 101, 103, 111, 114, 116, 117, 120, 130, 131, 140, 141, 142, 143,
                                            144, 145, 150, 151, 160, 161, 162, 163, 164, 165, 170, 171, 180, 181}
                                  .contains(n);
        EXPECT_EQ(Menu_Module::ActionAvailable(n), builtIn) << n;
    }
    int changes = 0;
    QObject owner;
    // The listener is called once for each registry change; setting 116 is one change.
    EditorActions::addChangedListener(&owner, [&] { ++changes; });
    EditorActions::set(116, [] {});
    EXPECT_TRUE(Menu_Module::ActionAvailable(116));
    EXPECT_EQ(changes, 1);
    // Removing the save hook makes 201 unavailable while 200, the load, stays available.
    FileHooks::SaveMultiArrangement = {};
    EXPECT_TRUE(Menu_Module::ActionAvailable(200));
    EXPECT_FALSE(Menu_Module::ActionAvailable(201));
}

// Sending what is edited: the sound of the current instrument, or the drum map.
TEST_F(EditorAction, SendPutsTheEditedSoundOrDrumMapIntoTheSynth)
{
    QByteArray sound = Qinitial::Initial_SND();
    // A changed byte makes the sent sound distinguishable from the initial image.
    sound[1] = 52;
    for (int i = 0; i < 384; ++i)
        Par_SND[0][i] = quint8(sound[i]);
    // In the default mode, 122 copies Par_SND[0] into eQ_SND[0] and sends it as one message of 7
    // header bytes, the 384 sound bytes and 00 F7, 393 bytes in all.
    Menu_Module::EditorAction(122);
    EXPECT_EQ(Q_Declar::eQ_SND[0].Data, sound);
    // Settling lets the synth model take in the message before its edit buffer is read.
    session->settle();
    EXPECT_EQ(synth.soundEdit(0), sound);
    EXPECT_EQ(sent(), std::vector<std::string>{(QByteArray("\xF0\x3E\x0F\x00\x10\x20\x00", 7) + sound
                                                + QByteArray("\x00\xF7", 2))
                                                   .toHex(' ')
                                                   .toStdString()});

    QByteArray drums(384, '\0');
    for (int i = 0; i < 384; ++i)
        Par_drm[i] = drums[i] = char(i % 100);
    // A drum-map type and bank 4 make the same action send Par_drm as a drum map instead of the
    // sound.
    Q_Declar::eQ_DRM.Type = 1;
    Cur_SBn = 4;
    Menu_Module::EditorAction(122);
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, drums);
    session->settle();
    EXPECT_EQ(synth.drumEdit(), drums);
    // The drum map buffer is emptied so later tests do not start with it.
    Q_Declar::eQ_DRM = mQ_SND{};
}

TEST_F(EditorAction, WindowsAndSnapshot)
{
    Menu_Module::EditorAction(102);
    ASSERT_TRUE(Win::writesndExists());
    EXPECT_TRUE(Win::writesnd().isVisible());

    // In multi mode 129 asks for the sound of the current instrument, here 6.
    QMODE = 1;
    CUR_INS = 6;
    Menu_Module::EditorAction(129);
    ASSERT_TRUE(Win::SNDdspExists());
    EXPECT_TRUE(Win::SNDdsp().isVisible());
    EXPECT_EQ(sent(), std::vector<std::string>{"f0 3e 0f 00 00 30 06 00 f7"});
    Win::SNDdsp().close();

    const int before = Snap_Count;
    // Make Snap takes the current instrument's buffer, Par_SND[6], so that is what gets filled
    // here.
    for (int i = 0; i < 384; ++i)
        Par_SND[6][i] = quint8(Qinitial::Initial_SND()[i]);
    Menu_Module::EditorAction(115);
    EXPECT_EQ(Snap_Count, before + 1);
    // The new snapshot is stored at index before, the old count.
    EXPECT_EQ(Snap_Col[before].Data, Qinitial::Initial_SND());
    QSnapShots::ClearSnapShots();

    // The preferences are modal: the action returns once they are closed.
    bool seen = false;
    // EditorAction(700) blocks in the modal dialog, so a timer polls every 5 ms and rejects the
    // dialog once it is the active modal widget.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* pref = qobject_cast<Pref*>(QApplication::activeModalWidget())) {
            seen = true;
            pref->reject();
        }
    });
    closer.start(5);
    Menu_Module::EditorAction(700);
    // seen proves the dialog opened; the call returning proves the reject ended it.
    EXPECT_TRUE(seen);
}

// Bank files in multi mode use the multi bank and leave the sound banks alone.
TEST_F(EditorAction, BankFileRoundTripUsesTheCurrentMultiBank)
{
    QTemporaryDir dir;
    // The file dialogs answer with this path, inside a directory removed when the test ends.
    dialogAnswer = dir.path() + QStringLiteral("/bank.qbm");
    for (int p = 0; p < Programs; ++p) {
        // Multi bank 1 holds p % 128 in program p, and bank 0 holds 1 everywhere, so the origin of
        // each program can be told apart.
        Q_MLT[1][p].Data = QByteArray(384, char(p % 128));
        Q_MLT[0][p].Data = QByteArray(384, '\x01');
    }
    QMODE = 1;
    Cur_MBn = 1;
    Cur_SBn = 2;
    const QByteArray sound = Q_SND[2][7].Data;
    Menu_Module::EditorAction(104);
    // Changes made after saving show that the load reads the file, not memory.
    Q_MLT[1][5].Data = QByteArray(384, '\x7F');
    Cur_MBn = 0;
    Menu_Module::EditorAction(107);
    // Loading into bank 0 gives program 5 the saved value 5, while bank 1 and sound bank 2 are
    // untouched even though Cur_SBn is 2.
    EXPECT_EQ(Q_MLT[0][5].Data, QByteArray(384, char(5)));
    EXPECT_EQ(Q_MLT[1][5].Data, QByteArray(384, '\x7F'));
    EXPECT_EQ(Q_SND[2][7].Data, sound);
    EXPECT_EQ(dialogs, (QStringList{"Save -Q- Multi Bank", "Load Multi Bank"}));
}

} // namespace

namespace {

// Builds a sound image from the initial sound: bytes 0 to 299 follow (i * 7 + fill) % 100, with
// fill 3 giving 3, 10, 17, and so on, then name overwrites from namePos. A 16-character name at
// 363 ends at byte 378.
QByteArray image(char fill, const QByteArray& name, int namePos)
{
    QByteArray d = Qinitial::Initial_SND();
    for (int i = 0; i < 300; ++i)
        d[i] = char((i * 7 + fill) % 100);
    d.replace(namePos, name.size(), name);
    return d;
}

// The clipboard commands reach the copy and paste of the current screen: the bank
// browser's program and the synth's memory, or the sound being edited.
TEST_F(EditorAction, ClipboardCommandsFollowTheScreen)
{
    // The clipboard counts are global, so they are zeroed first and again at the end.
    Library_Module::COPY_PATCH_COUNT = 0;
    Library_Module::COPY_MULTI_COUNT = 0;
    const QByteArray stored = image(3, "Copied Sound    ", 363);
    Q_SND[1][3].Data = stored;
    Q_SND[1][3].Type = 0;
    Menu_Module::EditorAction(119);
    Cur_SBn = 1;
    Cur_SPr = 3;
    // On the sound bank screen, 300 copies the program the browser shows, bank 1 program 3.
    Menu_Module::EditorAction(300);
    ASSERT_EQ(Library_Module::COPY_PATCH_COUNT, 1);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, stored);
    Cur_SPr = 7;
    // 389 pastes into program 7 of the same bank, both in memory and, after settling, in the
    // synth.
    Menu_Module::EditorAction(389);
    session->settle();
    EXPECT_EQ(Q_SND[1][7].Data, stored);
    EXPECT_EQ(synth.sound(1, 7), stored);

    // On the edit screen the sound as edited goes on the clipboard (once the synth's
    // answer to the switch's request has loaded the edit buffer).
    Menu_Module::EditorAction(125);
    session->settle();
    // The edit buffer is written only after settling, so the synth's answer to the screen's
    // request cannot overwrite it.
    const QByteArray edited = image(9, "Edited Sound    ", 363);
    for (int i = 0; i < 384; ++i)
        Par_SND[0][i] = quint8(edited[i]);
    Menu_Module::EditorAction(300);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, edited);

    QByteArray multi(384, '\0');
    for (int i = 0; i < 384; ++i)
        multi[i] = char(i % 90);
    Q_MLT[1][4].Data = multi;
    Menu_Module::EditorAction(118);
    Cur_MBn = 1;
    Cur_MPr = 4;
    // In multi mode 400 copies multi bank 1 program 4, and 489 then pastes it to program 9 in the
    // synth.
    Menu_Module::EditorAction(400);
    ASSERT_EQ(Library_Module::COPY_MULTI_COUNT, 1);
    Cur_MPr = 9;
    Menu_Module::EditorAction(489);
    session->settle();
    EXPECT_EQ(synth.multi(1, 9), multi);
    Library_Module::COPY_PATCH_COUNT = 0;
    Library_Module::COPY_MULTI_COUNT = 0;
}

} // namespace
