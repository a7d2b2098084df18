#include "app/App_Module.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"
#include "model/SafeSave.h"

using namespace Public_Properties_Module;

namespace App_Module {

QString dataFolder() { return DataFolder::path(); }

QString settingsPath() { return dataFolder() + SettingsFileName; }

namespace {

// Accepts leading blanks, a sign, then digits with optional decimals or a leading dot: "
// -12.5abc" gives -12.5, ".5" gives 0.5, and "abc" or "-" give no number.
std::optional<double> numberIn(const QString& line)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+)))"));
    const auto m = number.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

// Drops the fraction toward zero and saturates instead of overflowing: 3.9 gives 3, -3.9 gives -3,
// "99999999999" gives 2147483647.
int truncated(double value)
{
    const double v = std::trunc(value);
    if (v > 2147483647.0)
        return 2147483647;
    // The low limit is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    if (v < -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

} // namespace

double leadingNumber(const QString& line) { return numberIn(line).value_or(0.0); }

void applySettingsLines(const QStringList& lines)
{
    for (auto& s : sss)
        s.clear();
    for (int i = 0; i < lines.size() && i < SettingsLinesKept; ++i)
        sss[i] = lines[i];

    // A line that is missing, empty or holds no number keeps the value the editor
    // started with, as a missing file does: a damaged file must not switch off, say,
    // the saving of the library.
    const auto number = [&](int line) { return line < lines.size() ? numberIn(sss[line]) : std::nullopt; };
    const auto take = [&](int line, int& global) {
        if (const auto v = number(line))
            global = truncated(*v);
    };
    const auto takeClamped = [&](int line, int& global, int low, int high) {
        if (const auto v = number(line))
            global = std::clamp(truncated(*v), low, high);
    };
    const auto takeText = [&](int line, QString& global) {
        if (line < lines.size())
            global = sss[line];
    };

    take(3, MDinVal);
    take(4, MDoutVal);
    take(5, MDkbdVal);
    takeClamped(7, QMODE, 0, 1);
    // Only the two known model numbers are taken; any other number, such as 1.5 or 7, stores 0,
    // which StartUP treats as no model and asks for one.
    if (const auto model = number(8))
        Q_Synth = *model == ModelQ || *model == ModelMicroQ ? int(*model) : 0;
    takeClamped(9, Dev_Num, 0, 127);
    takeClamped(11, MidiVolume, 0, 127);
    takeClamped(12, Midi_CH, 0, 15);
    take(13, NoInI);
    takeClamped(14, TimeIntS, 0, 100);
    takeClamped(15, TimeIntM, 0, 100);
    takeClamped(16, TimeIntTS, 0, 100);
    takeClamped(17, TimeIntTM, 0, 100);
    takeText(18, CubasePatchFileName);
    takeText(19, PathcScriptOption);
    takeText(20, CakePatchFileName);
    takeClamped(21, PF_NEWPIANO, 0, 1);
    takeClamped(22, PF_CKEY, 0, 1);
    takeClamped(23, PF_LIBSAVE, 0, 1);
    // Not truncated: any positive value, even 0.5, switches the keyboard on.
    if (const auto v = number(24))
        MDkbd_ON = *v > 0;
}

QByteArray settingsText()
{
    // A model chosen while running replaces the running one here, so the next start uses it.
    const QStringList lines = {
        QStringLiteral("[Tessaly]"),
        sss[1],
        sss[2],
        QString::number(MDinVal),
        QString::number(MDoutVal),
        QString::number(MDkbdVal),
        QString(),
        QString::number(QMODE),
        QString::number(NextModel != 0 ? NextModel : Q_Synth),
        QString::number(Dev_Num),
        QString(),
        QString::number(MidiVolume),
        QString::number(Midi_CH),
        QString::number(NoInI),
        QString::number(TimeIntS),
        QString::number(TimeIntM),
        QString::number(TimeIntTS),
        QString::number(TimeIntTM),
        CubasePatchFileName,
        PathcScriptOption,
        CakePatchFileName,
        QString::number(PF_NEWPIANO),
        QString::number(PF_CKEY),
        QString::number(PF_LIBSAVE),
        QString::number(MDkbd_ON ? 1 : 0),
    };
    QByteArray out;
    for (const QString& line : lines) {
        // A stray line break inside a stored path would shift every later line.
        QString one = line;
        one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += one.toUtf8();
        out += '\n';
    }
    return out;
}

namespace {

// Reads the first lines of the file, each cut to LineLimit bytes: a settings line is
// short, and a huge one must neither fill the memory nor be written back forever.
QStringList readSettingsLines(QFile& file)
{
    constexpr qint64 LineLimit = 4096;
    QStringList lines;
    while (lines.size() < SettingsLinesKept && !file.atEnd()) {
        // Qt reads at most LineLimit bytes here, the line break included.
        QByteArray line = file.readLine(LineLimit + 1);
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            break;
        // When the kept part did not reach its line break, the rest is read and discarded so the
        // next line starts after it.
        bool ended = line.endsWith('\n');
        while (!ended && !file.atEnd()) { // skip the rest of an over-long line
            const QByteArray rest = file.readLine(64 * 1024);
            if (rest.isEmpty())
                break;
            ended = rest.endsWith('\n');
        }
        if (line.endsWith('\n'))
            line.chop(1);
        // Also removes the carriage return of files with CRLF line ends.
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    return lines;
}

} // namespace

bool ReadWriteIni(const QString& mode, QString* error)
{
    const QString path = settingsPath();
    if (mode == QLatin1String("R")) {
        QFile file(path);
        // A missing or unreadable file is not a failure; the globals keep their values because no
        // line is applied.
        if (!file.open(QIODevice::ReadOnly))
            return true;
        applySettingsLines(readSettingsLines(file));
        return true;
    }
    if (mode == QLatin1String("W")) {
        const SafeSave::Result r = SafeSave::replace(path, settingsText());
        if (!r && error)
            *error = QStringLiteral("\"%1\": %2").arg(path, r.error);
        return r.ok;
    }
    // Any mode other than "R" or "W" does nothing and reports success.
    return true;
}

} // namespace App_Module
