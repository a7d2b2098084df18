// Value texts of the 5.1 delay effect, computed from the value alone.
#include "model/Fixes220.h"

namespace {

// Numbers are held in hundredths or tenths so every text is exact.

// Delay times in tenths of milliseconds, values 0-104.
constexpr int DelayMs10[105] = {
    14,   15,   18,   23,   29,   37,   47,   59,   73,   89,   106,  126,  147,  170,  195,
    221,  250,  280,  312,  347,  382,  420,  460,  501,  544,  590,  636,  685,  736,  788,
    843,  899,  957,  1017, 1078, 1142, 1207, 1274, 1343, 1414, 1487, 1562, 1638, 1716, 1796,
    1878, 1962, 2048, 2135, 2224, 2315, 2408, 2503, 2600, 2698, 2799, 2901, 3005, 3111, 3218,
    3328, 3439, 3553, 3668, 3785, 3903, 4024, 4146, 4271, 4397, 4525, 4654, 4786, 4920, 5055,
    5192, 5331, 5472, 5615, 5759, 5905, 6054, 6204, 6356, 6509, 6665, 6822, 6981, 7143, 7305,
    7470, 7637, 7805, 7976, 8148, 8322, 8498, 8675, 8855, 9036, 9219, 9404, 9591, 9780, 9970};

// Delay times in hundredths of seconds, values 118-127 (the step from 125 to 126 is 5).
constexpr int DelayS100High[10] = {126, 128, 130, 132, 134, 137, 139, 141, 146, 148};

// Filter frequencies: tenths of Hz for 0-78, hundredths of kHz for 79-118, tenths of
// kHz for 119-127 (the equal-tempered scale, 440 Hz at 64; 108 is 5587.65 Hz rounded).
constexpr int FilterFrequency[128] = {
    109,  115,  122,  129,  137,  145,  154,  163,  173,  183,  194,  206,  218,  231,  245,
    259,  275,  291,  308,  327,  346,  367,  388,  412,  436,  462,  490,  519,  550,  582,
    617,  654,  693,  734,  777,  824,  873,  925,  980,  1038, 1100, 1165, 1234, 1308, 1386,
    1468, 1555, 1648, 1746, 1850, 1960, 2076, 2200, 2330, 2469, 2616, 2772, 2936, 3111, 3296,
    3492, 3700, 3920, 4153, 4400, 4661, 4939, 5232, 5544, 5873, 6223, 6593, 6985, 7400, 7840,
    8307, 8800, 9323, 9878, 104,  110,  117,  124,  131,  139,  148,  156,  166,  176,  186,
    197,  209,  221,  234,  248,  263,  279,  296,  313,  332,  352,  372,  395,  418,  443,
    469,  497,  527,  559,  592,  627,  664,  704,  745,  790,  837,  887,  939,  995,  105,
    111,  118,  125,  132,  140,  149,  158,  167};

QString withDecimals(int units, int decimals)
{
    const int scale = decimals == 1 ? 10 : 100;
    return QStringLiteral("%1.%2").arg(units / scale).arg(units % scale, decimals, 10, QLatin1Char('0'));
}

// " .00": one blank, the integer digits only when not 0, the point, two decimals.
QString seconds(int hundredths)
{
    const QString whole = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
    return QLatin1Char(' ') + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0')) + QStringLiteral(" S");
}

int channelDelayTenths(int v)
{
    if (v < 0 || v > 127)
        return 0;
    if (v <= 12)
        return 5 * v;
    if (v == 13)
        return 62;
    if (v <= 17)
        return 5 * v - 5;
    if (v == 18)
        return 83;
    if (v <= 35)
        return 5 * v - 10;
    if (v == 36)
        return 166;
    if (v <= 43)
        return 5 * v - 15;
    if (v <= 56)
        return 10 * (v - 23);
    if (v == 57)
        return 333;
    if (v <= 74)
        return 10 * (v - 24);
    if (v <= 82)
        return 10 * (2 * v - 98);
    if (v == 83)
        return 666;
    if (v <= 87)
        return 10 * (2 * v - 100);
    if (v == 88)
        return 750;
    if (v <= 95)
        return 10 * (2 * v - 102);
    if (v <= 115)
        return 10 * (v - 6);
    if (v <= 119)
        return 10 * (10 * v - 1050);
    if (v <= 124)
        return 10 * (25 * v - 2850);
    return v == 125 ? 3000 : v == 126 ? 3500 : 4000;
}

} // namespace

namespace Fixes220 {

QString D5Dly(int v)
{
    if (v >= 0 && v <= 104)
        return QStringLiteral("   ") + withDecimals(DelayMs10[v], 1) + QStringLiteral(" mS");
    if (v >= 105 && v <= 117)
        return seconds(101 + 2 * (v - 105));
    if (v >= 118 && v <= 127)
        return seconds(DelayS100High[v - 118]);
    return seconds(0);
}

QString D5Feed(int v)
{
    int tenths = 0;
    if (v >= 0 && v <= 126) {
        tenths = 1000 * v / 128; // cut, except three values that round up
        if (v == 91 || v == 107 || v == 123)
            ++tenths;
    } else if (v == 127) {
        tenths = 1000;
    }
    return withDecimals(tenths, 1) + QStringLiteral(" %");
}

QString D5LPHP(int v)
{
    if (v < 0 || v > 127)
        return QStringLiteral("0.0 kHz");
    if (v <= 78)
        return withDecimals(FilterFrequency[v], 1) + QStringLiteral(" Hz");
    if (v <= 118)
        return withDecimals(FilterFrequency[v], 2) + QStringLiteral(" kHz");
    return withDecimals(FilterFrequency[v], 1) + QStringLiteral(" kHz");
}

QString D5DlyLR(int v)
{
    return withDecimals(channelDelayTenths(v), 1) + QStringLiteral(" %");
}

} // namespace Fixes220
