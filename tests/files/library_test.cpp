/*
 * Saves and loads the sound library, one section per non-empty category. A section is a 20-byte
 * opening marker, a five-digit count, 384-byte images and a 20-byte closing marker, so 45 bytes
 * plus the images. The reader takes as many whole images as the markers enclose, whatever the
 * count says, replaces only the categories it finds and caps each at the store size. Damaged
 * sections still yield their whole images and are listed by DamagedLibrary. The library stored in
 * qdata.dat is read at most once per run and is read before any file is merged.
 */
#include "FilesFixture.h"

using namespace files_test;
using namespace Library_Module;

namespace {
// The count is passed as text, so tests can write counts that disagree with the images.
QByteArray category(int c, const QByteArray& count, const QByteArray& body)
{
    return Sections::libraryOpen(c) + count + body + Sections::libraryClose(c);
}
QByteArray images(int n, int tag = 0)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += image(tag + i);
    return out;
}
// Fills category c with n sounds whose images have tags tag to tag + n - 1, each marked with that
// category.
void put(int c, int n, int tag)
{
    LIB_SIZE[c] = n;
    for (int i = 0; i < n; ++i) {
        mQ_SND r;
        r.Data = image(tag + i);
        r.Cat = c;
        LIB_PATCH[c][i] = r;
    }
}
}

class Library : public FilesTest {};

TEST_F(Library, OneSoundMakesOneSectionAndFile)
{
    put(3, 1, 42);
    const QByteArray section = File_Module::SetLibraryData(3);
    // A single sound in category 3 gives the marker, the count "00001", the image and the closing
    // marker.
    EXPECT_EQ(section, "Q Sound Library C03>00001" + image(42) + "<Q Sound Library C03");
    for (int c = 0; c < Categories; ++c)
        EXPECT_EQ(File_Module::SetLibraryData(c).isEmpty(), c != 3) << c;

    dialogAnswers.push_back(path("lib"));
    File_Module::Save_SoundLib_as();
    EXPECT_EQ(readAll(path("lib.qls")), section); // no leading byte
}

TEST_F(Library, ReaderTakesWholeImagesAndIgnoresTheCountField)
{
    // The count field is ignored: three images count as three even when it says 2, and trailing
    // bytes short of an image are dropped. The bytes between the markers must reach 300 to form a
    // section, so 5 + 294 = 299 leaves the category alone, while 5 + 295 = 300 empties it.
    struct Case {
        const char* what;
        QByteArray section;
        int expected; // -1: category unchanged
    } cases[] = {
        {"count says 2, three images", category(5, "00002", images(3)), 3},
        {"two images and 100 bytes", category(5, "00002", images(2) + QByteArray(100, 'x')), 2},
        {"299 bytes between markers", category(5, "00000", QByteArray(294, 'x')), -1},
        {"300 bytes between markers", category(5, "00000", QByteArray(295, 'x')), 0},
        {"closing marker first", Sections::libraryClose(5) + images(2) + Sections::libraryOpen(5), -1},
        {"closing marker alone", QByteArray(400, 'x') + Sections::libraryClose(5), -1},
    };
    // Each case starts from four sounds, the size an unchanged category keeps.
    for (const auto& c : cases) {
        put(5, 4, 900);
        File_Module::GetLibraryData(c.section, 5);
        EXPECT_EQ(LIB_SIZE[5], c.expected < 0 ? 4 : c.expected) << c.what;
        if (c.expected > 0) {
            EXPECT_EQ(LIB_PATCH[5][c.expected - 1].Data, image(c.expected - 1)) << c.what;
        }
    }
}

