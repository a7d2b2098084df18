/*
 * Carries out a confirmed rename. Apply picks a handler by kind word, and each handler checks its
 * slot, puts the name and category into the stored record, and then either writes a bank record to
 * the synth or refreshes an edit buffer from the editor and sets the editor's changed parameters
 * from it. Views learn the new names through signals on SysexViews::views() or on the
 * RenameSignals object from Notifier(). Reset disconnects every receiver of Notifier() and clears
 * RenamePanel.
 */
#include "banks/RenameTargets.h"

#include "drum/Drum_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "midi/SysexViews.h"
#include "model/A_____Aq.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace RenameTargets {

namespace {
bool soundSlot(qint64 bank, qint64 prog)
{
    // Both bounds exclusive at the top: prog must be below Programs.
    return bank >= 0 && bank < SoundRows && prog >= 0 && prog < Programs;
}

bool multiSlot(qint64 bank, qint64 prog)
{
    return bank >= 0 && bank < MultiRows && prog >= 0 && prog < Programs;
}

void renameBankProgram(const QByteArray& name, qint64 bank, qint64 prog, qint64 category)
{
    // Rows from DrumRowFirst on are drum banks with only DrumPrograms slots, so prog ==
    // DrumPrograms passes soundSlot but is rejected here.
    const bool drum = bank >= DrumRowFirst;
    if (!soundSlot(bank, prog) || (drum && prog >= DrumPrograms))
        return;
    mQ_SND& slot = Q_SND[bank][prog];
    if (drum)
        slot.Type = 1; // the name of a drum map sits at its own place in the image
    slot.SetName(name);
    slot.Cat = category;
    // Copied after the name and category change, so the write carries them.
    const mQ_SND written = slot;
    // The bank keeps the new name without an output; the status line says the synth lacks it.
    if (!drum) {
        A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Snd(written, int(bank), int(prog), true), int(bank), int(prog));
        return;
    }
    // The drum write takes the bank counted from the first drum row (DrumRowFirst gives 0), while
    // the status report keeps the absolute row.
    A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Drm(written, int(bank - DrumRowFirst), int(prog), true),
                                   int(bank), int(prog));
    // The drum write names the grid row only in sound mode; the browser shows it always.
    emit SysexViews::views().SetGridName(SysexViews::SoundGrid, int(bank), int(prog), slot.Name());
}

// Falls back to instrument 0 when CUR_INS is out of range.
int editedInstrument() { return CUR_INS >= 0 && CUR_INS < Instruments ? CUR_INS : 0; }

// The same choice the rename command made when it opened the dialog.
bool editingDrumMap()
{
    if (QMODE == 0)
        return Cur_SBn >= DrumRowFirst;
    // In multi mode the edited instrument's bank byte decides whether a drum map is edited.
    return Par_MLT[MultiRecord::bankByte(editedInstrument())] >= DrumRowFirst;
}

// In multi mode the edited instrument's row names its program by the edit buffer's name.
void nameEditedInstrument(const QByteArray& name)
{
    const int ins = editedInstrument();
    // The instrument's current bank and program bytes label its row together with the new name.
    const int bank = Par_MLT[MultiRecord::bankByte(ins)], program = Par_MLT[MultiRecord::programByte(ins)];
    emit SysexViews::views().SetInstrumentRow(ins, Q_Midi::ProgramLabel(bank, program, name));
}

// Takes the bytes of a renamed image that differ into the edited program quietly, so the
// next collect (Copy, Send, Write Sound) keeps the new name.
void takeInto(const QByteArray& image, const std::function<int(int)>& current,
              const std::function<void(int, int)>& set)
{
    // The guard is held for the whole loop, so every set below happens under it.
    GonotGuard quiet;
    for (int i = 0; i < int(image.size()); ++i) {
        const int v = quint8(image[i]);
        // Only bytes that differ are set, so unchanged parameters are left alone.
        if (current(i) != v)
            set(i, v);
    }
}

