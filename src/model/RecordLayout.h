#pragma once
// Where each field sits inside the synth's dump images, in one place. Every index here is
// 0-based, as in Par_SND, Par_drm, Par_MLT and Par_PAT: index k is image byte k + 1.

constexpr int SoundImageSize = 384;
constexpr int MultiImageSize = 384;
constexpr int PatternImageSize = 536;
constexpr int NameSize = 16;

namespace SoundRecord {
constexpr int NameIndex = 364; // the 16 name bytes; 380-383 follow but are no part of it
}

namespace DrumRecord {
constexpr int Slots = 32;
constexpr int SlotBytes = 9;
// The fields of one slot (the note it plays on). Bank is a sound bank, 0-3.
enum SlotField : int { Bank = 0, Program = 1, Output = 2, Pan = 3, Key = 4, Transpose = 5, Volume = 6 };
constexpr int slotByte(int slot, int field) { return SlotBytes * slot + field; }
constexpr int EffectsIndex = 288; // 32 bytes laid out as a sound's 128-159
constexpr int EffectsSize = 32;
constexpr int ArpIndex = 320; // 48 bytes laid out as a sound's 312-359
constexpr int ArpSize = 48;
constexpr int NameIndex = 368; // the last 16 bytes of the image
}

namespace MultiRecord {
constexpr int NameIndex = 16;
constexpr int Instruments = 16;
constexpr int FirstInstrument = 32;
constexpr int InstrumentBytes = 22;
// The fields of one instrument's block. Bank 0-3 are the sound banks, 4 and 5 the
// drum-map banks.
enum Field : int {
    Bank = 0,
    Program = 1,
    Channel = 2, // 0 global, 1 omni, 2-17 channels 1-16
    Level = 3,
    Transpose = 4,
    Detune = 5,
    Output = 6,
    Status = 7, // bits 0-1 receive, 2-3 transmit, 4-5 engine
    Pan = 8,
    Pattern = 11,
    VelocityBottom = 12,
    VelocityTop = 13,
    KeyLow = 14,
    KeyHigh = 15,
    ReceiveFlags = 16, // bits 0-5: PT, MW, AT, ST, BT, PC
};
constexpr int instrumentByte(int instrument, int field) { return FirstInstrument + InstrumentBytes * instrument + field; }
constexpr int bankByte(int instrument) { return instrumentByte(instrument, Bank); }
constexpr int programByte(int instrument) { return instrumentByte(instrument, Program); }
// A multi parameter number names a field by its byte for instrument 0 (34 channel, ...).
constexpr int parameterOf(int field) { return instrumentByte(0, field); }
}

namespace PatternRecord {
constexpr int LengthIndex = 1;
constexpr int LineParameterIndex = 5;
constexpr int NameIndex = 8;
constexpr int FirstStep = 24;
constexpr int StepBytes = 16;
constexpr int Steps = 32;
constexpr int stepByte(int step, int field) { return FirstStep + StepBytes * step + field; }
}
