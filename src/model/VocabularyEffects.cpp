// Value texts of the effect parameters: SndParFX rows by kind of value, and the choice
// of row by effect type name and parameter.
#include <cmath>

#include "model/Fixes220.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qnew_FXPD.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;
using VocabularyRows::num;

namespace {

enum FxRow {
    Polarity = 0,
    Switch = 1,
    NoteLength = 2,
    ClockTempo = 3,
    DelayTime = 4,
    SampleRate = 5,
    SignalSource = 6,
    Frequency = 7,
    Offset = 8,
    Percentage = 9,
    PreDelay = 10,
    RoomSize = 11,
};

// A fixed-point number: `units` of 10^-decimals, written with all its decimals.
QString fixed(qint64 units, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return QStringLiteral("%1.%2")
        .arg(units / scale)
        .arg(units % scale, decimals, 10, QLatin1Char('0'));
}

// The texts of a few entries are one unit above the cut value in their last digit.
bool bumped(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (x == v)
            return true;
    return false;
}

// A frequency by its size: Hz with one decimal below 1000 Hz, kHz with two decimals
// below 10000 Hz, kHz with one decimal above; cut, not rounded. `bump` raises the last
// written digit by one.
QString frequencyText(long double hz, bool bump)
{
    if (hz < 1000) {
        const auto units = qint64(std::floor(hz * 10)) + (bump ? 1 : 0);
        return fixed(units, 1) + QStringLiteral(" Hz");
    }
    if (hz < 10000) {
        const auto units = qint64(std::floor(hz / 10)) + (bump ? 1 : 0);
        return fixed(units, 2) + QStringLiteral(" kHz");
    }
    const auto units = qint64(std::floor(hz / 100)) + (bump ? 1 : 0);
    return fixed(units, 1) + QStringLiteral(" kHz");
}

void row(int r, std::initializer_list<const char*> texts)
{
    int v = 0;
    for (const char* t : texts)
        SndParFX[r][v++] = QString::fromLatin1(t);
}

QString cell(int r, int v)
{
    if (v < 0 || v > 1000)
        return {};
    return SndParFX[r][v];
}

} // namespace

namespace Q__Micro {

void DispQMicroFX()
{
    row(Polarity, {"POSITIVE", "NEGATIVE"});
    row(Switch, {"OFF", "ON"});

    const char* lengths[] = {"1/128", "1/64", "1/32", "1/16", "1/8",
                             "1/4",   "2/4",  "3/4",  "4/4",  "8/4"};
    for (int n = 0; n < 10; ++n) {
        const QString length = QString::fromLatin1(lengths[n]);
        SndParFX[NoteLength][3 * n] = length;
        SndParFX[NoteLength][3 * n + 1] = length + QLatin1Char('T');
        SndParFX[NoteLength][3 * n + 2] = length + QLatin1Char('*');
    }

    SndParFX[ClockTempo][0] = QStringLiteral("INTERNAL");
    for (int v = 1; v <= 130; ++v)
        SndParFX[ClockTempo][v] = num(v <= 25 ? 2 * v + 40 : v <= 100 ? v + 65 : 5 * v - 335);

    // The delay's time runs on the same curve as the 5.1 delay's, 1.4 mS to 1.48 S: each
    // value with its unit.
    for (int v = 0; v <= 127; ++v)
        SndParFX[DelayTime][v] = Fixes220::D5Dly(v).trimmed();

    for (int v = 0; v <= 127; ++v) {
        const long double n = 128 - v;
        SndParFX[SampleRate][v] = frequencyText(
            44100.0L * n * n / 16384.0L,
            bumped(v, {109, 110, 111, 112, 114, 115, 116, 117, 121, 122}));
    }

    row(SignalSource, {"EXTERN", "AUX", "INST FX1", "INST FX2", "INST FX3", "INST FX4",
                       "MAIN IN", "SUB 1 IN", "SUB 2 IN"});

    for (int v = 0; v <= 127; ++v)
        SndParFX[Frequency][v] = frequencyText(
            440.0L * std::pow(2.0L, (v - 64) / 12.0L),
            bumped(v, {14, 26, 32, 37, 38, 44, 49, 50, 56, 61, 62, 66, 68, 70, 71, 72, 73, 74,
                       75, 78, 85, 97, 109, 116}));

    for (int v = 0; v <= 127; ++v) {
        int x = v - 64;
        if (v <= 32)
            x = 3 * v - 128;
        else if (v >= 95)
            x = 3 * v - 253;
        SndParFX[Offset][v] = num(x);
    }

    // Percent, pre-delay and room size in tenths, cut, with the listed entries one up.
    SndParFX[Percentage][0] = QStringLiteral("0");
    for (int v = 1; v <= 126; ++v)
        SndParFX[Percentage][v] = fixed(1000 * v / 128 + (bumped(v, {91, 107, 123}) ? 1 : 0), 1);
    SndParFX[Percentage][127] = QStringLiteral("100");

    for (int v = 0; v <= 127; ++v) {
        const bool up = bumped(v, {45, 53, 61, 69, 77, 85, 90, 93, 98, 101, 106, 109, 114, 117,
                                   122, 125});
        SndParFX[PreDelay][v] = fixed(3000 * v / 127 + (up ? 1 : 0), 1);
    }

    for (int v = 0; v <= 127; ++v)
        SndParFX[RoomSize][v] = fixed(30 + 270 * v / 127 + (bumped(v, {103, 111, 119}) ? 1 : 0), 1);
}

} // namespace Q__Micro

