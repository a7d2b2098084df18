/*
 * GetEditorData finds a section's body by key in text where each section stands between an opening
 * marker ending in '>' and a closing marker beginning with '<'. SetEditorData builds such a
 * section from the global banks that fillBanks fills, and EditorDataText writes them all. A body
 * counts only at its exact size, 384 bytes per image.
 */
#include "FilesFixture.h"

#include "model/Qinitial.h"

using namespace files_test;
using namespace Public_Properties_Module;

namespace {
// The markers of sound bank 2, 20 bytes each, so a framed bank body of 38400 bytes, 100 images of
// 384, makes a section 38440 long.
const QByteArray OpenC = "Q Sound Bank XXXX 2>";
const QByteArray CloseC = "<Q Sound Bank XXXX 2";
QByteArray bodyOf(qsizetype n) { return QByteArray(n, 'b'); }
}

TEST(SectionReader, FindsOnlyExactWellFramedBodies)
{
    const QByteArray body = bodyOf(38400);
    const QByteArray otherBody = QByteArray(38400, 'o');
    const QByteArray snd0 = "Q Sound Bank XXXX 0>" + otherBody + "<Q Sound Bank XXXX 0";
    struct Case {
        const char* what;
        QByteArray text;
        QString key;
        QByteArray expected;
    } cases[] = {
        {"plain", OpenC + body + CloseC, "SND2", body},
        {"lower-case key", OpenC + body + CloseC, "snd2", body},
        {"other bank asked", OpenC + body + CloseC, "SND1", {}},
        {"one byte short", OpenC + bodyOf(38399) + CloseC, "SND2", {}},
        {"one byte long", OpenC + bodyOf(38401) + CloseC, "SND2", {}},
        {"leading zero and other sections", QByteArray(1, '\0') + snd0 + OpenC + body + CloseC, "SND2", body},
        {"first of two", OpenC + body + CloseC + OpenC + bodyOf(38400).replace('b', 'x') + CloseC, "SND2", body},
        {"closing before opening", CloseC + body + OpenC, "SND2", {}},
        {"no closing marker", OpenC + body, "SND2", {}},
        // Exactly where a closing marker would have to be if the opening one were at 0.
        {"closing marker alone", bodyOf(38420) + CloseC, "SND2", {}},
        {"sound key with drum digit", OpenC + body + CloseC, "SND4", {}},
        {"drum key with sound digit", OpenC + body + CloseC, "DRM0", {}},
        {"unknown key", OpenC + body + CloseC, "XYZ", {}},
    };
    // Keys match in either case, SND4 and DRM0 are refused, and any other body size, marker order
    // or key gives an empty result.
    for (const auto& c : cases)
        EXPECT_EQ(File_Module::GetEditorData(c.text, c.key), c.expected) << c.what;
}

TEST(SectionReader, LibrarySectionsDoNotDisturbBanks)
{
    const QByteArray body = bodyOf(38400);
    const QByteArray lib = "Q Sound Library C07>00001" + QByteArray(384, 'l') + "<Q Sound Library C07";
    // A library section of another size before and after the bank is stepped over.
    EXPECT_EQ(File_Module::GetEditorData(lib + OpenC + body + CloseC + lib, "SND2"), body);
}

class SectionWriter : public FilesTest {};

TEST_F(SectionWriter, BuildsFramedSectionsOfExactSize)
{
    fillBanks();
    const QByteArray drm4 = File_Module::SetEditorData("drm4");
    // 40 marker bytes and a 7680-byte body, that is 20 images of 384.
    EXPECT_EQ(drm4.size(), 7720);
    EXPECT_TRUE(drm4.startsWith("Q DrumM Bank XXXX 4>"));
    EXPECT_TRUE(drm4.endsWith("<Q DrumM Bank XXXX 4"));
    const QByteArray snd3 = File_Module::SetEditorData("SND3");
    EXPECT_EQ(snd3.size(), 38440);
    EXPECT_EQ(snd3.mid(20, 384), Q_SND[3][0].Data);
    // The body's last image is program 99 of the bank.
    EXPECT_EQ(File_Module::GetEditorData(snd3, "SND3").right(384), Q_SND[3][99].Data);
    EXPECT_EQ(File_Module::SetEditorData("MLT1").size(), 38440);
    for (const char* bad : {"SND4", "DRM0", "MLT2", "FOO"})
        EXPECT_TRUE(File_Module::SetEditorData(bad).isEmpty()) << bad;
}

TEST_F(SectionWriter, SingleProgramMarkersFollowTheRecordType)
{
    fillBanks();
    // Bank 4 holds drum maps, so the markers follow the record's type although the key says SNDX;
    // 424 is 40 marker bytes plus one image.
    Cur_SBn = 4;
    Cur_SPr = 3;
    const QByteArray text = File_Module::SetEditorData("SNDX");
    EXPECT_TRUE(text.startsWith("Q Single Drum Map X>"));
    EXPECT_TRUE(text.endsWith("<Q Single Drum Map X"));
    EXPECT_EQ(text.size(), 424);
    EXPECT_TRUE(File_Module::GetEditorData(text, "SNDX").isEmpty());
    EXPECT_EQ(File_Module::GetEditorData(text, "DRMX"), Q_SND[4][3].Data);

    // Bank 1 gets sound markers under a DRMX key.
    Cur_SBn = 1;
    const QByteArray snd = File_Module::SetEditorData("DRMX");
    EXPECT_TRUE(snd.startsWith("Q Single Sound XXXX>"));
    EXPECT_EQ(File_Module::GetEditorData(snd, "SNDX"), Q_SND[1][3].Data);
}

TEST_F(SectionWriter, DamagedImageIsWrittenAsDefaultSoTheBankStaysReadable)
{
    fillBanks();
    Q_SND[0][5].Data = "short";
    Q_MLT[0][7].Data.clear();
    Q_SND[4][2].Data.append('x');
    // Images that are short, empty or one byte long are written as the default image of their
    // kind, so each section keeps its size; a damaged drum map becomes the default drum map, whose
    // name sits in bytes 368-383.
    const QByteArray text = File_Module::EditorDataText();
    const QByteArray snd0 = File_Module::GetEditorData(text, "SND0");
    ASSERT_EQ(snd0.size(), 38400);
    EXPECT_EQ(snd0.mid(5 * 384, 384), Qinitial::Initial_SND());
    EXPECT_EQ(snd0.mid(6 * 384, 384), Q_SND[0][6].Data);
    EXPECT_EQ(File_Module::GetEditorData(text, "MLT0").mid(7 * 384, 384), Qinitial::Initial_Mlt());
    const QByteArray drm = File_Module::GetEditorData(text, "DRM4").mid(2 * 384, 384);
    EXPECT_EQ(drm.mid(368, 16), "Init Drum Map   ");
}
