/*
 * Tests the routing of global parameters for ModelQ and ModelMicroQ. It checks when a change is
 * stored, sent to the synth or repainted, how mode, channel and device numbers are read, when the
 * warning rows show, and how dumps and synth messages are applied. The GlobalRouting fixture
 * records the ShowWarnings rows and every Global_ParRQ/Global_ParMQ repaint as text, so each test
 * can compare what was signalled against sent and synth->globals().
 */
#include "sound_fixture.h"
#include "support/ViewHooks.h"

using namespace Public_Properties_Module;
using namespace soundtest;

class GlobalRouting : public RoutingTest {
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        // Canvas entries take the form "Q<n>=<v>" for ModelQ and "m<n>=<v>" for ModelMicroQ, and
        // they end in "!" when the repaint flag is set.
        onlyListener(&Global_Module::GlobalSignals::ShowWarnings, [this](const Global_Module::WarningRows& w) { shown = w; ++shownCount; });
        onlyListener(&Global_Module::GlobalSignals::Global_ParRQ, [this](int n, int v, bool repaint) { canvas << QStringLiteral("Q%1=%2%3").arg(n).arg(v).arg(repaint ? "!" : ""); });
        onlyListener(&Global_Module::GlobalSignals::Global_ParMQ, [this](int n, int v, bool repaint) { canvas << QStringLiteral("m%1=%2%3").arg(n).arg(v).arg(repaint ? "!" : ""); });
    }
    // Rebuilds the state for a model and registers the listeners again on the new state. These
    // listeners leave out the repaint marker, so tests that call setModel see plain "Q<n>=<v>"
    // entries.
    void setModel(int model)
    {
        reset(model);
        shownCount = 0;
        canvas.clear();
        onlyListener(&Global_Module::GlobalSignals::ShowWarnings, [this](const Global_Module::WarningRows& w) { shown = w; ++shownCount; });
        onlyListener(&Global_Module::GlobalSignals::Global_ParRQ, [this](int n, int v, bool) { canvas << QStringLiteral("Q%1=%2").arg(n).arg(v); });
        onlyListener(&Global_Module::GlobalSignals::Global_ParMQ, [this](int n, int v, bool) { canvas << QStringLiteral("m%1=%2").arg(n).arg(v); });
    }

    Global_Module::WarningRows shown;
    int shownCount = 0;
    QStringList canvas;
};

