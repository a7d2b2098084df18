// The clipboards and the copy and paste commands.
#include "EditingFixture.h"

#include "app/Menu_Module.h"
#include "midi/Q___FIX.h"

namespace editing {
namespace {

using Library_Module::COPY_MULTI;
using Library_Module::COPY_MULTI_COUNT;
using Library_Module::COPY_PATCH;
using Library_Module::COPY_PATCH_COUNT;
using Q_Declar::eQ_DRM;
using Q_Declar::eQ_MLT;
using Q_Declar::eQ_SND;

class Clipboard : public EditingTest {};

TEST_F(Clipboard, EntriesAreIndependentCopiesAndResetStartsOver)
{
    mQ_SND src = drum(1, "Kit", 7);
    for (int i = 0; i < 5; ++i)
        Library_Module::Copy_PATCH_FUN(sound(i), i == 0);
    EXPECT_EQ(COPY_PATCH_COUNT, 5);

    Library_Module::Copy_PATCH_FUN(src, true);
    ASSERT_EQ(COPY_PATCH_COUNT, 1);
    EXPECT_EQ(COPY_PATCH[0].Data, src.Data);
    EXPECT_EQ(COPY_PATCH[0].Cat, 7);
    EXPECT_EQ(COPY_PATCH[0].Type, 1);
    EXPECT_TRUE(COPY_PATCH[0].OK);
    src.Data[0] = 'x';
    EXPECT_NE(COPY_PATCH[0].Data, src.Data);

    mQ_MLT m = multi(2, "M", 3);
    Library_Module::Copy_MULTI_FUN(m, false);
    Library_Module::Copy_MULTI_FUN(m, false);
    EXPECT_EQ(COPY_MULTI_COUNT, 2);
    Library_Module::Copy_MULTI_FUN(multi(4), true);
    EXPECT_EQ(COPY_MULTI_COUNT, 1);
    EXPECT_EQ(COPY_MULTI[0].Data, multi(4).Data);
    EXPECT_TRUE(COPY_MULTI[0].OK);

    // A full clipboard takes nothing more and keeps what it has.
    COPY_PATCH_COUNT = Library_Module::CopyPatchBound + 1;
    Library_Module::Copy_PATCH_FUN(sound(9), false);
    EXPECT_EQ(COPY_PATCH_COUNT, Library_Module::CopyPatchBound + 1);
    COPY_MULTI_COUNT = Library_Module::CopyMultiBound + 1;
    Library_Module::Copy_MULTI_FUN(multi(9), false);
    EXPECT_EQ(COPY_MULTI_COUNT, Library_Module::CopyMultiBound + 1);
}

TEST_F(Clipboard, CopyFromTheSoundBrowserTakesTheSelectedProgram)
{
    Q_SND[4][2] = drum(5, "Kit", 4);
    Cur_SBn = 4;
    Cur_SPr = 2;
    Library_Module::Copy_PATCH_FUN(sound(1), true);
    Library_Module::Copy_PATCH_FUN(sound(2), false);
    showSoundBank();

    Menu_Module::CopySound();

    ASSERT_EQ(COPY_PATCH_COUNT, 1);
    EXPECT_EQ(COPY_PATCH[0].Data, Q_SND[4][2].Data);
    EXPECT_EQ(COPY_PATCH[0].Type, 1);
    EXPECT_EQ(COPY_PATCH[0].Cat, 4);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Clipboard, CopyOnAnEditScreenRefreshesTheEditBufferAndClipsIt)
{
    // A visible container whose flag was never set does not count as shown.
    Win::QMain().SoundBank()->setVisible(true);
    QMODE = 1;
    CUR_INS = 2;
    Par_MLT[MultiRecord::bankByte(2)] = 0;
    const QByteArray edited = sound(8, "Edited").Data;
    eQ_SND[2] = sound(7, "Loaded"); // a loaded buffer, then edited
    editSound(edited, 2);

    Menu_Module::CopySound();
    EXPECT_EQ(eQ_SND[2].Data, edited);
    ASSERT_EQ(COPY_PATCH_COUNT, 1);
    EXPECT_EQ(COPY_PATCH[0].Data, edited);
    EXPECT_EQ(COPY_PATCH[0].Type, 0);

    // With a drum map being edited it is the drum map that is clipped.
    Par_MLT[MultiRecord::bankByte(2)] = 5;
    const QByteArray kit = drum(9, "Kit").Data;
    eQ_DRM = drum(10, "Loaded Kit");
    editDrum(kit);
    Menu_Module::CopySound();
    EXPECT_EQ(eQ_DRM.Data, kit);
    ASSERT_EQ(COPY_PATCH_COUNT, 1);
    EXPECT_EQ(COPY_PATCH[0].Data, kit);
    EXPECT_EQ(COPY_PATCH[0].Type, 1);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Clipboard, PasteIntoTheSoundBrowserWritesMatchingKindsOnly)
{
    showSoundBank();
    Q_SND[0][5] = sound(50, "Old", 12);
    Q_SND[0][5].OK = true;
    Q_SND[4][3] = drum(51, "Old Kit", 2);

    // Empty clipboard: nothing at all.
    Cur_SBn = 0;
    Cur_SPr = 5;
    Menu_Module::PasteSound();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(Q_SND[0][5].Data, sound(50, "Old").Data);

    // A sound (only the first entry) onto sound bank A program 5.
    const mQ_SND first = sound(60, "First", 30);
    Library_Module::Copy_PATCH_FUN(first, true);
    Library_Module::Copy_PATCH_FUN(sound(61, "Second"), false);
    Menu_Module::PasteSound();
    EXPECT_EQ(Q_SND[0][5].Data, first.Data);
    EXPECT_EQ(Q_SND[0][5].Cat, 12); // the program keeps its own category
    EXPECT_TRUE(Q_SND[0][5].OK);
    EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x10, 0x00, 5, first.Data)});
    EXPECT_EQ(synth->soundQLayout(0, 5), first.Data);
    EXPECT_EQ(COPY_PATCH_COUNT, 2); // a paste leaves the clipboard as it was

    // The same sound onto a drum-map bank: refused.
    sent.clear();
    Cur_SBn = 4;
    Cur_SPr = 3;
    Menu_Module::PasteSound();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(Q_SND[4][3].Data, drum(51, "Old Kit").Data);

    // A drum map onto the drum-map bank goes out as a drum-map memory write.
    const mQ_SND kit = drum(70, "New Kit");
    Library_Module::Copy_PATCH_FUN(kit, true);
    Menu_Module::PasteSound();
    EXPECT_EQ(Q_SND[4][3].Data, kit.Data);
    EXPECT_EQ(Q_SND[4][3].Type, 1);
    EXPECT_EQ(Q_SND[4][3].Cat, 2);
    ASSERT_FALSE(sent.isEmpty());
    for (const QByteArray& m : sent)
        EXPECT_EQ(m, dump(ModelQ, 0x12, 0x00, 3, kit.Data));
    EXPECT_EQ(synth->drum(0, 3), kit.Data);

    // ... and onto a sound bank it is refused.
    sent.clear();
    Cur_SBn = 1;
    Menu_Module::PasteSound();
    EXPECT_TRUE(sent.isEmpty());
}

