// Writes the seed corpus of fuzz_section_parser: one valid file of each kind the section
// readers meet, made by the editor's own writers from the factory banks and a small
// library, so the fuzzer starts past the markers instead of having to guess them.
// Usage: section_parser_seeds <output folder>
#include "files/Library_Module.h"
#include "files/File_Module.h"
#include "model/Public_Properties_Module.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace Public_Properties_Module;

namespace {
bool write(const QString& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder + '/' + QLatin1String(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Categories 0, 7 and 31 with one, two and one sounds, each named apart.
void fillLibrary()
{
    int tag = 0;
    for (auto [category, count] : {std::pair{0, 1}, std::pair{7, 2}, std::pair{31, 1}}) {
        for (int i = 0; i < count; ++i) {
            mQ_SND sound = Q_SND[0][0];
            sound.SetName("Seed " + QByteArray::number(++tag));
            sound.Cat = category;
            Library_Module::LIB_PATCH[category][i] = sound;
        }
        Library_Module::LIB_SIZE[category] = count;
    }
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    Q_Synth = ModelQ;
    File_Module::PreLoadEditor({}); // the factory banks
    fillLibrary();

    QByteArray library;
    for (int c = 0; c < Library_Module::Categories; ++c)
        library += File_Module::SetLibraryData(c);
    const QByteArray zero(1, '\0'); // the leading byte of every file but a library file
    Cur_SBn = 0;
    Cur_SPr = 0;
    const QByteArray singleSound = File_Module::SetEditorData("SNDX");
    Cur_SBn = DrumRowFirst;
    const QByteArray singleDrum = File_Module::SetEditorData("DRMX");

    const bool ok = write(out, "sound_bank.qbs", zero + File_Module::SetEditorData("SND2"))
        && write(out, "multi_bank.qbm", zero + File_Module::SetEditorData("MLT1"))
        && write(out, "single_sound.q_s", zero + singleSound)
        && write(out, "single_drum_map.q_d", zero + singleDrum)
        && write(out, "library.qls", library)
        // The end of an editor data file: both drum-map banks, then the library.
        && write(out, "editor_data_tail", zero + File_Module::SetEditorData("DRM4")
                                              + File_Module::SetEditorData("DRM5") + library);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the seeds to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