namespace Qnew {

namespace {

QString delay51(int p, int v, bool clocked)
{
    if (p == 146)
        return clocked ? cell(NoteLength, v) : Fixes220::D5Dly(v);
    if (p == 147)
        return Fixes220::D5Feed(v);
    if (p == 148 || p == 149)
        return Fixes220::D5LPHP(v);
    if (p >= 150 && p <= 159)
        return p % 2 == 0 ? Fixes220::D5DlyLR(v) : num(v);
    return {};
}

} // namespace

QString FXPD(const QString& t, int p, int v)
{
    if (t == QLatin1String("5.1 DELAY"))
        return delay51(p, v, false);
    if (t == QLatin1String("5.1 D.CLK"))
        return delay51(p, v, true);

    // Effect parameter k of either effect; other numbers take the "any other" rules.
    int k = -1;
    if (p >= 130 && p <= 143)
        k = p - 130;
    else if (p >= 146 && p <= 159)
        k = p - 146;

    const QString percent = QStringLiteral(" %");
    if (t == QLatin1String("CHORUS") || t == QLatin1String("OVERDRIVE"))
        return num(v);
    if (t == QLatin1String("FLANGER") || t == QLatin1String("PHASER")) {
        if (k == 4)
            return cell(Percentage, v) + percent;
        if (k == 8)
            return cell(Polarity, v);
        return num(v);
    }
    if (t == QLatin1String("DELAY")) {
        switch (k) {
        case 2: return cell(ClockTempo, v);
        case 3: return cell(DelayTime, v);
        case 4: return cell(Percentage, v) + percent;
        case 7:
        case 9: return cell(Switch, v);
        case 8: return cell(Polarity, v);
        case 10: return cell(NoteLength, v);
        default: return num(v);
        }
    }
    if (t == QLatin1String("FIVE FX")) {
        if (k == 4)
            return cell(SampleRate, v);
        if (k == 6)
            return cell(SignalSource, v);
        return num(v);
    }
    if (t == QLatin1String("VOCODER")) {
        switch (k) {
        case 0: return num(v + 2);
        case 1: return cell(SignalSource, v);
        case 2:
        case 3: return cell(Frequency, v);
        case 4:
        case 5: return cell(Offset, v);
        case 6:
        case 7:
        case 10:
        case 12:
        case 13: return num(v - 64);
        default: return num(v);
        }
    }
    if (t == QLatin1String("REVERB")) {
        if (k == 0)
            return cell(RoomSize, v) + QStringLiteral(" m");
        if (k == 3)
            return cell(PreDelay, v) + QStringLiteral(" mS");
        return num(v);
    }
    if (t == QLatin1String("TAB DELAY")) {
        if (k == 0)
            return cell(NoteLength, v);
        // The feedback parameters from 1 up are amounts like the first two.
        return cell(Percentage, v) + percent;
    }
    return {};
}

QString PanSet(int v)
{
    if (v < 64)
        return QLatin1Char('L') + num(64 - v);
    if (v == 64)
        return QStringLiteral("CNT");
    return QLatin1Char('R') + num(v - 64);
}

} // namespace Qnew
