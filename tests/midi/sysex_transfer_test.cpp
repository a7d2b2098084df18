// Bank transfers driven by the dump receivers, edit-buffer loads, memory writes with their
// views, multi parameter changes, the image conversions and the save wrappers.
#include <QFile>
#include <QTemporaryDir>

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q___FIX.h"
#include "support/FakeSynth.h"
#include "sysex_fixture.h"
#include "support/ViewHooks.h"

using namespace Public_Properties_Module;

using SysexTransfer = SysexTest;

TEST_F(SysexTransfer, BankReceiversDriveTheReceiveDialog)
{
    FakeSynth q;
    FakeSynth micro(FakeSynth::ModelMicroQ);
    // One received message and the receive-dialog events it must produce; model and type are
    // written into Q_Synth and Receive_TYPE before the message arrives.
    struct Case {
        const char* what;
        int model;
        int type;
        QByteArray message;
        QStringList dialog; // receive-dialog events, in order
    };
    // Tracing a few cases: sound A 98 is the 99th program, so progress reads 99 and "fire 0 0 99"
    // asks for the next one. Finishing bank C during Receive All fires "0 3 0" with model 15 but
    // "2 0 0" with model 16, which is the drum bank. A dump of another kind during a transfer only
    // moves progress. Pattern type 9 restarts progress at 0 for bank B without firing.
    const Case cases[] = {
        {"sound A 98", 15, 1, q.soundDump(0, 98), {"progress 99", "rstatus Receiving Bank A Sound: 99", "fire 0 0 99"}},
        {"sound A 99", 15, 1, q.soundDump(0, 99), {"progress 100", "rstatus Bank A Received", "closed"}},
        {"all, Q bank C done", 15, 11, q.soundDump(2, 99), {"progress 100", "rstatus Receiving Bank C Sound: 100", "fire 0 3 0"}},
        {"all, Q bank X done", 15, 11, q.soundDump(3, 99), {"progress 100", "closed"}},
        {"all, microQ bank C done", 16, 11, micro.soundDump(2, 99), {"progress 100", "fire 2 0 0"}},
        {"all, microQ drum D done", 16, 11, micro.drumDump(0, 19), {"max 20", "progress 20", "closed"}},
        {"drum E 19", 15, 6, q.drumDump(1, 19), {"max 20", "progress 20", "rstatus Bank E Received", "closed"}},
        {"drum D 3", 15, 5, q.drumDump(0, 3), {"max 20", "progress 4", "rstatus Receiving Bank D Drum Map: 4", "fire 2 0 4"}},
        {"multi 0 5", 15, 7, q.multiDump(0, 5), {"max 100", "progress 6", "rstatus Receiving Bank A Multi: 6", "fire 1 0 6"}},
        {"multi 1 99", 15, 8, q.multiDump(1, 99), {"max 100", "progress 100", "rstatus Bank X Received", "closed"}},
        {"drum during sound transfer", 15, 1, q.drumDump(0, 2), {"max 20", "progress 3"}},
        {"multi during Receive All", 15, 11, q.multiDump(0, 2), {"max 100", "progress 3"}},
        {"pattern 0 99", 15, 9, q.patternDump(0, 99), {"progress 100", "progress 0", "rstatus "}},
        {"pattern 1 99", 15, 9, q.patternDump(1, 99), {"progress 100", "closed"}},
        {"pattern 1 5", 15, 10, q.patternDump(1, 5), {"progress 6", "rstatus Receiving Bank B Pattern: 6"}},
        {"pattern during sound transfer", 15, 1, q.patternDump(0, 99), {}},
    };
    // Only the dialog's events are compared; grid, repaint and other view events are filtered out.
    const QStringList dialogEvents{"progress", "max", "rstatus", "fire", "closed"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Events are cleared and the receive state is set again for each case, so no case depends
        // on the one before.
        events.clear();
        Q_Synth = c.model;
        Receive_ON = true;
        Receive_TYPE = c.type;
        incoming(c.message);
        QStringList dialog;
        for (const QString& e : events)
            if (dialogEvents.contains(e.section(' ', 0, 0)))
                dialog << e;
        EXPECT_EQ(dialog, c.dialog);
    }
}

