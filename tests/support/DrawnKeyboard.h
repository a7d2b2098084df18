#pragma once
// Reads a drawn piano keyboard as the eye does: the light runs of a row below the black
// keys are the white keys, the dark runs of a row through the black keys that lie over a
// white key are the black keys (a dark column over no white key is a gap). Keys are
// numbered from the left, so a keyboard that starts at C0 gives MIDI note numbers.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <algorithm>

namespace DrawnKeyboard {

// Rows of a keyboard control: through the black keys, and below them.
constexpr int BandRow = 10;
constexpr int WhiteRow = 35; // above the marks on the C keys

struct Key {
    int from; // first and last column of the key on the row it was read on
    int to;
    bool black;
    int centre() const { return (from + to) / 2; }
    int width() const { return to - from + 1; }
};

inline bool light(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y)).lightness() > 128;
}

// Runs of columns whose pixels satisfy `in`.
template <typename In>
QList<Key> runs(const QImage& img, bool black, In in)
{
    QList<Key> out;
    for (int x = 0; x < img.width(); ++x) {
        if (!in(x))
            continue;
        const int from = x;
        while (x + 1 < img.width() && in(x + 1))
            ++x;
        out.append({from, x, black});
    }
    return out;
}

// Every key drawn on `img`, lowest first.
inline QList<Key> keys(const QImage& img)
{
    QList<Key> all = runs(img, false, [&](int x) { return light(img, x, WhiteRow); });
    for (const Key& k : runs(img, true, [&](int x) { return !light(img, x, BandRow); }))
        for (int x = k.from; x <= k.to; ++x)
            if (light(img, x, WhiteRow)) {
                all.append(k);
                break;
            }
    std::sort(all.begin(), all.end(), [](const Key& a, const Key& b) { return a.from + a.to < b.from + b.to; });
    return all;
}

// The key drawn at column x of `row` (BandRow or WhiteRow), -1 where none is.
inline int keyAt(const QList<Key>& keys, const QImage& img, int x, int row)
{
    const bool dark = !light(img, x, row);
    for (int k = 0; k < keys.size(); ++k) {
        const Key& key = keys[k];
        if (key.from <= x && x <= key.to && key.black == dark && (row == BandRow || !key.black))
            return k;
    }
    return -1;
}

// A whole keyboard of MIDI notes 0-127 as drawn on `img`: 128 keys ending on a white one
// (G8), each whole inside the picture, the white keys all alike. `hit` gives the key under
// a point; every column of both rows must hit the key drawn there.
template <typename Hit>
void expectWholeKeyboard(const QImage& img, Hit hit)
{
    const QList<Key> drawn = keys(img);
    ASSERT_EQ(drawn.size(), 128);
    EXPECT_FALSE(drawn.last().black);
    for (const Key& k : drawn) {
        EXPECT_GT(k.from, 0);
        EXPECT_LT(k.to, img.width() - 1);
        if (!k.black)
            EXPECT_EQ(k.width(), drawn.first().width()) << k.from;
    }
    for (int row : {BandRow, WhiteRow})
        for (int x = 0; x < img.width(); ++x)
            if (const int k = keyAt(drawn, img, x, row); k >= 0)
                EXPECT_EQ(hit(x, row), k) << x << "," << row;
}

} // namespace DrawnKeyboard
