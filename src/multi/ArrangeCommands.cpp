/*
 * Carries out an arrangement plan, either writing the ticked multi and rows to memory places with
 * Write, or sending them to the edit buffers with SendToBuffers. Both first run arcCheck, which
 * checks the file multi and, for writes, the multi place, then asks about duplicate destinations.
 * They set plan.toSend, stop with NotSent when there is no output, rename the ticked sounds, send,
 * and count each accepted message in plan.sent. arcSentAll then turns a shortfall into NotSent
 * only when the output has gone away.
 */
#include "multi/ArrangeCommands.h"

#include "banks/Librarian.h"
#include "files/FileHooks.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace Arrange {
namespace {


bool arcMultiPlaceKnown(int bank, int program)
{
    // The microQ has a single multi bank; the other model has MultiRows.
    const int banks = Q_Synth == ModelMicroQ ? 1 : MultiRows;
    return bank >= 0 && bank < banks && program >= 0 && program < Programs;
}

// Gives the editor's multi its new name and points the ticked rows at their places;
// stored directly, nothing is sent.
void arcPointMulti(const Plan& plan)
{
    const QByteArray name = RB_Module::StrFix(toRecordText(plan.multiName), NameSize);
    for (int k = 0; k < NameSize; ++k)
        Par_MLT[MultiRecord::NameIndex + k] = quint8(name[k]);
    // Unticked rows keep whatever bank and program the multi already held for them.
    for (int r = 0; r < RowCount; ++r) {
        const Row& row = plan.rows[size_t(r)];
        if (!row.ticked)
            continue;
        Par_MLT[MultiRecord::bankByte(r)] = row.bank;
        Par_MLT[MultiRecord::programByte(r)] = row.program;
    }
}

// Loads the file's multi into the editor without sending, then points it.
void arcLoadFileMulti(const Plan& plan)
{
    // The guard stays in scope until return, so it covers both the parameter loop and
    // arcPointMulti.
    const GonotGuard quiet;
    for (int i = 0; i < MultiImageSize; ++i)
        Q_Multi::Multi_Parameter(i, quint8(plan.fileMulti.Data[i]));
    arcPointMulti(plan);
}

// What must hold before anything changes.
Outcome arcCheck(const Plan& plan, bool needsDestination, const Asker& ask)
{
    // The multi is only checked when it is ticked; the place is only needed when writing, that is,
    // when needsDestination is true.
    if (plan.multiTicked) {
        if (plan.fromFile && !plan.fileMulti.isValid())
            return Outcome::NoDestination;
        if (needsDestination && !arcMultiPlaceKnown(plan.multiBank, plan.multiProgram))
            return Outcome::NoDestination;
    }
    return destinationsConfirmed(plan, ask) ? Outcome::Done : Outcome::Declined;
}

// The messages a write of the plan puts out: the multi and each ticked row.
int arcWrites(const Plan& plan)
{
    // For example, a ticked multi plus three ticked rows gives 4.
    int n = plan.multiTicked ? 1 : 0;
    for (const Row& row : plan.rows)
        n += row.ticked ? 1 : 0;
    return n;
}

void arcCount(Plan& plan, A_____Aq::Sent result)
{
    if (result == A_____Aq::Sent::Yes)
        ++plan.sent;
}

// NotSent when the output refused any of the messages; a refused record is no such fault.
Outcome arcSentAll(const Plan& plan)
{
    // For example, toSend 4 and sent 3 with the output still ready gives Done.
    return plan.sent < plan.toSend && !Q_Midi::OutputReady() ? Outcome::NotSent : Outcome::Done;
}

void arcNameRows(Plan& plan)
{
    for (Row& row : plan.rows)
        if (row.ticked)
            row.sound.SetName(toRecordText(row.name));
}

} // namespace

// Returns the selection that MqBOX leaves in OK_select.
int askQuestionBox(const QString& text)
{
    Library_Module::MqBOX(text);
    return Library_Module::OK_select;
}

bool placeKnown(int bank, int program)
{
    const bool micro = Q_Synth == ModelMicroQ;
    // The microQ has no banks 3 and 5; rows from DrumRowFirst on allow only DrumPrograms places.
    if (bank < 0 || bank >= SoundRows || (micro && (bank == 3 || bank == 5)))
        return false;
    return program >= 0 && program < (bank >= DrumRowFirst ? DrumPrograms : Programs);
}

