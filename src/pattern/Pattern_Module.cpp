/*
 * Pattern_Parameter stores a value in Par_PAT and hands DisplayOf's result to the editor through
 * view. For a local change it either sends the value or leaves the send to the Auto Dump timer.
 * Collect_PAT and Send_Bfr_Pat2 build and send the whole image.
 */
#include "pattern/Pattern_Module.h"

#include <algorithm>

#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace Pattern_Module {

namespace {
QString textFor(StepText rule, int v)
{
    switch (rule) {
    case StepText::Centred:
        // 64 shows as 0 and 60 as -4. Values outside the NoteLength or NoteName tables give empty
        // text.
        return QString::number(v - 64);
    case StepText::Number:
        return QString::number(v);
    case StepText::NoteLength:
        return v >= 0 && v < int(PatParNote.size()) ? PatParNote[v] : QString();
    case StepText::NoteName:
        return v >= 0 && v < int(KeyListCol.size()) ? KeyListCol[v] : QString();
    case StepText::None:
        break;
    }
    return {};
}
} // namespace

const StepRow* rowOfField(int field)
{
    const auto it = std::find_if(StepRows.begin(), StepRows.end(), [field](const StepRow& r) { return r.field == field; });
    return it == StepRows.end() ? nullptr : &*it;
}

Display DisplayOf(int p, int v, bool gonot)
{
    Display d;
    if (p == PatternRecord::LengthIndex) {
        // The label follows the stored length, so a too-long length never shows above 32.
        const int stored = std::clamp(v, 0, MaxStoredLength);
        d.kind = Display::Length;
        d.text = QString::number(stored + 1);
        d.value = gonot ? stored : -1;
        return d;
    }
    if (p == PatternRecord::LineParameterIndex) {
        // A local pick has already set the list, so nothing is shown.
        if (!gonot)
            return d;
        d.kind = Display::LineRow;
        d.value = v >= LineParameterFirst && v <= LineParameterLast ? v - LineParameterFirst : -1;
        return d;
    }
    if (p < PatternRecord::FirstStep || p >= PatternImageSize)
        return d;
    // Byte FirstStep + 2*StepBytes + 4 is step 2's field 4, shown in the "Step Len" row 10, column
    // 3.
    const int step = (p - PatternRecord::FirstStep) / PatternRecord::StepBytes;
    const StepRow* row = rowOfField((p - PatternRecord::FirstStep) % PatternRecord::StepBytes);
    if (!row)
        return d;
    d.row = row->row;
    d.col = step + 1;
    if (row->text == StepText::None) {
        d.kind = Display::CurrentCell;
        return d;
    }
    d.kind = Display::Cell;
    d.text = textFor(row->text, v);
    return d;
}

void ResetState() { view = View{}; }

void Pattern_Parameter(int p, int v)
{
    if (p < 0 || p >= PatternImageSize)
        return;
    // Only the length is capped, at 31. show gets the raw v, which DisplayOf clamps itself.
    Par_PAT[p] = p == PatternRecord::LengthIndex ? std::min(v, MaxStoredLength) : v;
    if (view.show)
        view.show(DisplayOf(p, v, GONOT));
    if (GONOT)
        return;
    // Each local change cancels a pending dump. With Auto Dump ticked, the timer restarts, so the
    // whole pattern goes one period after the last change and this value is not sent alone.
    if (view.stopDumpTimer)
        view.stopDumpTimer();
    if (view.autoDump && view.autoDump()) {
        if (view.startDumpTimer)
            view.startDumpTimer();
        return;
    }
    Q_Midi::Send(Sysex::patternParChange(Q_Synth, Dev_Num, p, v));
}

QByteArray Collect_PAT()
{
    QByteArray image(PatternImageSize, '\0');
    for (int i = 0; i < PatternImageSize; ++i)
        image[i] = Sysex::data7(Par_PAT[i]);
    return image;
}

void Send_Current_Pattern() { Send_Bfr_Pat2(Collect_PAT()); }

void Send_Bfr_Pat2(const QByteArray& image)
{
    Q_Midi::Send(Sysex::dump(Q_Synth, Dev_Num, Sysex::PatternDump, Sysex::EditBuffer, 0, image));
}

} // namespace Pattern_Module