// A section cut short or with a broken marker still gives its whole images, and the
// damage is seen; a file as written shows none.
TEST_F(Library, DamagedSectionsGiveTheirReadableSounds)
{
    // Category 3 holds images 30-32 and category 5 holds images 50-51.
    const QByteArray three = category(3, "00003", images(3, 30));
    const QByteArray five = category(5, "00002", images(2, 50));
    QByteArray brokenOpen = three + five;
    // Offset 5 of the second section falls inside its opening marker.
    brokenOpen[three.size() + 5] = '#';
    QByteArray brokenClose = three + five;
    // Four bytes from the end of the first section falls inside its closing marker.
    brokenClose[three.size() - 4] = '#';
    // chopped(30) removes the 20-byte closing marker and 10 bytes of the last image, leaving one
    // whole image. left(22) keeps the marker and two count digits, too little to read. left(9)
    // cuts the marker itself, so the damage is reported as -1 rather than as a category.
    struct Case {
        const char* what;
        QByteArray text;
        int three, five; // sounds read into categories 3 and 5 (-1: unchanged)
        QList<int> damaged;
    } cases[] = {
        {"as written", three + five, 3, 2, {}},
        {"count differs from the images", category(3, "00007", images(3, 30)) + five, 3, 2, {}},
        {"cut inside the last image", (three + five).chopped(30), 3, 1, {5}},
        {"cut inside a count", three + five.left(22), 3, -1, {5}},
        {"cut inside an opening marker", three + five.left(9), 3, -1, {-1}},
        {"opening marker broken", brokenOpen, 3, 2, {5}},
        {"closing marker broken", brokenClose, 3, 2, {3}},
        {"closing marker broken, a bank ahead", QByteArray(1, '\0') + File_Module::SetEditorData("DRM4") + brokenOpen,
         3, 2, {5}},
    };
    for (const auto& c : cases) {
        resetState();
        // Nine sounds in both categories show which categories the text leaves alone.
        put(3, 9, 900);
        put(5, 9, 900);
        for (int cat : {3, 5})
            File_Module::GetLibraryData(c.text, cat);
        EXPECT_EQ(LIB_SIZE[3], c.three < 0 ? 9 : c.three) << c.what;
        EXPECT_EQ(LIB_SIZE[5], c.five < 0 ? 9 : c.five) << c.what;
        for (int i = 0; i < c.three; ++i)
            EXPECT_EQ(LIB_PATCH[3][i].Data, image(30 + i)) << c.what << i;
        for (int i = 0; i < c.five; ++i)
            EXPECT_EQ(LIB_PATCH[5][i].Data, image(50 + i)) << c.what << i;
        EXPECT_EQ(File_Module::DamagedLibrary(c.text), c.damaged) << c.what;
        // Carried over, the readable sounds make whole sections.
        EXPECT_TRUE(File_Module::DamagedLibrary(File_Module::StoredLibrarySections(c.text)).isEmpty()) << c.what;
    }
    dialogAnswers.push_back(path("cut.qls"));
    // Loading a damaged file tells the user once, naming the file.
    writeAll(path("cut.qls"), (three + five).chopped(30));
    File_Module::Load_SoundLib_As();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("cut.qls"));
}

TEST_F(Library, LoadMergesCategoryByCategoryAsPlainSounds)
{
    put(1, 2, 100);
    put(5, 3, 200);
    mQ_SND drum;
    drum.Data = image(7);
    drum.Type = 1;
    drum.Cat = 9;
    // The old first sound of category 5 is a drum of category 9; the loaded one must come back as
    // a plain sound of category 5.
    LIB_PATCH[5][0] = drum;
    writeAll(path("five.qls"), category(5, "00001", image(7)));
    int displayed = -1, counted = 0;
    QObject listener;
    QObject::connect(&Notifier(), &LibrarySignals::OnDisplayCat, &listener, [&](int c) { displayed = c; });
    QObject::connect(&Notifier(), &LibrarySignals::OnCountsChanged, &listener, [&] { ++counted; });
    // The current category is 1, and the display signal must name it after the load.
    CUR_CAT = 1;

    File_Module::Load_SoundLib(path("five.qls"));
    // Disconnecting right after the load means only signals sent by the load are counted.
    QObject::disconnect(&Notifier(), nullptr, &listener, nullptr);

    // Category 1 is absent from the file and keeps both its sounds.
    EXPECT_EQ(LIB_SIZE[1], 2);
    EXPECT_EQ(LIB_PATCH[1][1].Data, image(101));
    ASSERT_EQ(LIB_SIZE[5], 1);
    EXPECT_EQ(LIB_PATCH[5][0].Data, image(7));
    EXPECT_EQ(LIB_PATCH[5][0].Type, 0);
    EXPECT_EQ(LIB_PATCH[5][0].Cat, 5);
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(counted, 1);
}

TEST_F(Library, ReaderCapsACategoryAtTheStoreSize)
{
    // The section claims 99999 and holds one image more than the store takes, so the reader stops
    // at the store size.
    const int stored = CategoryBound + 1;
    File_Module::GetLibraryData(category(2, "99999", images(stored + 1)), 2);
    EXPECT_EQ(LIB_SIZE[2], stored);
    EXPECT_EQ(LIB_PATCH[2][stored - 1].Data, image(stored - 1));
}

