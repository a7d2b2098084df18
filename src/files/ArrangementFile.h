#pragma once
// The multi arrangement file ("._qm"): one 00 byte, then tagged raw images of the multi,
// of up to sixteen instrument sounds (each with the bank and program it is stored under)
// and of the drum-map edit buffer. Pure functions: bytes in, blocks out.
#include <QByteArray>
#include <array>

namespace ArrangementFile {

constexpr int TagSize = 20;
constexpr int BlockImage = 384;
constexpr int InstrumentCount = 16;

// One instrument's sound. An empty image writes no block.
struct Sound {
    QByteArray image;
    int bank = 0;    // 0-3 sound banks, 4-5 drum-map banks
    int program = 0; // 0-99 (0-19 in a drum-map bank)
};

// The arrangement text (the file without its lead byte). Images are copied as they are;
// bank and program are written as one and three digits, the multi program as four.
QByteArray CompileMlt(int multiProgram, const QByteArray& multiImage, const std::array<Sound, InstrumentCount>& sounds,
                      const QByteArray& drumImage);

struct Block {
    bool present = false;
    QByteArray image;
    int bank = -1;    // sound blocks: the bank digit, -1 when it is no digit
    int program = -1; // sound blocks: the three program digits, -1 when they are not digits
};

struct Contents {
    bool arrangement = false; // the outer tags were found around enough bytes
    Block multi;
    int multiProgram = -1; // the multi tag's four digits, -1 when they are not digits
    std::array<Block, InstrumentCount> sounds;
    Block drum;
};

// Reads a whole file (lead byte or not). A block is taken only when both its tags stand in
// order inside the arrangement with exactly one 384-byte image between them; the first
// occurrence of each tag counts.
Contents Read(const QByteArray& file);

} // namespace ArrangementFile