mQ_SND recordFor(const QByteArray& image, int bank)
{
    mQ_SND record;
    record.Data = image;
    record.Type = bank >= DrumRowFirst ? 1 : 0;
    return record;
}

QString clashQuestion(int first, int second)
{
    return QStringLiteral("The same destination for Inst. %1 and Inst. %2").arg(first).arg(second) + QStringLiteral("\r")
        + QStringLiteral("Continue?");
}

bool destinationsConfirmed(const Plan& plan, const Asker& ask)
{
    // Every ordered pair is tested, so a clash between rows 1 and 2 asks twice, first "Inst. 1 and
    // Inst. 2" and then "Inst. 2 and Inst. 1".
    for (int n = 0; n < RowCount; ++n) {
        for (int m = 0; m < RowCount; ++m) {
            const Row& a = plan.rows[size_t(n)];
            const Row& b = plan.rows[size_t(m)];
            if (n == m || !a.ticked || !b.ticked || a.bank != b.bank || a.program != b.program)
                continue;
            if (ask(clashQuestion(n + 1, m + 1)) != Library_Module::OK)
                return false;
        }
    }
    return true;
}

Outcome Write(Plan& plan, const Asker& ask)
{
    const Outcome ok = arcCheck(plan, true, ask);
    if (ok != Outcome::Done)
        return ok;
    // The counters are set before the output check, so an early NotSent still leaves toSend filled
    // in.
    plan.sent = 0;
    plan.toSend = arcWrites(plan);
    // Without an output nothing is written: the banks would show what the synth never got.
    if (!Q_Midi::OutputReady())
        return Outcome::NotSent;
    if (plan.multiTicked) {
        if (plan.fromFile)
            arcLoadFileMulti(plan);
        else
            arcPointMulti(plan);
        // The pointed multi is collected into its bank slot before sending, and the bank view is
        // then told to reload.
        mQ_MLT& slot = Q_MLT[plan.multiBank][plan.multiProgram];
        slot.Data = Q_Multi::Collect_MLT();
        arcCount(plan, A_____Aq::Send_Wrt_Mlt(slot, plan.multiBank, plan.multiProgram, true));
        emit FileHooks::views().MultiBankLoad(plan.multiBank);
    }
    arcNameRows(plan);
    for (const Row& row : plan.rows) {
        if (!row.ticked)
            continue;
        // A drum row's bank is passed relative to DrumRowFirst.
        if (row.bank >= DrumRowFirst)
            arcCount(plan, A_____Aq::Send_Wrt_Drm(row.sound, row.bank - DrumRowFirst, row.program, true));
        else
            arcCount(plan, A_____Aq::Send_Wrt_Snd(row.sound, row.bank, row.program, true));
    }
    return arcSentAll(plan);
}

Outcome SendToBuffers(Plan& plan, const Asker& ask)
{
    const Outcome ok = arcCheck(plan, false, ask);
    if (ok != Outcome::Done)
        return ok;
    plan.sent = 0;
    // A ticked multi that does not come from a file sends nothing here, so it is not counted: a
    // multi plus two rows gives 3 - 1 = 2.
    plan.toSend = arcWrites(plan) - (plan.multiTicked && !plan.fromFile ? 1 : 0);
    if (!Q_Midi::OutputReady())
        return Outcome::NotSent;
    if (plan.multiTicked && plan.fromFile) {
        arcLoadFileMulti(plan);
        // plan.fileMulti is overwritten with the loaded and pointed multi, so what is sent carries
        // the plan's name and destinations.
        plan.fileMulti.Data = Q_Multi::Collect_MLT();
        arcCount(plan, A_____Aq::Send_Bfr_Mlt(plan.fileMulti));
    }
    arcNameRows(plan);
    for (int r = 0; r < RowCount; ++r) {
        const Row& row = plan.rows[size_t(r)];
        if (!row.ticked)
            continue;
        // A drum map goes to the drum-map edit buffer as it is; the editor is not loaded.
        if (row.bank >= DrumRowFirst) {
            const QByteArray m = Q_Midi::DrumBufferMessage(row.sound);
            // An empty message is neither sent nor counted, which leaves sent below toSend.
            if (!m.isEmpty())
                arcCount(plan, Q_Midi::Send(m) ? A_____Aq::Sent::Yes : A_____Aq::Sent::NoOutput);
        } else {
            // The row index r is used as the instrument whose buffer receives the sound.
            arcCount(plan, A_____Aq::Send_Bfr_Snd(row.sound, r));
        }
    }
    return arcSentAll(plan);
}

} // namespace Arrange
