// Writes the factory data of both models, in the editor data file format, from the
// default images: every sound bank full of the default sound, every drum-map bank of the
// default drum map, both multi banks of the default multi.
// Usage: qforge_factorygen <output folder>
#include "files/FactoryImages.h"
#include "files/Sections.h"
#include "model/Public_Properties_Module.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace Public_Properties_Module;

namespace {
void fillStores()
{
    for (int row = 0; row < SoundRows; ++row) {
        const bool drum = row >= DrumRowFirst;
        for (int i = 0; i < Programs; ++i) {
            mQ_SND rec;
            if (!drum)
                rec.Data = FactoryImages::sound();
            else if (i < DrumPrograms)
                rec.Data = FactoryImages::drumMap();
            rec.Type = drum ? 1 : 0;
            Q_SND[row][i] = rec;
        }
    }
    for (int row = 0; row < MultiRows; ++row)
        for (int i = 0; i < Programs; ++i) {
            mQ_MLT rec;
            rec.Data = FactoryImages::multi();
            Q_MLT[row][i] = rec;
        }
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray(1, '\0') + text; // as every editor data file
    return file.write(bytes) == bytes.size();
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
    const struct {
        int model;
        const char* file;
    } outputs[] = {{ModelQ, "editorQData.__q"}, {ModelMicroQ, "editormQData.__q"}};
    for (const auto& o : outputs) {
        Q_Synth = o.model;
        fillStores();
        if (!writeFile(out + '/' + o.file, File_Module::EditorDataText())) {
            std::fprintf(stderr, "cannot write %s/%s\n", argv[1], o.file);
            return 1;
        }
    }
    return 0;
}