TEST_F(SysexTransfer, EndOfABankRepaintsItsGridAndKeepsDrumRecords)
{
    FakeSynth q;
    // The category is set beforehand to show that receiving a drum map keeps the record's Cat and
    // sets Type to 1.
    Q_SND[5][19].Cat = 12;
    Receive_ON = true;
    Receive_TYPE = 6;
    // Drum E's last map ends the transfer, so Receive_ON drops and bank row 5 is repainted.
    incoming(q.drumDump(1, 19));
    EXPECT_EQ(Q_SND[5][19].Cat, 12);
    EXPECT_EQ(Q_SND[5][19].Type, 1);
    EXPECT_TRUE(has("repaint 0 5"));
    EXPECT_TRUE(has("grid 0 5 19 " + QString::fromLatin1(Q_SND[5][19].Name())));
    EXPECT_FALSE(Receive_ON);

    // Outside a transfer a drum dump shows in the sound bar.
    events.clear();
    // Receive_ON is now false. The dump is shown in the sound bar as D005, which is bank D with
    // the zero-based index 4 shown as 5. Its name is the 16 bytes at 368.
    incoming(q.drumDump(0, 4));
    EXPECT_TRUE(has("barlabel D005"));
    EXPECT_TRUE(has("barname " + QString::fromLatin1(q.drum(0, 4).mid(368, 16))));
}

TEST_F(SysexTransfer, EditBufferDumpsRelabelMultiInstruments)
{
    FakeSynth q;
    QMODE = 1;
    Par_MLT[MultiRecord::bankByte(5)] = 1; // instrument 5 plays B010
    Par_MLT[MultiRecord::programByte(5)] = 9;
    Par_MLT[MultiRecord::bankByte(3)] = 4; // instruments 3 and 9 play drum maps
    Par_MLT[MultiRecord::programByte(3)] = 2;
    Par_MLT[MultiRecord::bankByte(9)] = 5;
    CUR_INS = 5;
    // Location 0x30 with program 5 is instrument 5's edit buffer. Its row is relabelled B010 (bank
    // 1, program 9 + 1) with the sound's name, the 16 bytes at 364.
    incoming(q.soundDump(0x30, 5));
    EXPECT_TRUE(has("row 5 B010  " + QString::fromLatin1(q.soundEdit(5).mid(364, 16))));
    events.clear();
    incoming(q.drumDump(0x20, 0));
    // Only instrument 3 is relabelled, as D003 (program 2 + 1); instrument 9 on bank 5 gets no row
    // event from this dump.
    EXPECT_EQ(events.filter("row ").size(), 1);
    EXPECT_TRUE(has("row 3 D003  " + QString::fromLatin1(q.drumEdit().mid(368, 16))));

    // The drum editor's own load takes the trusted path: data only, 384 bytes needed.
    QByteArray own = QByteArray("\xF0\x3E\x0F", 3) + "edit" + q.drum(1, 1) + QByteArray("\x00\xF7", 2);
    Q_Midi::Drum_Dump(own);
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, q.drum(1, 1));
    // Both messages are cut short, and neither changes the edit buffers.
    Q_Midi::Drum_Dump(own.left(200));
    Q_Midi::Sound_Dump(own.left(390));
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, q.drum(1, 1));
    EXPECT_TRUE(Q_Declar::eQ_SND[0].Data.isEmpty());
}

