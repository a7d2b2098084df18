// The MIDI settings file: 24 lines, the chosen ports by number and by name, then the
// set-up window's flags as "on"/"off".
#include "model/DataFolder.h"
#include "midi/port/Midi_Module.h"
#include "model/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <limits>

namespace Midi_Module {

namespace {

constexpr int KeptLines = 51;      // lines the reader holds; 25 onwards are ignored
constexpr qint64 ReadLimit = 64 * 1024; // a settings file is a few hundred bytes

// The eighteen flags, in file order from line 7.
bool* const Flags[] = {&MI_ClockOn, &MI_Update,  &VF_SysexOn,  &VF_CCOn,     &VF_ClockOn, &VF_NoteOn,
                       &VF_PRGOn,   &VFO_CCOn,   &VFO_ClockOn, &VFO_NoteOn,  &VFO_SysexOn, &MC_CCOn,
                       &MC_PrgOn,   &MC_ClockOn, &MC_NoteOn,   &MC_SysexOn,  &VFO_MidiINOn, &VF_Update};
constexpr int FirstFlagLine = 7;

// Lines end with CR, LF or CR LF; an empty file is one empty line.
QList<QByteArray> SplitLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() < KeptLines; ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if ((start < text.size() || lines.isEmpty()) && lines.size() < KeptLines)
        lines.append(text.mid(start));
    return lines;
}

// The line's leading number, cut toward zero: "2.9" gives 2, "7abc" 7, "abc" 0.
int LeadingNumber(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    return int(negative ? -value : value);
}

bool IsWord(const QByteArray& line, const char* word)
{
    return line.trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

void Read()
{
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return; // no file yet: the globals keep their values
    const QList<QByteArray> lines = SplitLines(file.read(ReadLimit));

    // A line the file doesn't have gives the value the editor starts with.
    auto line = [&](int number) -> const QByteArray* {
        return number <= lines.size() ? &lines[number - 1] : nullptr;
    };
    int* const numbers[] = {&MIDI_IN_NUMBER, &MIDI_OUT_NUMBER, &MIDI_KBD_NUMBER};
    for (int i = 0; i < 3; ++i)
        *numbers[i] = line(1 + i) ? LeadingNumber(*line(1 + i)) : 0;
    QByteArray* const names[] = {&MIDI_IN_STRING, &MIDI_KBD_STRING, &MIDI_OUT_STRING};
    for (int i = 0; i < 3; ++i)
        *names[i] = line(4 + i) ? *line(4 + i) : QByteArray();

    for (int i = 0; i < int(std::size(Flags)); ++i) {
        const QByteArray* text = line(FirstFlagLine + i);
        bool& flag = *Flags[i];
        if (!text)
            flag = false;
        else if (Flags[i] == &MI_ClockOn)
            flag = flag || IsWord(*text, "on");
        else if (Flags[i] == &MI_Update)
            flag = !IsWord(*text, "off");
        else
            flag = IsWord(*text, "on");
    }
}

bool Write(QString* error)
{
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray text;
    for (int number : {MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER})
        text += QByteArray::number(number) + '\n';
    for (const QByteArray* name : {&MIDI_IN_STRING, &MIDI_KBD_STRING, &MIDI_OUT_STRING})
        text += QByteArray(*name).replace('\r', ' ').replace('\n', ' ') + '\n'; // one line each
    for (bool* flag : Flags)
        text += (*flag ? "on" : "off") + QByteArray("\n");
    const SafeSave::Result r = SafeSave::replace(path, text);
    if (!r) {
        qWarning("MIDI: can't write %s: %s", qPrintable(path), qPrintable(r.error));
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(path, r.error);
    }
    return r.ok;
}

} // namespace

QString SettingsFilePath()
{
    return DataFolder::file(QStringLiteral("bctessaly.ini"));
}

bool ReadWriteMidi(const QString& mode, QString* error)
{
    if (mode.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
        Read();
    else if (mode.compare(QLatin1String("W"), Qt::CaseInsensitive) == 0)
        return Write(error);
    return true;
}

} // namespace Midi_Module
