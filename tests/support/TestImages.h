#pragma once
// Record images for tests: 384 bytes of 7-bit data, different for every seed. A microQ
// sound keeps byte 246 (1-based) at 0, since the microQ's layout has no such byte.
#include <QByteArray>

inline QByteArray patternedImage(unsigned seed, bool microQSound = false)
{
    QByteArray out(384, 0);
    unsigned x = seed * 2654435761u + 99u;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = char((x >> 16) & 0x7F);
    }
    if (microQSound)
        out[245] = 0;
    return out;
}
