#pragma once
#include <QByteArray>
#include <array>

// Finds the first opening and the first closing marker of every library category in one
// pass over the text, instead of two whole-text searches per category.
namespace LibraryScan {

struct Index {
    std::array<qsizetype, 32> open;  // 0-based position of "Q Sound Library Cnn>", -1 if none
    std::array<qsizetype, 32> close; // 0-based position of "<Q Sound Library Cnn", -1 if none
};

Index scan(const QByteArray& text);

} // namespace LibraryScan
