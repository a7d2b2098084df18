#include "files/LibraryScan.h"

#include <QByteArrayMatcher>

namespace LibraryScan {
namespace {
int categoryAt(const QByteArray& text, qsizetype at)
{
    if (at + 2 > text.size())
        return -1;
    const char hi = text[at], lo = text[at + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return -1;
    const int c = (hi - '0') * 10 + (lo - '0');
    return c < 32 ? c : -1;
}
}

Index scan(const QByteArray& text)
{
    Index index;
    index.open.fill(-1);
    index.close.fill(-1);
    // Both markers contain this prefix: "<" + prefix + digits, prefix + digits + ">".
    static const QByteArray prefix("Q Sound Library C");
    static const QByteArrayMatcher matcher(prefix);
    for (qsizetype i = matcher.indexIn(text); i >= 0; i = matcher.indexIn(text, i + 1)) {
        const int c = categoryAt(text, i + prefix.size());
        if (c < 0)
            continue;
        const qsizetype afterDigits = i + prefix.size() + 2;
        if (index.open[c] < 0 && afterDigits < text.size() && text[afterDigits] == '>')
            index.open[c] = i;
        if (index.close[c] < 0 && i > 0 && text[i - 1] == '<')
            index.close[c] = i - 1;
    }
    return index;
}

} // namespace LibraryScan