TEST_F(SysexTransfer, MemoryWritesUpdateTheirViews)
{
    mQ_SND snd;
    snd.Data = image(1);
    snd.SetName("NEW SOUND");
    Q_SND[1][9].Cat = 3;
    QMODE = 1;
    // Instruments 2 and 9 play B010, while instrument 4 plays B011. Writing bank 1 program 9 with
    // refresh should relabel exactly those two rows and keep the stored Cat of 3.
    for (int i : {2, 9}) {
        Par_MLT[MultiRecord::bankByte(i)] = 1;
        Par_MLT[MultiRecord::programByte(i)] = 9;
    }
    Par_MLT[MultiRecord::bankByte(4)] = 1;
    Par_MLT[MultiRecord::programByte(4)] = 10;
    A_____Aq::Send_Wrt_Snd(snd, 1, 9, true);
    EXPECT_EQ(Q_SND[1][9].Data, snd.Data);
    EXPECT_EQ(Q_SND[1][9].Cat, 3);
    EXPECT_EQ(events.filter("row ").size(), 2);
    EXPECT_TRUE(has("row 9 B010  " + QString::fromLatin1(snd.Name())));

    // A drum map goes out twice with refresh, once without.
    sent.clear();
    mQ_SND drum;
    drum.Data = image(2);
    drum.Type = 1;
    A_____Aq::Send_Wrt_Drm(drum, 1, 4, true);
    EXPECT_EQ(Q_SND[5][4].Type, 1);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], sent[1]);
    // Bytes 4 to 6 carry 01 and 04, the bank and program that were passed.
    EXPECT_EQ(sent[0].mid(4, 3), hex("12 01 04"));
    sent.clear();
    events.clear();
    A_____Aq::Send_Wrt_Drm(drum, 0, 0, false);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_TRUE(events.isEmpty());

    // A multi written with refresh becomes the multi being edited.
    mQ_MLT multi;
    multi.Data = image(3);
    // Without refresh the written multi is not loaded into the editor; with refresh it is loaded
    // and its bank is repainted.
    A_____Aq::Send_Wrt_Mlt(multi, 1, 2, false);
    EXPECT_TRUE(Q_Declar::eQ_MLT.Data.isEmpty());
    A_____Aq::Send_Wrt_Mlt(multi, 1, 3, true);
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, multi.Data);
    EXPECT_TRUE(has("repaint 1 1"));
}

TEST_F(SysexTransfer, MultiParameterSendsByPreference)
{
    // Multi-wide knob: its own message at once, whatever the preference.
    PF_MDUMP = 1;
    Q_Multi::Multi_Parameter(0, 100);
    EXPECT_TRUE(has("knob 0 100"));
    ASSERT_EQ(sent.size(), 1);
    // The last data byte 0x64 is the value 100, sent for parameter 0.
    EXPECT_EQ(sent[0], hex("F0 3E 0F 00 21 00 00 64 F7"));

    // Instrument field with auto dump: the whole multi instead.
    sent.clear();
    Q_Multi::Multi_Parameter(40, 64);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].left(7), hex("F0 3E 0F 00 11 20 00"));
    // The multi's parameters start at byte 8 of the dump, so parameter 40 sits at byte 48.
    EXPECT_EQ(Sysex::at(sent[0], 8 + 40), 64);

    // With the strip's timer asked for: the single change now, the dump armed.
    sent.clear();
    Q_Multi::SEND_MLT_TIMER = true;
    Q_Multi::Multi_Parameter(40, 65);
    // 0x28 is parameter 40 and 0x41 is the value 65. TimerParAction then sends the armed
    // whole-multi dump and clears the flag, which makes two messages.
    EXPECT_EQ(sent, QList<QByteArray>{hex("F0 3E 0F 00 21 00 28 41 F7")});
    EXPECT_TRUE(has("arm"));
    Q_Multi::TimerParAction();
    EXPECT_FALSE(Q_Multi::SEND_MLT_TIMER);
    EXPECT_EQ(sent.size(), 2);

    // Without auto dump, or while loading: single messages, or nothing.
    sent.clear();
    PF_MDUMP = 0;
    Q_Multi::Multi_Parameter(383, 1);
    // Parameter 383 is split over two bytes, 02 and 7F: 2 × 128 + 127 = 383.
    EXPECT_EQ(sent, QList<QByteArray>{hex("F0 3E 0F 00 21 02 7F 01 F7")});
    {
        // Inside the guard nothing is sent, yet Par_MLT[0] still takes the value 5. The
        // out-of-range numbers 384 and -1 send nothing either, so one message remains.
        GonotGuard quiet;
        Q_Multi::Multi_Parameter(0, 5);
        Q_Multi::Multi_Parameter(40, 5);
    }
    Q_Multi::Multi_Parameter(384, 5);
    Q_Multi::Multi_Parameter(-1, 5);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(Par_MLT[0], 5);
}