struct EditPaste {
    const char* what;
    int mode;
    int bank;       // Cur_SBn in sound mode, the instrument's bank byte in multi mode
    bool clipDrum;  // what the clipboard holds
    int expectedId; // 0: nothing sent
};

TEST_F(Clipboard, PasteWithoutTheBrowserGoesToTheMatchingEditBuffer)
{
    const EditPaste cases[] = {
        {"sound mode, sound bank, sound", 0, 0, false, 0x10},
        {"sound mode, sound bank, drum map", 0, 0, true, 0},
        {"sound mode, drum bank, drum map", 0, 4, true, 0x12},
        {"sound mode, drum bank, sound", 0, 5, false, 0},
        {"multi mode, sound instrument, sound", 1, 2, false, 0x10},
        {"multi mode, sound instrument, drum map", 1, 2, true, 0},
        {"multi mode, drum instrument, drum map", 1, 4, true, 0x12},
        {"multi mode, drum instrument, sound", 1, 5, false, 0},
        {"unknown mode", 2, 0, false, 0},
    };
    for (const EditPaste& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        useModel(ModelQ);
        showSoundBank(false); // shown once, now hidden
        QMODE = c.mode;
        CUR_INS = c.mode == 0 ? 0 : 7;
        if (c.mode == 0)
            Cur_SBn = c.bank;
        else
            Par_MLT[MultiRecord::bankByte(7)] = c.bank;
        const mQ_SND entry = c.clipDrum ? drum(80, "Kit") : sound(81, "Snd");
        Library_Module::Copy_PATCH_FUN(entry, true);

        Menu_Module::PasteSound();

        if (c.expectedId == 0) {
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_TRUE(eQ_DRM.Data.isEmpty());
        } else if (c.expectedId == 0x10) {
            const int location = c.mode == 0 ? 0x20 : 0x30;
            EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x10, location, c.mode == 0 ? 0 : 7, entry.Data)});
            EXPECT_EQ(eQ_SND[CUR_INS].Data, entry.Data); // loaded here, then sent
            EXPECT_EQ(Q___FIX::Collect_SND(), entry.Data);
        } else {
            EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x12, 0x20, 0, entry.Data)});
            EXPECT_EQ(eQ_DRM.Data, entry.Data); // the drum-map editor takes it too
        }
    }
}

