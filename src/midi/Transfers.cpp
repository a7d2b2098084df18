#include "midi/Transfers.h"
#include "model/Listeners.h"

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
    QObject* ctx = Listeners::Renew("Transfers");
    SysexViews::Views* v = &SysexViews::views();
    using V = SysexViews::Views;
    QObject::connect(v, &V::ReceiveProgressMaximum, ctx, [&rec](int maximum) { rec.SetMaximum(maximum); });
    QObject::connect(v, &V::ReceiveProgress, ctx, [&rec](int value) { rec.SetProgress(value); });
    QObject::connect(v, &V::ReceiveStatus, ctx, [&rec](const QString& text) { rec.SetStatus(text); });
    QObject::connect(v, &V::ReceiveFireReq, ctx,
                     [&rec](int kind, int location, int program) { rec.Fire_Req(kind, location, program); });
    QObject::connect(v, &V::ReceiveClose, ctx, [&rec] { rec.Finish(); });

    ArrangementChain& arr = ArrangementChain::instance();
    QObject::connect(v, &V::RecMultiStatus, ctx, [&arr](const QString& text) { arr.Heard(text); });
    QObject::connect(v, &V::RecMultiInstrReq, ctx, [&arr](int n) { arr.InstrReq(n); });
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
