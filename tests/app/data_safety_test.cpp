// The musician's stored data across damaged starts, failed saves and quits: a library of
// 55 sounds in three categories, the settings and the editor data file, run through
// start-up (settings read, data file loaded) and a confirmed quit with the real modules.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

#include "AppFixture.h"
#include "files/Library_Module.h"
#include "files/File_Module.h"
#include "files/UserMessage.h"
#include "model/SafeSave.h"

namespace {

using namespace Library_Module;

struct Sound {
    int category;
    QByteArray image;
};

QByteArray soundImage(int tag)
{
    QByteArray d(384, '\0');
    for (int i = 0; i < 384; ++i)
        d[i] = char((tag * 13 + i * 7) & 0x7F);
    d.replace(364, 16, QByteArray("Lib ") + QByteArray::number(tag).rightJustified(12, '0'));
    return d;
}

// 20 sounds in category 0, 25 in 7, 10 in 31.
QList<Sound> library()
{
    QList<Sound> sounds;
    int tag = 0;
    for (auto [c, n] : {std::pair{0, 20}, std::pair{7, 25}, std::pair{31, 10}})
        for (int i = 0; i < n; ++i)
            sounds.push_back({c, soundImage(++tag)});
    return sounds;
}

void clearLibrary()
{
    for (int c = 0; c < Categories; ++c)
        LIB_SIZE[c] = 0;
    LIB_LOADED = false;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QByteArray GoodSettings = "[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n0\n\n100\n0\n15\n0\n0\n0\n0\n\n\n\n1\n1\n1\n0\n";

QByteArray settingsWithLibrarySaving(int on)
{
    QList<QByteArray> lines = GoodSettings.split('\n');
    lines[23] = QByteArray::number(on);
    return lines.join('\n');
}

// What a case does to the folder before a start.
using Damage = std::function<void(class DataSafety&)>;

class DataSafety : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        clearLibrary();
        auto& s = AppServices::services();
        s.closeMidi = nullptr;
        UserMessage::setTellHook([this](const QString& t) { messages << t; });

        // The good state: factory banks, the library, saved as at a quit.
        Q_Synth = ModelQ;
        File_Module::PreLoadEditor({});
        for (const Sound& s : sounds) {
            mQ_SND r;
            r.Data = s.image;
            r.Cat = s.category;
            LIB_PATCH[s.category][LIB_SIZE[s.category]++] = r;
        }
        LIB_LOADED = true;
        PF_LIBSAVE = 1;
        ASSERT_TRUE(File_Module::PreSave_Editor());
        good = readFile(dataFile());
        writeFile(App_Module::settingsPath(), GoodSettings);
        resetGlobals();
        clearLibrary();
    }
    void TearDown() override
    {
        SafeSave::setFailHook({});
        UserMessage::setTellHook({});
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::NoSymLinks))
            QFile::setPermissions(dataPath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        clearLibrary();
        Q_Declar::ClearRecords();
        AppTest::TearDown();
    }

public:
    using AppTest::dataPath;
    QString dataFile() const { return dataPath(QStringLiteral("qdata.dat")); }
    QStringList backups() const
    {
        QStringList names = QDir(dir_.path()).entryList({QStringLiteral("qdata.dat.bak*")}, QDir::Files | QDir::System);
        names.sort();
        return names;
    }
    // The data file with the part from `at` on cut off.
    void cutAt(qsizetype at) { writeFile(dataFile(), good.left(at)); }
    // Position of a library marker in the good file.
    qsizetype marker(const QByteArray& m) const { return good.indexOf(m); }
    void setByte(qsizetype at, char c)
    {
        QByteArray bytes = readFile(dataFile());
        bytes[at] = c;
        writeFile(dataFile(), bytes);
    }

    // Start-up as the application runs it: defaults, the settings file, the model (the
    // model dialog would ask when none is stored), then the splash's load of the data file.
    void start()
    {
        Q_Declar::ClearRecords();
        clearLibrary();
        PF_CKEY = 1;
        PF_LIBSAVE = 1;
        App_Module::ReadWriteIni(QStringLiteral("R"));
        if (Q_Synth == 0)
            Q_Synth = ModelQ;
        AppServices::services().loadEditorData();
    }
    // A confirmed quit; a failed save is answered with "Quit anyway".
    void quit()
    {
        QStringList boxes;
        BoxAnswerer yes(QMessageBox::Yes, &boxes);
        EXPECT_FALSE(App_Module::QuitApp());
        boxes.removeAll(QStringLiteral("Are you sure you want to exit?"));
        messages += boxes;
    }

    // The library sounds that the file's library sections hold.
    static QList<Sound> readable(const QByteArray& file)
    {
        clearLibrary();
        for (int c = 0; c < Categories; ++c)
            File_Module::GetLibraryData(file, c);
        QList<Sound> found;
        for (int c = 0; c < Categories; ++c)
            for (int i = 0; i < LIB_SIZE[c]; ++i)
                found.push_back({c, LIB_PATCH[c][i].Data});
        clearLibrary();
        return found;
    }

    const QList<Sound> sounds = library();
    QByteArray good;
    QStringList messages;
};

