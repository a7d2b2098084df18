/*
 * Finds library category markers in one left-to-right pass. scan records the first opening and
 * first closing marker of each category and the position of every marker, and markAfter and
 * markBefore search that sorted list by binary search.
 */
#include "files/LibraryScan.h"

#include <QByteArrayMatcher>
#include <algorithm>

namespace LibraryScan {
namespace {
int categoryAt(const QByteArray& text, qsizetype at)
{
    // Both digits must be in the text: "07" gives 7, and anything from 32 up gives -1.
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
        // One match can be both a closing marker (a '<' before it) and an opening one (a '>' after
        // it); pushing i - 1 before i keeps marks ascending.
        if (i > 0 && text[i - 1] == '<') {
            index.marks.push_back(i - 1);
            // Only the first marker of each kind per category is kept; later duplicates are only
            // listed in marks.
            if (index.close[c] < 0)
                index.close[c] = i - 1;
        }
        if (afterDigits < text.size() && text[afterDigits] == '>') {
            index.marks.push_back(i);
            if (index.open[c] < 0)
                index.open[c] = i;
        }
    }
    return index;
}

qsizetype Index::markAfter(qsizetype at) const
{
    // upper_bound skips a marker standing at at, so the result lies strictly after it.
    const auto it = std::upper_bound(marks.begin(), marks.end(), at);
    return it == marks.end() ? -1 : *it;
}

qsizetype Index::markBefore(qsizetype at) const
{
    // lower_bound stops at a marker standing at at, so the one before it lies strictly before at.
    const auto it = std::lower_bound(marks.begin(), marks.end(), at);
    return it == marks.begin() ? -1 : *std::prev(it);
}

} // namespace LibraryScan