TEST_F(Library, TenThousandSoundsRoundTrip)
{
    // 31 categories of 300 sounds plus a last category of 700 make 10000, one section each.
    for (int c = 0; c < Categories; ++c)
        put(c, c == 31 ? 10000 - 31 * 300 : 300, c * 1000);
    dialogAnswers.push_back(path("big.qls"));
    File_Module::Save_SoundLib_as();
    const QByteArray file = readAll(path("big.qls"));
    // Each of the 32 sections adds 45 bytes on top of its images.
    EXPECT_EQ(file.size(), 32 * 45 + 10000 * 384);

    resetState();
    File_Module::Load_SoundLib(path("big.qls"));
    int total = 0;
    for (int c = 0; c < Categories; ++c) {
        total += LIB_SIZE[c];
        EXPECT_EQ(LIB_PATCH[c][LIB_SIZE[c] - 1].Data, image(c * 1000 + LIB_SIZE[c] - 1)) << c;
    }
    EXPECT_EQ(total, 10000);
    ZAV_FileM_Module::FILEMANFileName = path("again.qls");
    // Save_SoundLib writes to FILEMANFileName without asking, and the bytes must match the first
    // save.
    File_Module::Save_SoundLib();
    EXPECT_EQ(readAll(path("again.qls")), file);
}

TEST_F(Library, EmptyLibraryIsNotSaved)
{
    File_Module::Save_SoundLib_as();
    // An empty library opens no save dialog.
    EXPECT_EQ(told, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(dialogs.isEmpty());

    told.clear();
    ZAV_FileM_Module::FILEMANFileName = path("x.qls");
    File_Module::Save_SoundLib();
    EXPECT_EQ(told, QStringList{"Nothing to save."});
}

// The stored library is read once per run; later edits are never replaced by it, and a
// quit save with the preference on writes it back even when nothing asked for it.
TEST_F(Library, StoredLibraryIsReadOnceAndNeverDroppedAtQuit)
{
    fillBanks();
    put(4, 2, 10);
    Public_Properties_Module::PF_LIBSAVE = 1;
    ASSERT_TRUE(File_Module::PreSave_Editor());
    const QByteArray stored = readAll(dataFile());
    // With PF_LIBSAVE at 1, the data file holds the banks followed by the library sections.
    EXPECT_EQ(stored, QByteArray(1, '\0') + File_Module::EditorDataText() + File_Module::SetLibraryData(4));

    // A run that never touches the library: the quit save keeps it.
    resetState();
    Public_Properties_Module::PF_LIBSAVE = 1;
    fillBanks();
    ASSERT_TRUE(File_Module::PreSave_Editor());
    // The library in memory is empty here, yet the written file still holds category 4.
    EXPECT_EQ(readAll(dataFile()), stored);

    // Reading again after an edit changes nothing.
    resetState();
    File_Module::Load_SoundLib_Stored();
    ASSERT_EQ(LIB_SIZE[4], 2);
    // This is an edit after the first read, and a second read must not bring back the stored two
    // sounds.
    LIB_SIZE[4] = 1;
    File_Module::Load_SoundLib_Stored();
    EXPECT_EQ(LIB_SIZE[4], 1);

    // With the preference on, start-up reads it.
    resetState();
    Public_Properties_Module::PF_LIBSAVE = 1;
    File_Module::StartupLoad();
    EXPECT_EQ(LIB_SIZE[4], 2);
    EXPECT_TRUE(LIB_LOADED);
}

TEST_F(Library, MergingAFileFirstReadsTheStoredLibrary)
{
    put(4, 2, 10);
    Public_Properties_Module::PF_LIBSAVE = 1;
    ASSERT_TRUE(File_Module::PreSave_Editor());
    writeAll(path("six.qls"), category(6, "00001", image(60)));
    resetState();
    dialogAnswers.push_back(path("six.qls"));
    // Category 4 comes from the stored library, read before the file's category 6 is merged.
    File_Module::Load_SoundLib_As();
    EXPECT_EQ(LIB_SIZE[4], 2);
    EXPECT_EQ(LIB_SIZE[6], 1);
}