bool holds(const QList<Sound>& list, const Sound& s)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Sound& x) { return x.category == s.category && x.image == s.image; });
}

bool runningAsRoot() { return ::geteuid() == 0; }

TEST_F(DataSafety, NoSoundIsLostAndEveryFaultIsToldOnceNamingTheFile)
{
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const auto failSaveOf = [noSpace](const char* name) {
        const QString file = QString::fromLatin1(name);
        SafeSave::setFailHook([file, noSpace](const QString& path) {
            return path.endsWith(QLatin1Char('/') + file) ? noSpace : QString();
        });
    };

    struct Case {
        const char* name;
        Damage damage;          // before the (first) start
        Damage secondDamage;    // when set: a second start without a quit in between
        const char* toldAbout;  // the file each message names; nullptr: no message
        int messages = 0;
        const char* failedSave = nullptr; // a save that fails at quit: that file stays as it was
        int backups = 0;
        bool byteForByte = false; // the data file's library sections are kept exactly
    };
    const Case cases[] = {
        {"empty settings, quit", [](DataSafety& t) { writeFile(t.dataPath("tessaly141.ini"), {}); }, {},
         nullptr, 0, nullptr, 0, true},
        {"junk settings, quit",
         [](DataSafety& t) {
             QByteArray junk;
             for (int i = 0; i < 3000; ++i)
                 junk += char((i * 37 + 11) % 256);
             writeFile(t.dataPath("tessaly141.ini"), junk);
         },
         {}, nullptr, 0, nullptr, 0, true},
        {"library saving line not a number",
         [](DataSafety& t) {
             QList<QByteArray> lines = GoodSettings.split('\n');
             lines[23] = "on";
             writeFile(t.dataPath("tessaly141.ini"), lines.join('\n'));
         },
         {}, nullptr, 0, nullptr, 0, true},
        {"library saving off",
         [](DataSafety& t) { writeFile(t.dataPath("tessaly141.ini"), settingsWithLibrarySaving(0)); }, {},
         nullptr, 0, nullptr, 0, true},
        {"library cut inside the images",
         [](DataSafety& t) { t.cutAt(t.marker("<Q Sound Library C07") - 1000); }, {}, "qdata.dat", 1, nullptr, 1},
        {"library cut inside a count",
         [](DataSafety& t) { t.cutAt(t.marker("Q Sound Library C07>") + 22); }, {}, "qdata.dat", 1, nullptr, 1},
        {"library cut inside an opening marker",
         [](DataSafety& t) { t.cutAt(t.marker("Q Sound Library C31>") + 9); }, {}, "qdata.dat", 1, nullptr, 1},
        {"library cut inside the last closing marker",
         [](DataSafety& t) { t.cutAt(t.good.size() - 3); }, {}, "qdata.dat", 1, nullptr, 1},
        {"library cut, saving off",
         [](DataSafety& t) {
             t.cutAt(t.marker("<Q Sound Library C07") - 1000);
             writeFile(t.dataPath("tessaly141.ini"), settingsWithLibrarySaving(0));
         },
         {}, "qdata.dat", 1, nullptr, 1},
        {"broken opening marker",
         [](DataSafety& t) {
             writeFile(t.dataFile(), t.good);
             t.setByte(t.marker("Q Sound Library C07>") + 4, 'X');
         },
         {}, "qdata.dat", 1, nullptr, 1},
        {"broken closing marker, saving off",
         [](DataSafety& t) {
             writeFile(t.dataFile(), t.good);
             t.setByte(t.marker("<Q Sound Library C00") + 3, 'X');
             writeFile(t.dataPath("tessaly141.ini"), settingsWithLibrarySaving(0));
         },
         {}, "qdata.dat", 1, nullptr, 1},
        {"settings save fails", [failSaveOf](DataSafety&) { failSaveOf("tessaly141.ini"); }, {},
         "tessaly141.ini", 1, "tessaly141.ini", 0, true},
        {"data file save fails", [failSaveOf](DataSafety&) { failSaveOf("qdata.dat"); }, {}, "qdata.dat", 1,
         "qdata.dat", 0, true},
        {"MIDI settings save fails", [failSaveOf](DataSafety&) { failSaveOf("bctessaly.ini"); }, {}, "bctessaly.ini",
         1, nullptr, 0, true},
        {"two damaged starts in a row",
         [](DataSafety& t) { t.cutAt(t.marker("<Q Sound Library C07") - 1000); },
         [](DataSafety& t) {
             writeFile(t.dataFile(), t.good);
             t.setByte(t.marker("Q Sound Library C31>") + 2, '#');
         },
         "qdata.dat", 2, nullptr, 2},
        {"the same damaged start twice",
         [](DataSafety& t) { t.cutAt(t.marker("<Q Sound Library C07") - 1000); },
         [](DataSafety&) {}, "qdata.dat", 2, nullptr, 1},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder holding the good files.
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(dataPath(name));
        writeFile(dataFile(), good);
        writeFile(App_Module::settingsPath(), GoodSettings);
        messages.clear();
        SafeSave::setFailHook({});

        c.damage(*this);
        const QByteArray before = readFile(dataFile());
        QList<Sound> expected;
        for (const Sound& s : sounds)
            if (before.contains(s.image))
                expected.push_back(s);
        start();
        if (c.secondDamage) {
            c.secondDamage(*this);
            for (const Sound& s : sounds)
                if (readFile(dataFile()).contains(s.image) && !holds(expected, s))
                    expected.push_back(s);
            start();
        }
        const QByteArray failedBefore = c.failedSave ? readFile(dataPath(c.failedSave)) : QByteArray();
        quit();
        SafeSave::setFailHook({});

        // No sound is lost: every sound the file held is in the new file's library.
        const QByteArray after = readFile(dataFile());
        const QList<Sound> kept = readable(after);
        for (const Sound& s : expected)
            EXPECT_TRUE(holds(kept, s)) << "sound " << s.image.mid(364, 16).constData();
        EXPECT_FALSE(expected.isEmpty());
        if (c.byteForByte) {
            EXPECT_EQ(after.mid(after.indexOf("Q Sound Library C00>")), good.mid(good.indexOf("Q Sound Library C00>")));
        }

        // One message per fault, naming the file.
        EXPECT_EQ(messages.size(), c.messages) << messages.join(" | ").toStdString();
        for (const QString& m : messages)
            EXPECT_TRUE(m.contains(QLatin1String(c.toldAbout))) << m.toStdString();
        if (c.failedSave) {
            EXPECT_EQ(readFile(dataPath(c.failedSave)), failedBefore);
            for (const QString& m : messages)
                EXPECT_TRUE(m.contains(noSpace)) << m.toStdString();
        }

        // Each damaged start kept the file it found, and no backup replaced another.
        const QStringList kept2 = backups();
        EXPECT_EQ(kept2.size(), c.backups) << kept2.join(' ').toStdString();
        if (c.backups > 0) {
            EXPECT_EQ(readFile(dataPath(kept2.first())), before);
        }
        if (c.backups == 2) {
            EXPECT_NE(readFile(dataPath(kept2[0])), readFile(dataPath(kept2[1])));
        }
    }
}