TEST_F(SysexTransfer, InstrumentFieldsReachTheirViews)
{
    GonotGuard quiet;
    // Bank and program bytes are brought into range and the row relabelled.
    Q_SND[1][99].Data = image(4);
    Q_SND[1][99].SetName("LAST");
    // Instrument fields start at byte 32, 22 bytes to an instrument, so instrument 2's bank is 32
    // + 44 = 76. The bank 7 is clamped to 5, and the program 50 to 19, the last of a 20-map drum
    // bank.
    Q_Multi::SendMltPar(32, 2, 7);
    EXPECT_EQ(Par_MLT[76], 5);
    Q_Multi::SendMltPar(33, 2, 50);
    EXPECT_EQ(Par_MLT[77], 19);
    // For instrument 1, bytes 54 and 55 are used: program 120 is clamped to 99, the last sound in
    // a bank, and the row shows that sound's name.
    Q_Multi::SendMltPar(32, 1, 1);
    Q_Multi::SendMltPar(33, 1, 120);
    EXPECT_EQ(Par_MLT[55], 99);
    EXPECT_TRUE(has("row 1 B100  LAST            "));

    // Status and receive flags of the current instrument fill the strip's tables.
    CUR_INS = 3;
    Cont_MultiInst_ON = true;
    // 0x1B is binary 11011. Bits 0–1 give a receive value of 3, bits 2–3 a send value of 2, and
    // bit 4 an engine value of 1.
    Q_Multi::SendMltPar(39, 3, 0x1B);
    EXPECT_EQ(Q_Multi::PAR_sRx[3], 3);
    EXPECT_EQ(Q_Multi::PAR_sTx[3], 2);
    EXPECT_EQ(Q_Multi::PAR_eng[3], 1);
    // 0x25 is binary 100101, so the six filter flags come out as 1, 0, 1, 0, 0, 1.
    Q_Multi::SendMltPar(48, 3, 0x25);
    EXPECT_EQ(events.filter("strip InsFlt").join(","),
              "strip InsFlt 0 1,strip InsFlt 1 0,strip InsFlt 2 1,strip InsFlt 3 0,strip InsFlt 4 0,strip InsFlt 5 1");
    events.clear();
    // For an instrument other than the current one, the strip's tables are left untouched.
    Q_Multi::SendMltPar(39, 4, 0x3F); // not the current instrument
    EXPECT_EQ(Q_Multi::PAR_sRx[4], 0);

    // Mixer and zones only while their windows are open.
    Q_Multi::SendMltPar(35, 5, 90);
    Q_Multi::SendMltPar(44, 5, 10);
    EXPECT_TRUE(events.isEmpty());
    Ch_Mix_W = 1;
    Cont_VZone_ON = true;
    Q_Multi::SendMltPar(35, 5, 90);
    Q_Multi::SendMltPar(44, 5, 10);
    Q_Multi::SendMltPar(46, 5, 10); // key zone still closed
    EXPECT_EQ(events, (QStringList{"mixer 3 5 90", "zone 12 5 10"}));
}

TEST_F(SysexTransfer, SoundImageLoadAndCollect)
{
    mQ_SND rec;
    rec.Data = image(6);
    CUR_INS = 4;
    QList<int> routed;
    onlyListener(&SysexViews::Views::SoundParameterRec, [&](int p, int v) {
        routed << p;
        Par_SND[CUR_INS][p] = v;
    });
    // Each of the 384 bytes is routed through SoundParameterRec, which here writes into the
    // current instrument's row. Collect_SND reads that row back as an image, and GONOT is false
    // again afterwards.
    Q___FIX::Get_Sound_Param(rec);
    EXPECT_EQ(routed.size(), 384);
    EXPECT_EQ(Q___FIX::Collect_SND(), rec.Data);
    EXPECT_FALSE(GONOT);

    // Copy only while a multi arrangement is collected.
    routed.clear();
    // While a multi arrangement is collected, the bytes are copied without reaching any view.
    Q_Declar::Rec_Multi_ON = true;
    rec.Data = image(7);
    Q___FIX::Get_Sound_Param(rec);
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_EQ(Q___FIX::Collect_SND(), rec.Data);

    // A short image reads as zeros past its end.
    Q_Declar::Rec_Multi_ON = false;
    // The image holds only 10 bytes, so parameter 383 is read as 0.
    rec.Data = image(8, 10);
    Q___FIX::Get_Sound_Param(rec);
    EXPECT_EQ(Par_SND[4][383], 0);
}

