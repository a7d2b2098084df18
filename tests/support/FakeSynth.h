#pragma once
// A simulated Q / microQ for tests: pure logic, no MIDI. Feed it every message the
// editor sends with receive(); it answers like the synth would and keeps its own memory.
//
// Its sound memory is kept in the synth's own layout (the microQ's for model 16); the
// *QLayout accessors convert with an independent implementation, so tests can compare
// the editor's stores against it byte for byte.
#include <QByteArray>
#include <QList>
#include <array>
#include <utility>
#include <vector>

class FakeSynth {
public:
    static constexpr int ModelQ = 15;
    static constexpr int ModelMicroQ = 16;
    static constexpr int SoundBanks = 4;
    static constexpr int DrumBanks = 2;
    static constexpr int DrumPrograms = 20;
    static constexpr int MultiBanks = 2;
    static constexpr int PatternBanks = 2;
    static constexpr int Programs = 100;
    static constexpr int Instruments = 16;
    static constexpr int ImageSize = 384;
    static constexpr int PatternSize = 536;
    static constexpr int GlobalCount = 101;

    explicit FakeSynth(int model = ModelQ, int device = 0);

    // Takes one complete message (F0 ... F7) and returns the synth's replies, in order.
    QList<QByteArray> receive(const QByteArray& message);

    int model() const { return model_; }
    int device() const { return device_; }
    void setDevice(int device) { device_ = device; }
    int mode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }

    // Every message received, in order.
    const QList<QByteArray>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    // Memory, in the synth's own layout (384 bytes; patterns 536).
    QByteArray& sound(int bank, int program) { return sounds_.at(bank).at(program); }
    QByteArray& drum(int bank, int program) { return drums_.at(bank).at(program); }
    QByteArray& multi(int bank, int program) { return multis_.at(bank).at(program); }
    QByteArray& pattern(int bank, int program) { return patterns_.at(bank).at(program); }
    QByteArray& soundEdit(int instrument) { return soundEdit_.at(instrument); }
    QByteArray& drumEdit() { return drumEdit_; }
    QByteArray& multiEdit() { return multiEdit_; }
    QByteArray& patternEdit() { return patternEdit_; }
    QByteArray& globals() { return globals_; }

    // A sound of the memory as the editor stores it (Q layout), and the way back.
    QByteArray soundQLayout(int bank, int program) const;
    QByteArray soundEditQLayout(int instrument) const;
    QByteArray toNative(const QByteArray& qImage) const;
    QByteArray toQLayout(const QByteArray& native) const;

    // Messages the synth sends of its own accord; each also changes its own state
    // as the front panel would.
    QByteArray soundParameterChange(int instrument, int nativeNumber, int value);
    QByteArray multiParameterChange(int index, int value);
    QByteArray globalParameterChange(int number, int value);
    QByteArray modeMessage(int mode);
    QByteArray identityReply() const;
    QByteArray soundDump(int location, int program) const;
    QByteArray drumDump(int location, int program) const;
    QByteArray multiDump(int location, int program) const;
    QByteArray patternDump(int location, int program) const;
    QByteArray globalDump() const;

    // Malformed variants of a message, for the editor's validation.
    static QByteArray truncated(const QByteArray& message, int length); // keeps F7 at the end
    static QByteArray lengthened(const QByteArray& message, int extra); // extra bytes before F7
    static QByteArray withByte(QByteArray message, int position1, int value);

    // Faults to provoke: requests received but left unanswered, and messages sent just
    // before the answer to a given request (a stray dump, say).
    QList<QByteArray> unanswered;
    QList<std::pair<QByteArray, QByteArray>> sendBefore; // request, message
    // Requests lost on the way once: the first arrival of each is left unanswered, the
    // next one is answered.
    QList<QByteArray> dropFirst;

    // Software version shown in the identity reply (four characters).
    QByteArray version = "2.22";

private:
    QByteArray header(int id) const;
    QByteArray dump(int id, int location, int program, const QByteArray& data) const;
    QList<QByteArray> answer(const QByteArray& message);
    QList<QByteArray> answerRequest(int kind, int location, int program);
    void takeDump(int id, int location, int program, const QByteArray& data);

    int model_;
    int device_;
    int mode_ = 0;
    QList<QByteArray> log_;
    std::array<std::array<QByteArray, Programs>, SoundBanks> sounds_;
    std::array<std::array<QByteArray, DrumPrograms>, DrumBanks> drums_;
    std::array<std::array<QByteArray, Programs>, MultiBanks> multis_;
    std::array<std::array<QByteArray, Programs>, PatternBanks> patterns_;
    std::array<QByteArray, Instruments> soundEdit_;
    QByteArray drumEdit_;
    QByteArray multiEdit_;
    QByteArray patternEdit_;
    QByteArray globals_;
};
