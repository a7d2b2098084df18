#pragma once
// The synth's SysEx message set: pure builders and checks, with the model and device
// passed in, so every byte can be tested without the running editor's state.
//
// Positions in comments count from 1 at the F0; in code they go through at().
#include <QByteArray>

namespace Sysex {

constexpr int Manufacturer = 0x3E;
constexpr int AllDevices = 0x7F;
constexpr int ImageSize = 384;
constexpr int PatternSize = 536;
constexpr int DumpLength = 8 + ImageSize + 1;         // 393
constexpr int PatternDumpLength = 8 + PatternSize + 1; // 545
constexpr int GlobalCount = 101;
constexpr int MicroQGap = 245; // the sound parameter the microQ has no byte for

// Message ids (byte 5).
enum Id : int {
    SoundRequest = 0x00,
    MultiRequest = 0x01,
    DrumRequest = 0x02,
    PatternRequest = 0x03,
    GlobalRequest = 0x04,
    ModeRequest = 0x07,
    SoundDump = 0x10,
    MultiDump = 0x11,
    DrumDump = 0x12,
    PatternDump = 0x13,
    GlobalDump = 0x14,
    Mode = 0x17,
    SoundParChange = 0x20,
    MultiParChange = 0x21,
    PatternParChange = 0x23,
    GlobalParChange = 0x24,
};

// Location bytes (byte 6) of requests and dumps.
constexpr int PatternMemory = 0x10;
constexpr int EditBuffer = 0x20;
constexpr int InstrumentBuffer = 0x30;

// Byte at a 1-based position, or -1 past the end.
inline int at(const QByteArray& m, int position)
{
    return position >= 1 && position <= m.size() ? int(quint8(m[position - 1])) : -1;
}

// A data byte as sent: every byte inside a message stays 0-127.
inline char data7(int v)
{
    return char(v < 0 ? 0 : (v > 127 ? 127 : v));
}

QByteArray header(int model, int device, int id);
QByteArray identityRequest();
QByteArray dumpRequest(int model, int device, int kind, int location, int program);
QByteArray modeRequest(int model, int device);
QByteArray modeMessage(int model, int device, int mode);
// Dump of a 384-byte image (a sound already in the model's own layout) or a 536-byte
// pattern; empty when the image has any other size.
QByteArray dump(int model, int device, int id, int location, int program, const QByteArray& data);
// Sound parameter number in the editor's (Q) numbering; on the microQ numbers above 244
// move down one and 245 has no message at all (empty result).
QByteArray soundParChange(int model, int device, int instrument, int number, int value);
QByteArray multiParChange(int model, int device, int index, int value);
QByteArray patternParChange(int model, int device, int index, int value);
QByteArray globalParChange(int model, int number, int value);

// The microQ's sound layout and back; both return 384 bytes for a 384-byte input.
QByteArray PackQMicro(const QByteArray& image);
QByteArray UnpackQMicro(const QByteArray& window);

// Received sound parameter number in the editor's numbering (microQ: above 244 up one).
int soundParFromSynth(int model, int number);

// Exact length of a message of this id from the synth, 0 when it has none (global dump).
int expectedLength(int id);
// True when every byte between the F0 and the final F7 is a data byte.
bool dataBytesOnly(const QByteArray& m);
// F0 3E <model> .. F7 with the exact length for its id (a global dump: any length).
bool isFromSynth(const QByteArray& m, int model);
// F0 7E dd 06 02 ... F7.
bool isIdentityReply(const QByteArray& m);

} // namespace Sysex