TEST_F(Clipboard, MultiCopyAndPasteFollowTheMultiBrowser)
{
    Q_MLT[1][40] = multi(1, "Bank Multi", 6);
    Q_MLT[0][9] = multi(2, "Target", 11);
    Cur_MBn = 1;
    Cur_MPr = 40;

    // Empty clipboard: nothing.
    Menu_Module::PasteMulti();
    EXPECT_TRUE(sent.isEmpty());

    showMultiBank();
    Menu_Module::CopyMulti();
    ASSERT_EQ(COPY_MULTI_COUNT, 1);
    EXPECT_EQ(COPY_MULTI[0].Data, Q_MLT[1][40].Data);
    EXPECT_EQ(COPY_MULTI[0].Cat, 6);

    // Into the browser: stored, written, and loaded into the multi editor.
    Cur_MBn = 0;
    Cur_MPr = 9;
    Menu_Module::PasteMulti();
    EXPECT_EQ(Q_MLT[0][9].Data, Q_MLT[1][40].Data);
    EXPECT_EQ(Q_MLT[0][9].Cat, 11);
    EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x11, 0x00, 9, Q_MLT[1][40].Data)});
    EXPECT_EQ(eQ_MLT.Data, Q_MLT[1][40].Data);
    EXPECT_TRUE(views.contains(QStringLiteral("grid 1 0 9 Bank Multi      ")));

    // Without the browser, in either mode, to the multi edit buffer only.
    showMultiBank(false);
    for (int mode : {0, 1}) {
        sent.clear();
        QMODE = mode;
        Menu_Module::PasteMulti();
        EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x11, 0x20, 0, Q_MLT[1][40].Data)});
    }

    // Copy without the browser refreshes the multi edit buffer and clips it.
    const QByteArray edited = multi(3, "Edited").Data;
    editMulti(edited);
    Menu_Module::CopyMulti();
    EXPECT_EQ(eQ_MLT.Data, edited);
    ASSERT_EQ(COPY_MULTI_COUNT, 1);
    EXPECT_EQ(COPY_MULTI[0].Data, edited);
}

} // namespace
} // namespace editing