TEST_F(GlobalRouting, SentOnlyWhileTheWindowIsOpenAndGonotIsClear)
{
    struct Case {
        int model, number, value;
        QByteArray message;
    };
    // Value 200 checks that the value is capped at 127, both in Par_GLB and in the message.
    const Case cases[] = {
        {ModelQ, 21, 2, bytes({0xF0, 0x3E, 0x0F, 0x7F, 0x24, 0x00, 0x15, 0x02, 0xF7})},
        {ModelMicroQ, 57, 2, bytes({0xF0, 0x3E, 0x10, 0x7F, 0x24, 0x00, 0x39, 0x02, 0xF7})},
        {ModelQ, 12, 200, bytes({0xF0, 0x3E, 0x0F, 0x7F, 0x24, 0x00, 0x0C, 0x7F, 0xF7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        setModel(c.model);
        Dev_Num = 5; // the global message always goes to every device
        const auto route = c.model == ModelQ ? Global_Module::Global_Parameter : Global_Module::Global_ParaMicro;
        // The window is still closed (Global_ON false), so the value is stored but nothing is sent
        // or repainted.
        route(c.number, c.value);
        EXPECT_EQ(Par_GLB[c.number], std::min(c.value, 127)); // what the message carries
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_TRUE(canvas.isEmpty());

        Global_Module::Global_ON = true;
        {
            // While the guard holds GONOT, a change is not sent even with the window open.
            GonotGuard quiet;
            route(c.number, c.value);
        }
        EXPECT_TRUE(sent.isEmpty());
        route(c.number, c.value);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0], c.message);
        EXPECT_EQ(quint8(synth->globals()[c.number]), std::min(c.value, 127));
        // A sent change also leaves two canvas entries, and the synth model holds the capped
        // value.
        EXPECT_EQ(canvas.size(), 2);
    }
}

TEST_F(GlobalRouting, ModeChannelAndDeviceFollowTheirNumbersPerModel)
{
    QList<int> actions;
    struct Case {
        int model, number, value;
        int mode, channel, device;
    };
    // For ModelQ, 33 is the mode, 36 the one-based channel (1 to 16 becomes 0 to 15; 0 and 17
    // leave channel 4) and 37 the device. For ModelMicroQ, 24 is the channel and 25 the device,
    // and 33 and 36 change nothing.
    const Case cases[] = {
        {ModelQ, 33, 2, 1, 4, 0},      {ModelQ, 33, 0, 0, 4, 0},    {ModelQ, 36, 16, 0, 15, 0},
        {ModelQ, 36, 1, 0, 0, 0},      {ModelQ, 36, 0, 0, 4, 0},    {ModelQ, 36, 17, 0, 4, 0},
        {ModelQ, 37, 9, 0, 4, 9},      {ModelMicroQ, 24, 3, 0, 2, 0}, {ModelMicroQ, 25, 7, 0, 4, 7},
        {ModelQ, 37, 300, 0, 4, 127},  {ModelMicroQ, 25, -5, 0, 4, 0}, // a device is a data byte
        {ModelMicroQ, 33, 1, 0, 4, 0}, {ModelMicroQ, 36, 9, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 number %2 value %3").arg(c.model).arg(c.number).arg(c.value).toStdString());
        setModel(c.model);
        onlyListener(&SysexViews::Views::EditorAction, [&](int a) { actions << a; });
        Midi_CH = 4;
        // QMODE is set to the other mode before each case, so the case with value 0 is a real
        // switch from 1, and the others switch from 0.
        QMODE = c.number == 33 && c.value == 0 ? 1 : 0;
        CUR_INS = 7;
        actions.clear();
        // Device values are limited to a data byte: 300 becomes 127 and -5 becomes 0.
        Global_Module::Global_Any(c.number, c.value);
        EXPECT_EQ(QMODE, c.mode);
        EXPECT_EQ(Midi_CH, c.channel);
        EXPECT_EQ(Dev_Num, c.device);
        // A ModelQ mode change sends editor action 128 for sound mode or 127 for multi mode, and
        // sound mode resets CUR_INS to 0.
        if (c.number == 33 && c.model == ModelQ) {
            // Through the mode change: the screens follow, and sound mode edits instrument 0.
            EXPECT_EQ(actions, QList<int>({c.mode == 0 ? 128 : 127}));
            EXPECT_EQ(CUR_INS, c.mode == 0 ? 0 : 7);
        }
        EXPECT_TRUE(sent.isEmpty()); // the synth reported it; nothing goes back
    }
    // A mode value that changes nothing switches nothing.
    setModel(ModelQ);
    onlyListener(&SysexViews::Views::EditorAction, [&](int a) { actions << a; });
    QMODE = 1;
    actions.clear();
    // QMODE is already 1, so setting mode 1 sends no editor action.
    Global_Module::Global_Parameter(33, 1);
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(GlobalRouting, WarningRowsShowWhileASettingIsNotTheNeededOne)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        SCOPED_TRACE(model);
        setModel(model);
        const bool micro = model == ModelMicroQ;
        const int send = micro ? 7 : 14, receive = micro ? 8 : 15, program = micro ? 57 : 21;
        // With all globals still zero, parameter 99 only triggers the warning check, and all three
        // rows show, giving a window height of 500.
        Global_Module::Global_Any(99, 0);
        EXPECT_TRUE(shown.show14 && shown.show15 && shown.show21);
        EXPECT_EQ(shown.windowHeight(), 500);

        // The send and receive settings use numbers 7 and 8 on ModelMicroQ and 14 and 15 on
        // ModelQ; the program setting uses 57 and 21.
        Global_Module::Global_Any(send, 1);
        EXPECT_EQ(shown.text14, micro ? "CNTR" : "CC");
        EXPECT_EQ(shown.slider14, 1);
        // Value 5 for the send setting keeps its row shown but with empty text.
        Global_Module::Global_Any(send, 5);
        EXPECT_TRUE(shown.show14);
        EXPECT_EQ(shown.text14, "");
        Global_Module::Global_Any(send, 2);
        Global_Module::Global_Any(receive, 1);
        EXPECT_TRUE(shown.checked15);
        Global_Module::Global_Any(program, 1);
        EXPECT_TRUE(shown.show21);
        EXPECT_EQ(shown.text21, "NUMBER");
        EXPECT_EQ(shown.windowHeight(), 500);
        // With send at 2, receive at 1 and program at 3, every row is hidden and the window
        // shrinks to 392.
        Global_Module::Global_Any(program, 3);
        EXPECT_FALSE(shown.show14 || shown.show15 || shown.show21);
        EXPECT_EQ(shown.windowHeight(), 392);
        // The other model's numbers are just other settings.
        Global_Module::Global_Any(micro ? 14 : 7, 0);
        // The warning rows of a model react only to that model's own numbers.
        EXPECT_FALSE(shown.anyShown());
    }
}

TEST_F(GlobalRouting, WarningRowEditsReachTheSynthOnce)
{
    struct Case {
        int model, row, value, number;
    };
    // A row number maps to the parameter number of its model: on ModelMicroQ rows 14, 15 and 21
    // are 7, 8 and 57.
    for (const Case& c : {Case{ModelQ, 21, 2, 21}, Case{ModelQ, 15, 1, 15}, Case{ModelMicroQ, 14, 2, 7},
                          Case{ModelMicroQ, 15, 1, 8}, Case{ModelMicroQ, 21, 2, 57}}) {
        SCOPED_TRACE(QStringLiteral("model %1 row %2").arg(c.model).arg(c.row).toStdString());
        for (bool windowOpen : {false, true}) {
            setModel(c.model);
            Global_Module::Global_ON = windowOpen;
            // An edit in a warning row is stored and sent exactly once whether the window is open
            // or closed; it is repainted only when the window is open.
            Global_Module::Warning_Row_Changed(c.row, c.value);
            EXPECT_EQ(Par_GLB[c.number], c.value);
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].mid(6, 2), bytes({c.number, c.value}));
            EXPECT_EQ(canvas.size(), windowOpen ? 1 : 0);
        }
        // Filled from code (GONOT set): the row's handler does nothing.
        setModel(c.model);
        // While the guard holds GONOT, the edit is neither stored nor sent.
        GonotGuard quiet;
        Global_Module::Warning_Row_Changed(c.row, c.value);
        EXPECT_EQ(Par_GLB[c.number], 0);
        EXPECT_TRUE(sent.isEmpty());
    }
}

