/*
 * Implements the storing of drum map values and the views' notifications. storeDrumValue checks
 * the number, corrects the value, writes Par_drm and emits the matching DrumSignals signal.
 * Drum_Parameter and Drum_Parameters add the send of the collected image. Install routes SysEx
 * loads and value-menu edits into that same path.
 */
#include "drum/Drum_Module.h"
#include "model/Listeners.h"

#include <algorithm>

#include "controls/PopUP_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Qnew_FXPD.h"
#include "sound/ValueMenuApply.h"

namespace Drum_Module {

using namespace Public_Properties_Module;

DrumSignals& Notifier()
{
    static DrumSignals s;
    return s;
}

QByteArray Collect_DRM()
{
    QByteArray image(384, '\0');
    // Each byte is masked to 7 bits, as SysEx data bytes must be; Par_drm entries 384 and above
    // are left out.
    for (int i = 0; i < 384; ++i)
        image[i] = char(Par_drm[i] & 0x7F);
    return image;
}

namespace {
// The stored value after the corrections the synth needs.
int corrected(int p, int v)
{
    v = std::clamp(v, 0, 127);
    // Only slot bytes whose field is Bank are capped, e.g. bank 5 is stored as 3.
    if (p < DrumRecord::Slots * DrumRecord::SlotBytes && p % DrumRecord::SlotBytes == DrumRecord::Bank && v > 3)
        return 3; // banks A, B, C, X only
    if (p == 304 && v >= 10 && v <= 31)
        return 32; // effect 2 has types 0-9, 32, 33
    return v;
}

void showValue(int p, int v)
{
    // Below 286 are slot bytes, and only fields 0-6 emit; 286-287 and 368 upward emit nothing.
    if (p < 286) {
        const int field = p % DrumRecord::SlotBytes;
        if (field <= 6)
            emit Notifier().slotChanged(field, p / DrumRecord::SlotBytes, v);
    } else if (p >= 288 && p <= 319) {
        emit Notifier().effectChanged(p, v);
    } else if (p >= 320 && p <= 367) {
        emit Notifier().arpChanged(p, v);
    }
}
} // namespace

void SendMap()
{
    Q_Declar::eQ_DRM.Type = 1;
    // Collected afresh on each send, so the image holds every change stored so far.
    Q_Declar::eQ_DRM.Data = Collect_DRM();
    A_____Aq::Send_Bfr_Drm(Q_Declar::eQ_DRM);
}

namespace {
bool storeDrumValue(int p, int v)
{
    // Numbers up to LastNumber are stored although only 0-383 reach the image.
    if (p < 0 || p > LastNumber)
        return false;
    v = corrected(p, v);
    Par_drm[p] = v;
    showValue(p, v);
    return true;
}
} // namespace

void Drum_Parameter(int p, int v)
{
    // The value is stored and shown even while GONOT holds back the send.
    if (storeDrumValue(p, v) && !GONOT)
        SendMap();
}

void Drum_Parameters(const QList<Change>& changes)
{
    bool stored = false;
    for (const Change& c : changes)
        stored = storeDrumValue(c.number, c.value) || stored;
    if (stored && !GONOT)
        SendMap();
}

void SendDrmPar(int field, int slot, int value)
{
    if (slot < 0 || slot >= DrumRecord::Slots || field < 0 || field >= DrumRecord::SlotBytes)
        return;
    Drum_Parameter(DrumRecord::slotByte(slot, field), value);
}

void Drum_FX(int p, int v)
{
    // 289 and 305 raise no page change; FX_Drum follows those two through effectChanged.
    if (p >= 288 && p <= 319 && p != 289 && p != 305)
        emit Notifier().effectPage(p, v);
}

QString SoundLabel(int slot)
{
    // Bank is clamped to 0-3 to index BankSName; program prints 1-based in three digits, e.g. bank
    // 1, program 6 gives BankSName[1] then "007".
    const int b = std::clamp(Par_drm[DrumRecord::slotByte(slot, DrumRecord::Bank)], 0, 3);
    const int prg = Par_drm[DrumRecord::slotByte(slot, DrumRecord::Program)];
    return BankSName[b] + QStringLiteral("%1").arg(prg + 1, 3, 10, QLatin1Char('0'));
}

QByteArray SoundName(int slot)
{
    const int b = std::clamp(Par_drm[DrumRecord::slotByte(slot, DrumRecord::Bank)], 0, 3);
    const int prg = Par_drm[DrumRecord::slotByte(slot, DrumRecord::Program)];
    // An out-of-range program gives an empty name instead of indexing Q_SND past Programs.
    if (prg < 0 || prg >= Programs)
        return {};
    return Q_SND[b][prg].Name();
}

QString OutputText(int v) { return v >= 0 && v <= 127 ? MulColOut[v] : QString(); }
QString KeyText(int v) { return v >= 0 && v <= 127 ? KeyListCol[v] : QString(); }
QString TransposeText(int v) { return QString::number(v - 64); }

void Install()
{
    // All three hooks end in Drum_Parameter or Drum_FX, so loads and menu edits take the same
    // store, show and send path as edits.
    QObject::connect(&SysexViews::views(), &SysexViews::Views::DrumParameter, Listeners::Renew("Drum_Module"),
                     [](int p, int v) { Drum_Parameter(p, v); });
    PopUP_Module::Drum_Parameter = [](int p, int v) { Drum_Parameter(p, v); };
    PopUP_Module::Drum_FX = [](int p, int v) { Drum_FX(p, v); };
}

} // namespace Drum_Module