// A data file that exists but cannot be read is moved aside at start, the user is told,
// and the quit writes a new file without touching it.
TEST_F(DataSafety, UnreadableDataFileIsKeptAndTold)
{
    writeFile(dataFile(), good);
    if (!runningAsRoot()) {
        QFile::setPermissions(dataFile(), QFileDevice::WriteOwner);
    } else {
        // Permissions do not stop root; a file whose every read fails does.
        QFile::remove(dataFile());
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), dataFile()));
    }
    QString why;
    ZAV_FileM_Module::Load_File(dataFile(), &why);
    ASSERT_FALSE(why.isEmpty());

    start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(dataFile())) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("qdata.dat.bak"))) << messages[0].toStdString();
    EXPECT_TRUE(Q_SND[0][0].isValid()); // factory banks
    quit();
    EXPECT_EQ(messages.size(), 1);

    ASSERT_EQ(backups(), QStringList{QStringLiteral("qdata.dat.bak")});
    const QString backup = dataPath(QStringLiteral("qdata.dat.bak"));
    if (!runningAsRoot()) {
        QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readFile(backup), good);
    } else {
        EXPECT_EQ(QFileInfo(backup).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    }
    EXPECT_FALSE(QFileInfo(dataFile()).isSymLink());
    EXPECT_TRUE(File_Module::DamagedLibrary(readFile(dataFile())).isEmpty());
}

} // namespace