TEST_F(SysexTransfer, AnInstrumentDumpReachesTheViewsOnlyForTheEditedInstrument)
{
    mQ_SND rec;
    rec.Data = image(9);
    CUR_INS = 2;
    const int before = Par_SND[2][20];
    QList<int> routed;
    onlyListener(&SysexViews::Views::SoundParameterRec, [&](int p, int v) {
        routed << p;
        Par_SND[CUR_INS][p] = v;
    });
    // An answer for instrument 5 that comes after the user moved on to instrument 2.
    Q___FIX::Get_Sound_Param(rec, 5);
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_EQ(CUR_INS, 2);
    EXPECT_EQ(Par_SND[2][20], before);
    for (int p : {0, 20, 383})
        EXPECT_EQ(Par_SND[5][p], quint8(rec.Data[p])) << p;

    Q___FIX::Get_Sound_Param(rec, 2);
    EXPECT_EQ(routed.size(), 384);
    EXPECT_EQ(Q___FIX::Collect_SND(), rec.Data);
}

TEST_F(SysexTransfer, SoundFilterBringsARowIntoRange)
{
    // Every parameter first gets the range 0 to 127, so only the limits set below differ.
    for (int p = 0; p < 400; ++p) {
        SP_Min[p] = 0;
        SP_Max[p] = 127;
    }
    SP_Min[144] = 0;
    SP_Max[144] = 33;
    SP_Min[20] = 50;
    SP_Max[20] = 40; // lower limit above the upper: ends at the lower
    auto& row = Par_SND[2];
    row[0] = 0;
    row[20] = 45;
    row[364] = 200;
    row[390] = 999;
    // Traced through the filter for parameter 144: 9 stays 9, 10 and 31 rise to 32, 32 and 33
    // stay, and 60 falls to the maximum of 33.
    const std::pair<int, int> effect2[] = {{9, 9}, {10, 32}, {31, 32}, {32, 32}, {33, 33}, {60, 33}};
    for (auto [in, out] : effect2) {
        row[144] = in;
        Q___FIX::Snd_Filter(2);
        EXPECT_EQ(row[144], out) << in;
    }
    EXPECT_EQ(row[0], 9);
    EXPECT_EQ(row[20], 50);
    EXPECT_EQ(row[364], 127);
    // Index 390 lies beyond the 384 parameters and is left at 999, while 364 is brought down to
    // 127.
    EXPECT_EQ(row[390], 999);
    // Set_Fix turns auto dump on and PF_BYTEAJ off.
    Q___FIX::Set_Fix();
    EXPECT_EQ(PF_MDUMP, 1);
    EXPECT_EQ(PF_BYTEAJ, 0);
}

TEST_F(SysexTransfer, SaveWrappersAndProgramDrag)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.dat");
    ASSERT_TRUE(A_____Aq::Save_File(path, QByteArray(10, 'x')));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Save_File writes one zero byte before the data; Save_File_0 writes the data alone, replacing
    // the earlier file.
    EXPECT_EQ(f.readAll(), QByteArray(1, 0) + QByteArray(10, 'x'));
    f.close();
    ASSERT_TRUE(A_____Aq::Save_File_0(path, "abc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "abc");
    // The directory does not exist, so the save reports failure.
    EXPECT_FALSE(A_____Aq::Save_File(dir.filePath("missing/bank.dat"), "x"));

    mQ_SND drum;
    drum.Data = image(1);
    drum.Type = 1;
    drum.Cat = 4;
    drum.OK = true;
    ASSERT_TRUE(A_____Aq::DragProgram(drum));
    // Changing the source after the drag leaves drag_Prg untouched. The copy has Type reset to 0
    // and OK false but keeps Cat; an empty record is refused and keeps the previous copy.
    drum.Data[0] = 99;
    EXPECT_EQ(A_____Aq::drag_Prg.Data, image(1));
    EXPECT_EQ(A_____Aq::drag_Prg.Type, 0);
    EXPECT_EQ(A_____Aq::drag_Prg.Cat, 4);
    EXPECT_FALSE(A_____Aq::drag_Prg.OK);
    EXPECT_FALSE(A_____Aq::DragProgram(mQ_SND{}));
    EXPECT_EQ(A_____Aq::drag_Prg.Data, image(1));
}
