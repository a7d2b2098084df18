#pragma once
#include <QByteArray>
#include <QString>

#include "model/RecordLayout.h"

// Every sound, drum map, multi and pattern is held as the synth's own dump image.
// A record with an image of the wrong length is "empty": its name reads "" and
// SetName leaves it alone. Name returns the 16 name bytes as they stand; SetName fits
// the name to 16 bytes and stores only 7-bit printable ASCII, since every image byte
// goes out inside SysEx.

namespace RB_Module {
// Pads with blanks or cuts a byte string to exactly `width` bytes.
QByteArray StrFix(const QByteArray& text, qsizetype width);
}

namespace Qinitial {
// MidB(s, position, count) = replacement: overwrites bytes of s in place (1-based).
void MidB(QByteArray& s, qsizetype position, qsizetype count, const QByteArray& replacement);
}

// Turns typed text into what fits in a record: 7-bit printable ASCII, any other
// character (one code point, however it is encoded) becomes '?'.
QByteArray toRecordText(const QString& text);

class mQ_SND {
public:
    QByteArray Data;
    qint64 Cat = 0;
    bool OK = false;
    qint64 Type = 0; // 0 sound, anything else drum map

    bool isValid() const { return Data.size() == SoundImageSize; }
    bool isDrumMap() const { return Type != 0; }
    QByteArray Name() const;
    void SetName(const QByteArray& name);
    bool operator==(const mQ_SND&) const = default;
};

class mQ_MLT {
public:
    QByteArray Data;
    qint64 Cat = 0;
    bool OK = false;

    bool isValid() const { return Data.size() == MultiImageSize; }
    QByteArray Name() const;
    void SetName(const QByteArray& name);
    bool operator==(const mQ_MLT&) const = default;
};

class mQ_Pat {
public:
    QByteArray Data;
    qint64 Cat = 0;
    bool OK = false;
    qint64 Type = 0;

    bool isValid() const { return Data.size() == PatternImageSize; }
    QByteArray Name() const;
    void SetName(const QByteArray& name);
    bool operator==(const mQ_Pat&) const = default;
};