TEST_F(GlobalRouting, DumpAppliesEveryByteBetweenHeaderAndEndQuietly)
{
    QStringList status;
    onlyListener(&SysexViews::Views::MidiSetupStatus, [&](const QString& s) { status << s; });
    Global_Module::Global_ON = true;
    // A 5-byte header, 194 data bytes of i % 100 + 1, and the end byte make 200 bytes in all.
    QByteArray big = bytes({0xF0, 0x3E, 0x0F, 0x00, 0x14});
    for (int i = 0; i < 194; ++i)
        big.append(char(i % 100 + 1));
    big.append(char(0xF7)); // 200 bytes
    Global_Module::Global_Dump(big);
    // Data index 100 holds 100 % 100 + 1 = 1, so the ModelQ dump applied indices 0 to 100, and
    // index 101 remains 0.
    EXPECT_EQ(Par_GLB[0], 1);
    EXPECT_EQ(Par_GLB[100], 1);
    EXPECT_EQ(Par_GLB[101], 0);
    // The dump gives 101 repaints, one per applied value, each with the repaint flag, and sends
    // nothing back.
    EXPECT_EQ(canvas.size(), 101);
    EXPECT_EQ(canvas.front(), "Q0=1!"); // each box repainted as it comes
    EXPECT_TRUE(sent.isEmpty());
    // GONOT is clear again after the dump, so later edits are sent as usual.
    EXPECT_FALSE(GONOT);

    setModel(ModelMicroQ);
    onlyListener(&SysexViews::Views::MidiSetupStatus, [&](const QString& s) { status << s; });
    // Only the four data bytes are applied; Par_GLB[4] keeps its zero.
    Global_Module::Global_Dump(bytes({0xF0, 0x3E, 0x10, 0x00, 0x14, 9, 8, 7, 6, 0xF7}));
    EXPECT_EQ((std::array{Par_GLB[0], Par_GLB[1], Par_GLB[2], Par_GLB[3], Par_GLB[4]}), (std::array{9, 8, 7, 6, 0}));
    // An empty array and a header with no data both leave the globals untouched.
    for (const QByteArray& stub : {QByteArray(), bytes({0xF0, 0x3E, 0x10, 0x00, 0x14, 0xF7})}) {
        Par_GLB.fill(0);
        Global_Module::Global_Dump(stub);
        EXPECT_EQ(Par_GLB[0], 0);
    }
    // Each of the four dumps, the empty one included, reports MIDI communication as OK.
    EXPECT_EQ(status, QStringList(4, "MIDI COMMUNICATION - OK"));
    EXPECT_FALSE(GONOT);
}

TEST_F(GlobalRouting, MessagesFromTheSynthTakeTheirModelsNumbering)
{
    setModel(ModelMicroQ);
    Global_Module::Global_ON = true;
    // The received ModelMicroQ channel value 10 becomes the zero-based Midi_CH 9, and the change
    // is repainted without being sent back.
    ASSERT_TRUE(Q_Midi::ApplyGlobalParChange(synth->globalParameterChange(24, 10)));
    EXPECT_EQ(Midi_CH, 9);
    EXPECT_EQ(canvas, QStringList({"m24=10"}));
    EXPECT_TRUE(sent.isEmpty());

    setModel(ModelQ);
    synth->globals()[21] = 2;
    synth->globals()[14] = 2;
    synth->globals()[15] = 1;
    // A received dump whose send, receive and program values are 2, 1 and 2 leaves no warning row
    // shown.
    Q_Midi::MidiExclRec(synth->globalDump());
    EXPECT_EQ(Par_GLB[21], 2);
    EXPECT_FALSE(shown.anyShown());
    EXPECT_TRUE(sent.isEmpty());
}
