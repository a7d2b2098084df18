/*
 * Keeps the 384-entry multi image Par_MLT in step with edits and with the synth. Multi_Parameter
 * stores each value, refreshes the views for it and then, unless GONOT is set, sends either one
 * parameter change or the whole image. Bytes from 32 on form 22-byte blocks, one per instrument,
 * and Multi_Instument turns such a byte into a field and an instrument for the mixer, zone and
 * strip views. SEND_MLT_TIMER and TimerParAction let a full image follow a run of single changes.
 * ResetState zeros the decoded per-instrument bit fields.
 */
#include "midi/Q_Multi.h"

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

using namespace Public_Properties_Module;

namespace Q_Multi {

namespace {
constexpr int MultiSize = 384;
constexpr int FirstInstrumentByte = 32;
constexpr int InstrumentBlock = 22;

void sendChange(int index, int value)
{
    Q_Midi::Send(Sysex::multiParChange(Q_Synth, Dev_Num, index, value));
}

void strip(const char* control, int value, int index = 0)
{
    emit SysexViews::views().SetStripValue(QString::fromLatin1(control), index, value);
}
} // namespace

void Multi_Parameter(int index, int value)
{
    if (index < 0 || index >= MultiSize)
        return;
    Par_MLT[index] = value;
    // Indices 0-4 only move a multi knob and send their own change; they skip the instrument views
    // and the dump choice below.
    if (index <= 4) {
        emit SysexViews::views().SetMultiKnob(index, value);
        if (!GONOT)
            sendChange(index, value);
        return;
    }
    // Worked example: index 76 gives 76-32=44, so field 0 of instrument 2. Indices 5-31 refresh no
    // view but are still sent.
    if (index >= FirstInstrumentByte)
        Multi_Instument((index - FirstInstrumentByte) % InstrumentBlock,
                        (index - FirstInstrumentByte) / InstrumentBlock, value);
    if (GONOT)
        return;
    // When PF_MDUMP is 1 and the timer flag is set, the single change goes out and the armed timer
    // later sends the whole image through TimerParAction. When PF_MDUMP is 1 and the flag is
    // clear, the whole image goes out now.
    if (PF_MDUMP != 1) {
        sendChange(index, value);
    } else if (SEND_MLT_TIMER) {
        emit SysexViews::views().ArmMultiDumpTimer();
        sendChange(index, value);
    } else {
        Q_Declar::eQ_MLT.Data = Collect_MLT();
        A_____Aq::Send_Bfr_Mlt(Q_Declar::eQ_MLT);
    }
}

void SendMltPar(int par, int ins, int value)
{
    // par is not offset by FirstInstrumentByte here, so it must already include the 32. For
    // example, par 34 with ins 1 gives 56, which is field 2 of instrument 1.
    Multi_Parameter(par + InstrumentBlock * ins, value);
}

QByteArray Collect_MLT()
{
    QByteArray image(MultiSize, 0);
    for (int k = 0; k < MultiSize; ++k)
        image[k] = char(Par_MLT[k]);
    return image;
}

void Multi_Instument(int field, int instrument, int value)
{
    if (instrument < 0 || instrument >= Instruments || field < 0 || field >= InstrumentBlock)
        return;
    const int i = instrument;
    const int bankAt = FirstInstrumentByte + InstrumentBlock * i;

    // The clamps act on the stored bank and program, not on value, so either field's change fixes
    // both. The bank is held to 0-5, and the program to 0-99 for banks 0-3 and to 0-19 for banks 4
    // and 5.
    if (field == 0 || field == 1) {
        int& bank = Par_MLT[bankAt];
        int& program = Par_MLT[bankAt + 1];
        if (bank > 5)
            bank = 5;
        if (bank < 0)
            bank = 0;
        if (bank <= 3 && program > 99)
            program = 99;
        if (bank >= 4 && program > 19)
            program = 19;
        if (program < 0)
            program = 0;
        emit SysexViews::views().SetInstrumentRow(i, Q_Midi::SoundFormat(bank, program));
    }

    if (Ch_Mix_W == 1 && ((field >= 2 && field <= 6) || field == 8 || field == 11))
        emit SysexViews::views().SetMixerValue(field, i, value);

    if ((field == 12 || field == 13) && Cont_VZone_ON)
        emit SysexViews::views().SetZoneValue(field, i, value);
    if ((field == 14 || field == 15) && Cont_kZone_ON)
        emit SysexViews::views().SetZoneValue(field, i, value);

    // Strip controls follow only the instrument being edited, and only while its view is on.
    if (i != CUR_INS || !Cont_MultiInst_ON)
        return;
    switch (field) {
    case 2: strip("InsCh", value); break;
    case 3: strip("ParL", value); break;
    case 4: strip("InsTrn", value); break;
    case 5: strip("InsDtn", value); break;
    case 6: strip("InsOut", value); break;
    case 7:
        // Field 7 packs three 2-bit values. For example, 27 gives sRx 3, sTx 2 and eng 1.
        PAR_sRx[i] = value % 4;
        PAR_sTx[i] = (value / 4) % 4;
        PAR_eng[i] = (value / 16) % 4;
        strip("InssRx", PAR_sRx[i]);
        strip("InssTx", PAR_sTx[i]);
        strip("InsEng", PAR_eng[i]);
        break;
    case 8: strip("ParP", value); break;
    case 11: strip("InsPat", value); break;
    case 16: {
        // Bits 0-5 of field 16 go to these six tables in order, and the bit number doubles as the
        // strip index.
        Arr<int, 16>* tables[] = {&PAR_mPT, &PAR_mMW, &PAR_mAT, &PAR_mST, &PAR_mBT, &PAR_mPC};
        for (int bit = 0; bit < 6; ++bit) {
            (*tables[bit])[i] = (value >> bit) & 1;
            strip("InsFlt", (*tables[bit])[i], bit);
        }
        break;
    }
    default:
        break;
    }
}

void TimerParAction()
{
    Q_Declar::eQ_MLT.Data = Collect_MLT();
    A_____Aq::Send_Bfr_Mlt(Q_Declar::eQ_MLT);
    // With the flag cleared, a later change under PF_MDUMP 1 sends the whole image at once.
    SEND_MLT_TIMER = false;
}

void ResetState()
{
    for (auto* a : {&PAR_sRx, &PAR_sTx, &PAR_eng, &PAR_mPT, &PAR_mMW, &PAR_mAT, &PAR_mST, &PAR_mBT, &PAR_mPC})
        a->fill(0);
    SEND_MLT_TIMER = false;
}

} // namespace Q_Multi
