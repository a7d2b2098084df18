#pragma once
#include <QByteArray>
#include <array>
#include <vector>

// Finds the first opening and the first closing marker of every library category in one
// pass over the text, instead of two whole-text searches per category.
namespace LibraryScan {

struct Index {
    std::array<qsizetype, 32> open;  // 0-based position of "Q Sound Library Cnn>", -1 if none
    std::array<qsizetype, 32> close; // 0-based position of "<Q Sound Library Cnn", -1 if none
    std::vector<qsizetype> marks;    // position of every library marker, ascending

    // The first marker after `at`, or -1.
    qsizetype markAfter(qsizetype at) const;
    // The last marker before `at`, or -1.
    qsizetype markBefore(qsizetype at) const;
};

Index scan(const QByteArray& text);

} // namespace LibraryScan
