#include "midi/Q___FIX.h"

#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace Q___FIX {

namespace {
constexpr int ImageSize = 384;

// Positions past a short image read as 0.
int imageByte(const QByteArray& data, int p)
{
    return p < data.size() ? int(quint8(data[p])) : 0;
}

int currentRow()
{
    return CUR_INS >= 0 && CUR_INS < Instruments ? CUR_INS : 0;
}
} // namespace

void Get_Sound_Param(const mQ_SND& record)
{
    Get_Sound_Param(record, currentRow());
}

void Get_Sound_Param(const mQ_SND& record, int instrument)
{
    const int row = instrument >= 0 && instrument < Instruments ? instrument : 0;
    // Collecting a multi arrangement, or an instrument other than the edited one (an answer
    // that arrives after the user moved on): stored in its own row, its views not shown,
    // like a parameter change for that instrument.
    if (Q_Declar::Rec_Multi_ON || row != CUR_INS) {
        for (int p = 0; p < ImageSize; ++p)
            Par_SND[row][p] = imageByte(record.Data, p);
        if (!Q_Declar::Rec_Multi_ON && Ch_Mix_W == 1)
            emit SysexViews::views().SetMixerEffects(row, Par_SND[row][129], Par_SND[row][145]);
        return;
    }
    GonotGuard quiet;
    emit SysexViews::views().EnvelopesPaintOff(true);
    const bool routed = SysexViews::views().connected(&SysexViews::Views::SoundParameterRec);
    for (int p = 0; p < ImageSize; ++p) {
        const int v = imageByte(record.Data, p);
        if (routed)
            emit SysexViews::views().SoundParameterRec(p, v);
        else
            Par_SND[row][p] = v;
    }
    emit SysexViews::views().EnvelopesPaintOff(false);
    if (Cont_InstE_ON)
        emit SysexViews::views().SoundMapLoaded(record.Name());
    if (Ch_Mix_W == 1)
        emit SysexViews::views().SetMixerEffects(row, Par_SND[row][129], Par_SND[row][145]);
}

void Get_Drum_Param(const mQ_SND& record)
{
    if (Q_Declar::Rec_Multi_ON) {
        for (int j = 0; j < ImageSize; ++j)
            Par_drm[j] = imageByte(record.Data, j);
        return;
    }
    GonotGuard quiet;
    const bool routed = SysexViews::views().connected(&SysexViews::Views::DrumParameter);
    for (int j = 0; j < ImageSize; ++j) {
        const int v = imageByte(record.Data, j);
        if (routed)
            emit SysexViews::views().DrumParameter(j, v);
        else
            Par_drm[j] = v;
    }
    if (Q_Declar::DrumEdit_ON)
        emit SysexViews::views().DrumEditorLabels(Q_Midi::SoundFormat(Cur_SBn, Cur_SPr).left(4),
                         record.Name());
    // The drum map's sends belong on the strip of the instrument that plays it, which need
    // not be the edited one; the other strips keep their sounds' sends.
    if (Ch_Mix_W == 1)
        for (int i = 0; i < Instruments; ++i)
            if (Par_MLT[MultiRecord::bankByte(i)] >= DrumRowFirst)
                emit SysexViews::views().SetMixerEffects(i, Par_drm[289], Par_drm[305]);
}

QByteArray Collect_SND() { return Collect_SND(currentRow()); }

std::optional<mQ_SND> EditedSound()
{
    if (CUR_INS < 0 || CUR_INS >= Instruments)
        return std::nullopt;
    const mQ_SND& buffer = Q_Declar::eQ_SND[size_t(CUR_INS)];
    if (!buffer.isValid() || buffer.isDrumMap())
        return std::nullopt;
    mQ_SND record;
    record.Data = Collect_SND(CUR_INS);
    return record;
}

QByteArray Collect_SND(int instrument)
{
    const int row = instrument >= 0 && instrument < Instruments ? instrument : 0;
    QByteArray image(ImageSize, 0);
    for (int p = 0; p < ImageSize; ++p)
        image[p] = char(Par_SND[row][p]);
    return image;
}

void Snd_Filter(int r)
{
    if (r < 0 || r >= Instruments)
        return;
    auto& row = Par_SND[r];
    row[0] = 9;
    for (int p = 1; p < ImageSize; ++p) {
        if (row[p] > SP_Max[p])
            row[p] = SP_Max[p];
        if (row[p] < SP_Min[p])
            row[p] = SP_Min[p];
    }
    if (row[144] >= 10 && row[144] <= 31)
        row[144] = 32;
}

void Set_Fix()
{
    PF_MDUMP = 1;
    PF_BYTEAJ = 0;
}

} // namespace Q___FIX
