#include "midi/Transfers.h"

#include "midi/ArrangementChain.h"
#include "midi/port/Midi_Module.h"
#include "midi/ReceiveChain.h"
#include "midi/SysexViews.h"
#include "midi/TransmitChain.h"
#include "midi/port/OutputWatch.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace Transfers {

int KindOfAction(qint64 n)
{
    if (n >= 130 && n <= 131)
        return int(n - 123);
    if (n >= 140 && n <= 144)
        return int(n - 139);
    if (n >= 150 && n <= 151)
        return int(n - 143);
    if (n >= 160 && n <= 164)
        return int(n - 159);
    if (n >= 170 && n <= 171)
        return int(n - 165);
    if (n >= 180 && n <= 181)
        return int(n - 175);
    if (n == 145 || n == 165)
        return 11;
    return 0;
}

bool IsReceiveAction(qint64 n)
{
    return KindOfAction(n) != 0 && (n < 150 || n >= 180);
}

bool KindExists(int kind)
{
    if (kind == 4 || kind == 6 || kind == 8)
        return Q_Synth != ModelMicroQ;
    return (kind >= 1 && kind <= 8) || kind == 11;
}

bool Running()
{
    return ReceiveChain::instance().Running() || TransmitChain::instance().Running()
        || ArrangementChain::instance().Running();
}

void Install()
{
    ReceiveChain& rec = ReceiveChain::instance();
    SysexViews::ReceiveAnswer = [&rec](int kind, int location, int program) {
        return rec.Answer(kind, location, program);
    };
    SysexViews::ReceiveProgressMaximum = [&rec](int maximum) { rec.SetMaximum(maximum); };
    SysexViews::ReceiveProgress = [&rec](int value) { rec.SetProgress(value); };
    SysexViews::ReceiveStatus = [&rec](const QString& text) { rec.SetStatus(text); };
    SysexViews::ReceiveFireReq = [&rec](int kind, int location, int program) {
        rec.Fire_Req(kind, location, program);
    };
    SysexViews::ReceiveClose = [&rec] { rec.Finish(); };

    ArrangementChain& arr = ArrangementChain::instance();
    SysexViews::RecMultiStatus = [&arr](const QString& text) { arr.Heard(text); };
    SysexViews::RecMultiInstrReq = [&arr](int n) { arr.InstrReq(n); };
    SysexViews::RecMultiLastOne = [&arr] { return int(arr.LastOne); };
}

void Reset()
{
    ReceiveChain::instance().Close();
    TransmitChain::instance().Close();
    ArrangementChain::instance().Close();
}

} // namespace Transfers

LeaveWatch::LeaveWatch(std::function<void()> onLeft, QObject* parent) : QObject(parent), onLeft_(std::move(onLeft))
{
    // Direct: the queue reports from inside its release; the callback only arms timers.
    connect(&MidiPort::OutputWatch::instance(), &MidiPort::OutputWatch::drained, this, [this] { check(); });
}

void LeaveWatch::send(const std::function<void()>& sender)
{
    waiting_ = true;
    sender();
    check();
}

void LeaveWatch::check()
{
    if (!waiting_ || Midi_Module::OutputPending() > 0)
        return;
    waiting_ = false;
    onLeft_();
}
