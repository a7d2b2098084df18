// Loading a stored sound, drum map or multi into the editor. The record is turned into
// the edit-buffer dump the synth would send and handed to the same parser as incoming
// data, so edit buffers, parameter arrays and views have a single filling path.
#include "app/Menu_Module.h"

#include "files/FactoryImages.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Qinitial.h"
#include "model/Records.h"
#include "model/Actions.h"

#include <optional>

using namespace Public_Properties_Module;

namespace Menu_Module {

namespace {

// A damaged image is never parsed or sent: the default image of its kind stands in.
mQ_SND usable(const mQ_SND& snd)
{
    mQ_SND rec = snd;
    if (!rec.isValid())
        rec.Data = rec.Type == 1 ? FactoryImages::drumMap() : Qinitial::Initial_SND();
    return rec;
}

mQ_MLT usable(const mQ_MLT& mlt)
{
    mQ_MLT rec = mlt;
    if (!rec.isValid())
        rec.Data = Qinitial::Initial_Mlt();
    return rec;
}
} // namespace

void Edit_Sound_Buffer(const mQ_SND& snd, bool send)
{
    // Work on a copy: the caller may pass an edit buffer that the parse below refills.
    const mQ_SND rec = usable(snd);

    // The screen comes first. When the program is sent, the switch asks the synth for
    // nothing: its answer (the old edit buffer) would arrive after this program and
    // replace it in the editor.
    {
        std::optional<qmidi::EditBufferRequestHold> hold;
        if (send)
            hold.emplace();
        if (QMODE == 0)
            EditorAction(Actions::SoundEditScreen);
        else if (QMODE == 1)
            EditorAction(Actions::MultiEditScreen);
    }

    if (rec.Type == 0) {
        const QByteArray message = Q_Midi::SoundBufferMessage(rec, CUR_INS);
        if (message.isEmpty())
            return;
        if (send)
            A_____Aq::Send_Bfr_Snd(rec, CUR_INS);
        Q_Midi::Sound_Dump(message);
    } else if (rec.Type == 1) {
        const QByteArray message = Q_Midi::DrumBufferMessage(rec);
        if (send)
            A_____Aq::Send_Bfr_Drm(rec); // also loads it, as the synth's echo would
        Q_Midi::Drum_Dump(message);
    }
}

void Edit_Multi_Buffer(const mQ_MLT& mlt, bool send)
{
    const mQ_MLT rec = usable(mlt);
    Q_Midi::Multi_Dump(Q_Midi::MultiBufferMessage(rec));
    if (send)
        A_____Aq::Send_Bfr_Mlt(rec);
}

} // namespace Menu_Module
