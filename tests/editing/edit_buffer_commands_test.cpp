// Paste, rename, copy and send on what is being edited: afterwards the editor shows, and
// the synth holds, the same program.
#include "EditingFixture.h"

#include <functional>

#include "app/Menu_Module.h"
#include "drum/Drum_Module.h"
#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "support/ViewHooks.h"

namespace editing {
namespace {

// Each test also records the sound bar's name, trimmed of its padding, so rename results can be
// compared as plain text.
class EditBufferCommands : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        onlyListener(&SysexViews::Views::SetSoundBarName, [this](const QByteArray& name) { bar = QString::fromLatin1(name).trimmed(); });
    }
    // Reads the 16-byte name that starts at the 1-based position at1 (365 for a sound, 369 for a
    // drum map) and trims the spaces.
    static QByteArray nameIn(const QByteArray& image, int at1) { return image.mid(at1 - 1, 16).trimmed(); }
    QString bar;
};

TEST_F(EditBufferCommands, EditorAndSynthHoldTheSameProgramAfterEachCommand)
{
    // One command and three views of its result; the run is checked by comparing each view against
    // the expected image.
    struct Case {
        const char* what;
        std::function<void()> run;
        // What the editor holds (collected from its parameters), the edit buffer record,
        // and the synth's edit buffer, all three expected equal to `expected`.
        std::function<QByteArray()> editor, buffer, synthHolds;
        std::function<QByteArray()> expected;
    };
    const mQ_SND pasted = sound(10, "Pasted Sound");
    const mQ_SND kit = drum(11, "Pasted Kit");
    const mQ_MLT multiPasted = multi(12, "Pasted Multi");
    const Case cases[] = {
        {"paste a sound into the sound edit buffer",
         [&] {
             // Passing true starts the clipboard over, so this sound is its only entry.
             Library_Module::Copy_PATCH_FUN(pasted, true);
             // No browser is shown, so the paste targets the sound edit buffer of the current
             // mode.
             Menu_Module::PasteSound();
         },
         [] { return Q___FIX::Collect_SND(); }, [] { return Q_Declar::eQ_SND[0].Data; },
         [this] { return synth->soundEditQLayout(0); }, [&] { return pasted.Data; }},
        {"paste a sound into multi instrument 5",
         [&] {
             // In multi mode the paste addresses the current instrument's buffer, here instrument
             // 5.
             QMODE = 1;
             CUR_INS = 5;
             Library_Module::Copy_PATCH_FUN(pasted, true);
             Menu_Module::PasteSound();
         },
         [] { return Q___FIX::Collect_SND(); }, [] { return Q_Declar::eQ_SND[5].Data; },
         [this] { return synth->soundEditQLayout(5); }, [&] { return pasted.Data; }},
        {"paste a multi into the multi edit buffer",
         [&] {
             Library_Module::Copy_MULTI_FUN(multiPasted, true);
             Menu_Module::PasteMulti();
         },
         [] { return Q_Multi::Collect_MLT(); }, [] { return Q_Declar::eQ_MLT.Data; },
         [this] { return synth->multiEdit(); }, [&] { return multiPasted.Data; }},
        {"rename the edited sound, then Send",
         [&] {
             Menu_Module::Edit_Sound_Buffer(sound(13, "Before"), false);
             RenameTargets::Apply(QStringLiteral("SNDE"), "After", 0, 0, 2);
             // Action 122 is Send, the one the last test finds unavailable in multi mode.
             Menu_Module::EditorAction(122);
         },
         [] { return Q___FIX::Collect_SND(); }, [] { return Q_Declar::eQ_SND[0].Data; },
         [this] { return synth->soundEditQLayout(0); },
         [] {
             // image() changes only the name bytes, so seed 13 named "After" equals the renamed
             // image byte for byte.
             mQ_SND s = sound(13, "After");
             return s.Data;
         }},
        {"rename the edited drum map, then Send",
         [&] {
             // Bank 4 is a drum-map bank, so the record loads into the drum map editor instead of
             // a sound buffer.
             Cur_SBn = 4;
             Menu_Module::Edit_Sound_Buffer(drum(14, "Before Kit"), false);
             RenameTargets::Apply(QStringLiteral("SNDE"), "After Kit", 0, 0, 0);
             Menu_Module::EditorAction(122);
         },
         [] { return Drum_Module::Collect_DRM(); }, [] { return Q_Declar::eQ_DRM.Data; },
         [this] { return synth->drumEdit(); }, [] { return drum(14, "After Kit").Data; }},
        {"Send with a drum map current that was never loaded",
         [&] {
             Cur_SBn = 4;
             // Writes the drum parameters directly, leaving eQ_DRM unloaded, so Send alone must
             // fill the record.
             editDrum(kit.Data);
             Menu_Module::EditorAction(122);
         },
         [] { return Drum_Module::Collect_DRM(); }, [] { return Q_Declar::eQ_DRM.Data; },
         [this] { return synth->drumEdit(); }, [&] { return kit.Data; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from cleared records, an empty clipboard, a new fake synth and an empty
        // sent list.
        resetState();
        useModel(ModelQ);
        bar.clear();
        c.run();
        // Computed after the run, since some expected images are built only then.
        const QByteArray expected = c.expected();
        EXPECT_EQ(c.editor(), expected);
        EXPECT_EQ(c.buffer(), expected);
        EXPECT_EQ(c.synthHolds(), expected);
    }
}

TEST_F(EditBufferCommands, RenamingTheEditedProgramNamesTheBarToo)
{
    Menu_Module::Edit_Sound_Buffer(sound(15, "Before"), false);
    RenameTargets::Apply(QStringLiteral("SNDE"), "Renamed", 0, 0, 0);
    EXPECT_EQ(bar, "Renamed");
    EXPECT_EQ(nameIn(Q___FIX::Collect_SND(), 365), "Renamed");

    // Bank 5 is also a drum-map bank, so this load and rename go to the drum map editor and name
    // the same bar.
    Cur_SBn = 5;
    Menu_Module::Edit_Sound_Buffer(drum(16, "Kit"), false);
    RenameTargets::Apply(QStringLiteral("SNDE"), "Renamed Kit", 0, 0, 0);
    EXPECT_EQ(bar, "Renamed Kit");
    EXPECT_EQ(nameIn(Drum_Module::Collect_DRM(), 369), "Renamed Kit");
}

TEST_F(EditBufferCommands, CopyRefusesAnEditBufferThatWasNeverLoaded)
{
    struct Case {
        const char* what;
        int mode, bank;
        std::function<void()> copy;
        // The clipboard counter that the case's copy command would raise.
        int* count;
    };
    const Case cases[] = {
        {"sound", 0, 0, [] { Menu_Module::CopySound(); }, &Library_Module::COPY_PATCH_COUNT},
        {"drum map", 0, 4, [] { Menu_Module::CopySound(); }, &Library_Module::COPY_PATCH_COUNT},
        {"multi", 1, 0, [] { Menu_Module::CopyMulti(); }, &Library_Module::COPY_MULTI_COUNT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // resetState clears the records, so every edit buffer starts never loaded; the model and
        // synth from SetUp are kept.
        resetState();
        QMODE = c.mode;
        Cur_SBn = c.bank;
        c.copy();
        EXPECT_EQ(*c.count, 0);
        // A paste afterwards has nothing to write into the store or the synth.
        sent.clear();
        // Both pastes are tried after each refused copy, since neither clipboard may have gained
        // an entry.
        Menu_Module::PasteSound();
        Menu_Module::PasteMulti();
        EXPECT_TRUE(sent.isEmpty());
    }
    // Once loaded, the edited program is copied.
    resetState();
    Menu_Module::Edit_Sound_Buffer(sound(17, "Loaded"), false);
    Menu_Module::CopySound();
    ASSERT_EQ(Library_Module::COPY_PATCH_COUNT, 1);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, sound(17, "Loaded").Data);
}

TEST_F(EditBufferCommands, SendInMultiModeIsUnavailableWithoutTheArrangementSender)
{
    QMODE = 1;
    EXPECT_FALSE(Menu_Module::ActionAvailable(122));
    QMODE = 0;
    EXPECT_TRUE(Menu_Module::ActionAvailable(122));
}

} // namespace
} // namespace editing
