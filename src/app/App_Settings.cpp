#include "app/App_Module.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace App_Module {

QString dataFolder() { return DataFolder::path(); }

QString settingsPath() { return dataFolder() + SettingsFileName; }

double leadingNumber(const QString& line)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+)))"));
    const auto m = number.match(line);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

namespace {

int truncated(const QString& line)
{
    const double v = std::trunc(leadingNumber(line));
    if (v > 2147483647.0)
        return 2147483647;
    if (v < -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

int clamped(const QString& line, int low, int high) { return std::clamp(truncated(line), low, high); }

} // namespace

void applySettingsLines(const QStringList& lines)
{
    for (auto& s : sss)
        s.clear();
    for (int i = 0; i < lines.size() && i < SettingsLinesKept; ++i)
        sss[i] = lines[i];

    MDinVal = truncated(sss[3]);
    MDoutVal = truncated(sss[4]);
    MDkbdVal = truncated(sss[5]);
    QMODE = clamped(sss[7], 0, 1);
    const double model = leadingNumber(sss[8]);
    Q_Synth = model == ModelQ || model == ModelMicroQ ? int(model) : 0;
    Dev_Num = clamped(sss[9], 0, 127);
    MidiVolume = clamped(sss[11], 0, 127);
    Midi_CH = clamped(sss[12], 0, 15);
    NoInI = truncated(sss[13]);
    TimeIntS = clamped(sss[14], 0, 100);
    TimeIntM = clamped(sss[15], 0, 100);
    TimeIntTS = clamped(sss[16], 0, 100);
    TimeIntTM = clamped(sss[17], 0, 100);
    CubasePatchFileName = sss[18];
    PathcScriptOption = sss[19];
    CakePatchFileName = sss[20];
    PF_NEWPIANO = clamped(sss[21], 0, 1);
    PF_CKEY = clamped(sss[22], 0, 1);
    PF_LIBSAVE = clamped(sss[23], 0, 1);
    MDkbd_ON = leadingNumber(sss[24]) > 0;
}

QByteArray settingsText()
{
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

bool ReadWriteIni(const QString& mode, QString* error)
{
    const QString path = settingsPath();
    if (mode == QLatin1String("R")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return true;
        QTextStream in(&file);
        QStringList lines;
        while (lines.size() < SettingsLinesKept && !in.atEnd())
            lines << in.readLine();
        applySettingsLines(lines);
        return true;
    }
    if (mode == QLatin1String("W")) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        file.write(settingsText());
        if (!file.commit()) {
            if (error)
                *error = file.errorString();
            return false;
        }
        return true;
    }
    return true;
}

} // namespace App_Module
