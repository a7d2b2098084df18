// Random byte streams through the SysEx assembler and the dispatcher, with the editor in
// random states: no crash, no out-of-bounds, and everything sent back is well-formed.
#include <cstdlib>

#include "midi/A_____Aq_Transfer.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

using namespace Public_Properties_Module;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    Q_Midi::SendTap = [](const QByteArray& m) {
        check(m.size() >= 6 && quint8(m.front()) == 0xF0 && quint8(m.back()) == 0xF7);
        check(Sysex::dataBytesOnly(m));
    };
    Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
    // Chains run at once, so a bank transfer is followed as far as the input goes.
    QObject::connect(&SysexViews::views(), &SysexViews::Views::ReceiveFireReq, [](int k, int l, int p) { qmidi::Dump_reqest(k, l, p); });
    QObject::connect(&SysexViews::views(), &SysexViews::Views::ReceiveClose, [] {
        Receive_ON = false;
        Receive_TYPE = 0;
    });
    SysexViews::RecMultiLastOne = [] { return 15; };
}

// A message the dispatcher will look into: right header and length for its id.
QByteArray shaped(const uint8_t* data, size_t size)
{
    static const int ids[] = {0x02, 0x10, 0x11, 0x12, 0x13, 0x14, 0x17, 0x20, 0x21, 0x23, 0x24};
    const int id = ids[data[0] % std::size(ids)];
    int length = Sysex::expectedLength(id);
    if (id == 0x14)
        length = 6 + int(size % 110);
    if (id == 0x02)
        length = 6 + int(size % 20);
    QByteArray m(length, 0);
    m[0] = char(0xF0);
    if (id == 0x02) { // universal identity reply
        m[1] = char(0x7E);
        m[3] = char(0x06);
    } else {
        m[1] = char(Sysex::Manufacturer);
        m[2] = char(Q_Synth);
    }
    m[4] = char(id);
    for (int i = 5; i < length - 1; ++i)
        m[i] = char(i - 5 + 1 < int(size) ? data[i - 5 + 1] & 0x7F : 0);
    m[length - 1] = char(0xF7);
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    if (size < 3)
        return 0;
    const uint8_t state = data[0];
    Q_Synth = (state & 1) ? ModelMicroQ : ModelQ;
    QMODE = (state >> 1) & 1;
    Receive_ON = (state >> 2) & 1;
    Receive_TYPE = data[1] % 12;
    Q_Declar::Rec_Multi_ON = (state >> 3) & 1;
    Cont_InstE_ON = (state >> 4) & 1;
    Ch_Mix_W = (state >> 5) & 1;
    Cont_MultiInst_ON = (state >> 6) & 1;
    PF_MDUMP = state >> 7;
    CUR_INS = data[2] % 16;
    GONOT = false;
    // Nothing drains the queues here.
    SndParCol.clear();
    MltParCol.clear();
    GlbParCol.clear();

    data += 3;
    size -= 3;
    if (size > 0 && (state & 0x0C) == 0x0C) {
        Q_Midi::MidiExclRec(shaped(data, size));
    } else {
        Midi_Module::midimex.reset();
        Midi_Module::SysexFilter(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    }
    check(!GONOT);
    check(CUR_INS >= 0 && CUR_INS < 16);
    return 0;
}
