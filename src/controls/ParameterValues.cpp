/*
 * Every table read is bounded, so a bad index gives empty text. The file builds the values a menu
 * or wheel may offer: a fixed set for seven parameters, otherwise the SP_Min..SP_Max range.
 * Unnamed values are dropped whenever the row names any value.
 */
#include "controls/ParameterValues.h"

#include "model/Public_Properties_Module.h"

#include <algorithm>

using namespace Public_Properties_Module;

namespace ParameterValues {

QString soundText(int p, int v)
{
    // Columns are bounded by the width of SndParDes row 0.
    if (p < 0 || p >= int(SndParDes.size()) || v < 0 || v >= int(SndParDes[0].size()))
        return {};
    return SndParDes[p][v];
}

QString multiText(int row, int v)
{
    if (row < 0 || row >= int(MltParDes.size()) || v < 0 || v >= int(MltParDes[0].size()))
        return {};
    return MltParDes[row][v];
}

bool hasFixedValueSet(int p)
{
    return p == 1 || p == 17 || p == 33 || p == 144 || p == 244 || p == 388 || p == 389;
}

QList<int> fixedValueSet(int p)
{
    auto run = [](int from, int to) {
        QList<int> list;
        for (int v = from; v <= to; ++v)
            list << v;
        return list;
    };
    switch (p) {
    case 1:
    case 17:
    case 33:
        return run(0, 8);
    case 144:
        // Twelve values: 0-9, then 32 and 33.
        return run(0, 9) << 32 << 33;
    case 388:
        return run(0, 1);
    case 244:
        return run(0, 2);
    case 389:
        return run(0, 5);
    default:
        return {};
    }
}

bool namesValues(int p)
{
    if (p < 0 || p >= int(SndParDes.size()))
        return false;
    const auto& row = SndParDes[p];
    return std::any_of(row.begin(), row.end(), [](const QString& text) { return !text.isEmpty(); });
}

bool offered(int p, int v) { return !soundText(p, v).isEmpty() || !namesValues(p); }

QString shownText(int p, int v)
{
    const QString text = soundText(p, v);
    // If row p names only 0 and 1, value 5 shows as "5"; in a row naming nothing it shows empty
    // text.
    if (text.isEmpty() && namesValues(p))
        return QString::number(v);
    return text;
}

QList<int> valueSet(int p)
{
    QList<int> list;
    if (hasFixedValueSet(p)) {
        list = fixedValueSet(p);
    } else if (p >= 0 && p < int(SP_Min.size())) {
        // With neither a fixed set nor an SP_Min entry the list stays empty.
        for (int v = SP_Min[p]; v <= SP_Max[p]; ++v)
            list << v;
    }
    // If row 144 named only 0-9, this would drop 32 and 33 from its fixed set.
    if (namesValues(p))
        list.removeIf([p](int v) { return soundText(p, v).isEmpty(); });
    return list;
}

} // namespace ParameterValues
