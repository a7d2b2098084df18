#include "controls/ParameterValues.h"

#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace ParameterValues {

QString soundText(int p, int v)
{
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

QList<int> valueSet(int p)
{
    if (hasFixedValueSet(p))
        return fixedValueSet(p);
    QList<int> list;
    if (p < 0 || p >= int(SP_Min.size()))
        return list;
    for (int v = SP_Min[p]; v <= SP_Max[p]; ++v)
        list << v;
    return list;
}

} // namespace ParameterValues
