/*
 * Turns control edits and menu choices into multi parameter sends. apply dispatches on the row's
 * edit kind: plain bytes go straight to SendMltPar, status fields are merged into the one status
 * byte by statusWith, receive flags are stored in their per-bit table and then packed by flagsOf,
 * and effect sends take EffectSend's drum, current-sound or other-sound routing. The menu builders
 * write item text that menuValue parses back, so item formats and parsing must stay in step.
 */
#include "multi/MultiEdits.h"

#include <algorithm>

#include "controls/ParameterValues.h"
#include "drum/Drum_Module.h"
#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "midi/SysexMessages.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "sound/Q_Sound.h"

using namespace Public_Properties_Module;
using MultiLayout::ControlRow;
using MultiLayout::Edit;

namespace MultiEdits {
namespace {

// Parameter numbers of the status and receive-flag bytes, worked out at compile time.
constexpr int StatusParameter = MultiRecord::parameterOf(MultiRecord::Status);
constexpr int FlagsParameter = MultiRecord::parameterOf(MultiRecord::ReceiveFlags);
constexpr int DrumOffset = 160; // effect sends of a drum map: 289 and 305

bool validInstrument(int i) { return i >= 0 && i < Instruments; }

Arr<int, 16>* flagTable(int bit)
{
    using namespace Q_Multi;
    // Bit k of the flag byte lives in tables[k]; bits outside 0-5 have no table.
    static Arr<int, 16>* const tables[] = {&PAR_mPT, &PAR_mMW, &PAR_mAT, &PAR_mST, &PAR_mBT, &PAR_mPC};
    return bit >= 0 && bit < 6 ? tables[bit] : nullptr;
}

// A two-character number as the menus write it (" 1", "07"); no number reads as 0.
int twoDigits(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are dropped first: " 1" gives 1, "07" gives 7, letters give 0.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// A bank byte above 3 marks a drum instrument; invalid instruments are never drum ones.
bool drumInstrument(int instrument) { return validInstrument(instrument) && Par_MLT[MultiRecord::bankByte(instrument)] > 3; }

int statusWith(int instrument, int field, int value)
{
    if (!validInstrument(instrument))
        return 0;
    int rx = Q_Multi::PAR_sRx[instrument], tx = Q_Multi::PAR_sTx[instrument], eng = Q_Multi::PAR_eng[instrument];
    (field == 0 ? rx : field == 1 ? tx : eng) = value;
    // Field 0 replaces rx, 1 replaces tx and any other replaces eng; then rx 1, tx 2, eng 1 packs
    // to 1 + 8 + 16 = 25.
    return rx + 4 * tx + 16 * eng;
}

int flagsOf(int instrument)
{
    int v = 0;
    // Table k supplies bit k: tables 0 and 2 set give 1 + 4 = 5.
    for (int bit = 0; bit < 6; ++bit)
        v += (*flagTable(bit))[instrument] << bit;
    return v;
}

void apply(const ControlRow& row, int instrument, int member, int value)
{
    // Common edits pass whatever instrument they carry; every other kind needs a valid instrument.
    if (row.edit != Edit::Common && !validInstrument(instrument))
        return;
    switch (row.edit) {
    case Edit::Common:
        // A common byte goes out at once; the flag makes the next instrument edit wait for
        // the whole-multi dump.
        if (GONOT)
            return;
        Q_Multi::SEND_MLT_TIMER = true;
        Q_Multi::SendMltPar(row.parameter, 0, value);
        break;
    case Edit::TimedByte:
        Q_Multi::SEND_MLT_TIMER = true;
        Q_Multi::SendMltPar(row.parameter, instrument, value);
        break;
    case Edit::Byte:
        Q_Multi::SendMltPar(row.parameter, instrument, value);
        break;
    case Edit::Status:
        // The field index is the row number minus 100, so rows 100, 101 and 102 replace receive,
        // transmit and engine.
        Q_Multi::SendMltPar(StatusParameter, instrument, statusWith(instrument, row.row - 100, value));
        break;
    case Edit::Flag:
        // member picks the bit; a member outside 0-5 changes nothing. The bit is stored first so
        // flagsOf packs the new value.
        if (Arr<int, 16>* table = flagTable(member)) {
            (*table)[instrument] = value ? 1 : 0;
            Q_Multi::SendMltPar(FlagsParameter, instrument, flagsOf(instrument));
        }
        break;
    case Edit::Effect:
        EffectSend(instrument, row.parameter, value);
        break;
    case Edit::None:
        break;
    }
}

void EffectSend(int instrument, int parameter, int value)
{
    if (!validInstrument(instrument))
        return;
    // Clamped before any routing, so 130 goes out as 127.
    value = std::clamp(value, 0, 127);
    if (drumInstrument(instrument)) {
        // Drum sends move by DrumOffset: parameter 129 becomes 289.
        Drum_Module::Drum_Parameter(parameter + DrumOffset, value);
        return;
    }
    if (instrument == CUR_INS) {
        Q_Sound::Sound_Parameter(parameter, value);
        return;
    }
    // Another instrument's sound: stored and sent to it, the current one left alone.
    Par_SND[instrument][parameter] = value;
    if (!GONOT)
        Q_Midi::Send(Sysex::soundParChange(Q_Synth, Dev_Num, instrument, parameter, value));
}

QStringList channelMenu()
{
    QStringList items{QStringLiteral("OMNI"), QStringLiteral("GLOBAL")};
    // Values 2-17 follow OMNI and GLOBAL, making 18 items.
    for (int v = 2; v <= 17; ++v)
        items << QStringLiteral("Channel ") + ParameterValues::multiText(34, v);
    return items;
}

QStringList numberedMenu(int row, int last)
{
    QStringList items;
    for (int v = 0; v <= last; ++v)
        items << QStringLiteral("%1  %2").arg(v, 2, 10, QLatin1Char('0')).arg(ParameterValues::multiText(row, v));
    return items;
}

int menuValue(int row, const QString& item)
{
    if (row == 34) {
        // An item ending in "16" gives 17; "OMNI" ends in "NI" and gives 1; "GLOBAL" ends in "AL"
        // and gives 0.
        const QString tail = item.right(2);
        if (tail == QLatin1String("NI"))
            return 1;
        if (tail == QLatin1String("AL"))
            return 0;
        return twoDigits(tail) + 1;
    }
    return twoDigits(item.left(2));
}

void applyMenu(int row, int instrument, const QString& item)
{
    if (!validInstrument(instrument))
        return;
    const int v = menuValue(row, item);
    // Rows 100-102 go into the status byte; any other row number is sent as the parameter number
    // itself.
    if (row >= 100 && row <= 102)
        Q_Multi::SendMltPar(StatusParameter, instrument, statusWith(instrument, row - 100, v));
    else
        Q_Multi::SendMltPar(row, instrument, v);
}

} // namespace MultiEdits
