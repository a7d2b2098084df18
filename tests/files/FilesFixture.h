/*
 * Sets up file tests with a temporary data folder and records every user message and yes/no
 * question into lists. File dialogs are answered from a queue, and the shared sound, multi,
 * library and cursor state is reset before and after each test. Helpers build 384-byte images
 * whose bytes and embedded name are derived from a tag, so a test can tell which entry or file a
 * record came from. `fillBanks` fills every store row with such images, and `path` and `dataFile`
 * place files inside the temporary folder.
 */
#pragma once
// A temporary data folder, recorded user messages, scripted file dialogs and stores
// filled with recognisable images.
#include "support/EditorTest.h"
#include "files/Library_Module.h"
#include "files/FileHooks.h"
#include "files/File_Module.h"
#include "files/UserMessage.h"
#include "model/Public_Properties_Module.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace files_test {

// A 384-byte image whose bytes and name tell where it came from.
inline QByteArray image(int tag, bool drum = false)
{
    // Starts from zeros and then overwrites every byte, so no zero remains except where the
    // formula gives one.
    QByteArray d(384, '\0');
    // Byte i is (tag*7 + i) & 0x7F, which keeps each value below 128. Tag 2 gives 14, 15, 16, …
    // and wraps from 127 back to 0.
    for (int i = 0; i < 384; ++i)
        d[i] = char((tag * 7 + i) & 0x7F);
    // "Tag " plus the number right-justified to 12 blanks makes exactly 16 bytes, for example "Tag
    // " followed by ten blanks and "42".
    const QByteArray name = QByteArray("Tag ") + QByteArray::number(tag).rightJustified(12, ' ');
    // The name replaces 16 bytes, so the size stays 384. It sits at 368 for drum images and at 364
    // otherwise.
    d.replace(drum ? 368 : 364, 16, name);
    return d;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to an expected
    // empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // The ASSERT returns only from this helper. The test continues after a failed open, but the
    // failure is still recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FilesTest : public EditorTest {
protected:
    QTemporaryDir dir;
    QStringList told;
    // Each dialog takes the next answer. An empty answer, or an exhausted queue, both come back as
    // nullopt, that is, a cancelled dialog.
    std::deque<QString> dialogAnswers; // one per dialog; "" = cancel
    QList<ZAV_FileM_Module::DialogRequest> dialogs;
    bool askAnswer = false;
    QStringList asked;

    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
        UserMessage::setTellHook([this](const QString& t) { told << t; });
        // Each question is recorded, and every question gets the same `askAnswer`.
        UserMessage::setAskHook([this](const QString& t) {
            asked << t;
            return askAnswer;
        });
        ZAV_FileM_Module::setDialogHook([this](const ZAV_FileM_Module::DialogRequest& r) {
            dialogs << r;
            QString a;
            if (!dialogAnswers.empty()) {
                a = dialogAnswers.front();
                dialogAnswers.pop_front();
            }
            return a.isEmpty() ? std::nullopt : std::optional<QString>(a);
        });
        // Resetting after the hooks are installed means the test starts from empty stores,
        // whatever the previous test left.
        resetState();
    }

    void TearDown() override
    {
        UserMessage::setTellHook({});
        UserMessage::setAskHook({});
        ZAV_FileM_Module::setDialogHook({});
        resetState();
        qunsetenv("QFORGE_DATA_DIR");
        EditorTest::TearDown();
    }

    // Runs on both SetUp and TearDown. Besides clearing data, it disconnects every receiver of the
    // five view signals and empties the write and arrangement hooks, so lambdas a finished test
    // connected are not called by the next one.
    static void resetState()
    {
        using namespace Public_Properties_Module;
        for (auto& row : Q_SND)
            row.fill(mQ_SND());
        for (auto& row : Q_MLT)
            row.fill(mQ_MLT());
        for (int c = 0; c < Library_Module::Categories; ++c)
            Library_Module::LIB_SIZE[c] = 0;
        Library_Module::LIB_LOADED = false;
        Library_Module::CUR_CAT = 0;
        Q_Synth = ModelQ;
        PF_LIBSAVE = 0;
        Cur_SBn = Cur_SPr = Cur_MBn = Cur_MPr = 0;
        QMODE = 0;
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::SoundBankLoad, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::MultiBankLoad, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::SoundBankReset, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::MultiBankReset, nullptr, nullptr);
        QObject::disconnect(&FileHooks::views(), &FileHooks::Views::EditorAction, nullptr, nullptr);
        FileHooks::WriteSound = {};
        FileHooks::WriteDrum = {};
        FileHooks::LoadMultiArrangement = {};
        FileHooks::SaveMultiArrangement = {};
        ZAV_FileM_Module::FILEMANFileName.clear();
    }

    // Every bank row holds distinct images (drum rows: Type 1, images in entries 0-19 only).
    static void fillBanks(int seed = 0)
    {
        using namespace Public_Properties_Module;
        for (int row = 0; row < SoundRows; ++row) {
            // Rows from `DrumRowFirst` on are drum rows. Only their first `DrumPrograms` entries
            // get an image; the rest keep an empty `Data` but still carry `Type` 1.
            const bool drum = row >= DrumRowFirst;
            for (int i = 0; i < Programs; ++i) {
                mQ_SND r;
                if (!drum || i < DrumPrograms)
                    r.Data = image(seed + row * 1000 + i, drum);
                r.Type = drum ? 1 : 0;
                Q_SND[row][i] = r;
            }
        }
        for (int row = 0; row < MultiRows; ++row)
            for (int i = 0; i < Programs; ++i) {
                mQ_MLT r;
                // Multi tags start 10000 above the seed, away from the sound tags.
                r.Data = image(seed + 10000 + row * 1000 + i);
                Q_MLT[row][i] = r;
            }
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString dataFile() const { return path("qdata.dat"); }
};

} // namespace files_test
