#pragma once
// Where the sound map puts its value boxes and group rectangles. Pure data: the map editor
// reads it for its hit tests and drawing, the pictures module for the page's labels.
#include <QRect>
#include <vector>

namespace SoundMapLayout {

constexpr int PageWidth = 802;
constexpr int PageHeight = 456;
constexpr int BoxHeight = 14;
constexpr int Bound = 400; // highest box and rectangle number

struct Box {
    int number; // sound parameter, or 388-397 for a field packed into another parameter
    const char* label;
    int x;
    int y;
    int w;
};

struct Group {
    int number; // 1-24
    const char* title;
    QRect place;
};

// The 162 placed boxes, in ascending number.
const std::vector<Box>& Boxes();
// The 24 group rectangles: 1-3 the header strips, 4-24 one block of boxes each.
const std::vector<Group>& Groups();

// The header strips open their window from this x on.
constexpr int StripButtonLeft = 163;

} // namespace SoundMapLayout