void renameEditBuffer(const QByteArray& name, qint64 category)
{
    // Only modes 0 and 1 have an edit buffer to rename.
    if (QMODE != 0 && QMODE != 1)
        return;
    if (editingDrumMap()) {
        mQ_SND& buffer = Q_Declar::eQ_DRM;
        // Collected first, so the buffer holds the editor's current values before the name
        // overwrites its bytes; otherwise takeInto would set the other parameters back to stale
        // ones.
        buffer.Data = Drum_Module::Collect_DRM();
        buffer.Type = 1;
        buffer.SetName(name);
        buffer.Cat = category;
        takeInto(buffer.Data, [](int j) { return Par_drm[j]; }, [](int j, int v) {
            // Emitted when a receiver is connected; with none, the byte goes straight into
            // Par_drm.
            if (SysexViews::views().connected(&SysexViews::Views::DrumParameter))
                emit SysexViews::views().DrumParameter(j, v);
            else
                Par_drm[j] = v;
        });
        if (QMODE == 0)
            emit SysexViews::views().SetSoundBarName(buffer.Name());
        else
            nameEditedInstrument(buffer.Name());
        // The drum editor's title is updated only while DrumEdit_ON is set.
        if (Q_Declar::DrumEdit_ON)
            emit SysexViews::views().SetDrumEditorName(buffer.Name());
        return;
    }
    // Unlike editedInstrument, the sound path does not fall back to 0: it needs a valid CUR_INS to
    // index eQ_SND and Par_SND.
    if (CUR_INS < 0 || CUR_INS >= Instruments)
        return;
    mQ_SND& buffer = Q_Declar::eQ_SND[CUR_INS];
    buffer.Data = Q___FIX::Collect_SND();
    buffer.SetName(name);
    buffer.Cat = category;
    takeInto(buffer.Data, [](int p) { return Par_SND[CUR_INS][p]; }, [](int p, int v) {
        // As with the drum map, a connected receiver gets the change; otherwise Par_SND is written
        // directly.
        if (SysexViews::views().connected(&SysexViews::Views::SoundParameterRec))
            emit SysexViews::views().SoundParameterRec(p, v);
        else
            Par_SND[CUR_INS][p] = v;
    });
    emit SysexViews::views().SoundMapLoaded(buffer.Name());
    if (QMODE == 0)
        emit SysexViews::views().SetSoundBarName(buffer.Name());
    else
        nameEditedInstrument(buffer.Name());
}

void renameBankMulti(const QByteArray& name, qint64 bank, qint64 prog, qint64 category)
{
    if (!multiSlot(bank, prog))
        return;
    mQ_MLT& slot = Q_MLT[bank][prog];
    slot.SetName(name);
    slot.Cat = category;
    // Copied after the change, so the write carries the new name and category.
    const mQ_MLT written = slot;
    A_____Aq::SayIfMultiNotWritten(A_____Aq::Send_Wrt_Mlt(written, int(bank), int(prog), true), int(bank), int(prog));
}

void renameMultiBuffer(const QByteArray& name, qint64 category)
{
    mQ_MLT& buffer = Q_Declar::eQ_MLT;
    buffer.Data = Q_Multi::Collect_MLT();
    buffer.SetName(name);
    buffer.Cat = category;
    // The multi being edited takes the name too, so the next collect keeps it.
    takeInto(buffer.Data, [](int i) { return Par_MLT[i]; }, [](int i, int v) { Q_Multi::Multi_Parameter(i, v); });
    emit SysexViews::views().SetMultiBarName(buffer.Name());
}

void renameListEntry(mQ_SND* store, int bound, qint64 entry, void (RenameSignals::*refresh)(int, const QByteArray&),
                     const QByteArray& name)
{
    // bound is inclusive: entry == bound is renamed. "OFF" passes KidsBound - 1, so its last valid
    // entry is KidsBound - 1.
    if (entry < 0 || entry > bound)
        return;
    store[entry].SetName(name);
    // Emits the name as the record stored it, which may differ from the typed bytes after fitting.
    emit(Notifier().*refresh)(int(entry), store[entry].Name());
}
} // namespace

void Apply(const QString& kind, const QByteArray& name, qint64 bank, qint64 prog, qint64 category)
{
    if (kind == QLatin1String("SNAP")) {
        // SnapshotBound is inclusive, as in renameListEntry.
        if (prog < 0 || prog > SnapshotBound)
            return;
        Snap_Col[prog].SetName(name);
        // The signal names the list row carried in `bank`, which need not equal the snapshot index
        // prog.
        emit Notifier().SnapRowRenamed(bank, Snap_Col[prog].Name());
    } else if (kind == QLatin1String("MBANKB") || kind == QLatin1String("MBANKL")) {
        // With no bank manager hook set nothing happens; "MBANKB" passes 0, "MBANKL" passes 1.
        if (RenamePanel)
            RenamePanel(name, kind == QLatin1String("MBANKB") ? 0 : 1, prog, category);
    } else if (kind == QLatin1String("SNDB")) {
        renameBankProgram(name, bank, prog, category);
    } else if (kind == QLatin1String("SNDE")) {
        renameEditBuffer(name, category);
    } else if (kind == QLatin1String("TOP")) {
        renameListEntry(TopKids.data(), TopKidsBound, prog, &RenameSignals::TopRowRenamed, name);
    } else if (kind == QLatin1String("OFF")) {
        renameListEntry(A_____Aq::MW_Kid.data(), KidsBound - 1, prog, &RenameSignals::KidsRowRenamed, name);
    } else if (kind == QLatin1String("MLTB")) {
        renameBankMulti(name, bank, prog, category);
    } else if (kind == QLatin1String("MLTE")) {
        renameMultiBuffer(name, category);
    }
}

RenameSignals& Notifier()
{
    // A function-local static, built on the first call and shared by every caller.
    static RenameSignals s;
    return s;
}

void Reset()
{
    QObject::disconnect(&Notifier(), nullptr, nullptr, nullptr);
    RenamePanel = {};
}

} // namespace RenameTargets
