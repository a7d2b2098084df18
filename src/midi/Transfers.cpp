/*
 * Connects the transfer chains to the protocol's hooks and signals, and maps editor action numbers
 * to transfer kinds. It also runs the request time-outs on either a real single-shot QTimer or a
 * manual clock that tests drive. Every RequestTimeout registers itself in one shared list, so
 * switching clocks or expiring everything can reach each time-out that is still alive. LeaveWatch
 * paces sending: it calls back once the output queue has emptied after a send, or reports a drop
 * when the output closes.
 */
#include "midi/Transfers.h"
#include "model/Listeners.h"

#include "midi/ArrangementChain.h"
#include "midi/port/Midi_Module.h"
#include "midi/ReceiveChain.h"
#include "midi/SysexViews.h"
#include "midi/TransmitChain.h"
#include "midi/port/OutputWatch.h"
#include "model/Public_Properties_Module.h"

#include <vector>

using namespace Public_Properties_Module;

namespace {
// Shared by every RequestTimeout: the constructor adds each one to live and the destructor removes
// it, so the list never holds a destroyed time-out.
struct TransferClockState {
    bool manual = false;
    std::vector<RequestTimeout*> live;
    static TransferClockState& get()
    {
        static TransferClockState s;
        return s;
    }
};
} // namespace

namespace Transfers {

void SetManualClock(bool manual)
{
    TransferClockState& c = TransferClockState::get();
    if (c.manual == manual)
        return;
    // A counting time-out starts again on the other clock.
    std::vector<RequestTimeout*> counting;
    // The counting ones are collected before anything is stopped, because stop() clears counting()
    // and would hide them.
    for (RequestTimeout* t : c.live)
        if (t->counting())
            counting.push_back(t);
    for (RequestTimeout* t : counting)
        t->stop();
    c.manual = manual;
    // Each restarted time-out starts again with the full TimeoutMs on the real clock, or waits for
    // ExpireTimeouts on the manual clock.
    for (RequestTimeout* t : counting)
        t->start();
}

bool ExpireTimeouts()
{
    // A handler may start another time-out (a retry): that one waits for the next call.
    std::vector<RequestTimeout*> due;
    // The list is copied first, because an expiry handler may start a retry time-out, and that one
    // must wait for the next call.
    for (RequestTimeout* t : TransferClockState::get().live)
        if (t->counting())
            due.push_back(t);
    bool reported = false;
    for (RequestTimeout* t : due) {
        // The flag is read before expire runs the handler, so a handler that changes reported does
        // not affect this call's result.
        reported = reported || t->reported();
        t->expire();
    }
    return reported;
}

int KindOfAction(qint64 n)
{
    // Worked cases: 130 and 131 give 7 and 8, 140 to 144 give 1 to 5, 150 and 151 give 7 and 8,
    // 160 to 164 give 1 to 5, and 170, 171, 180 and 181 give 5, 6, 5 and 6.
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
    // Receive actions are 130 to 145 and 180 to 181; the actions from 150 to 171 with a kind are
    // transmits.
    return KindOfAction(n) != 0 && (n < 150 || n >= 180);
}

bool KindExists(int kind)
{
    if (kind == 4 || kind == 6 || kind == 8)
        return Q_Synth != ModelMicroQ;
    // Kinds 9 and 10, and any kind outside 1 to 8 or 11, never exist.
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
    // The hooks capture the chain singletons by reference; those live until the program ends, so
    // the lambdas never outlive them.
    SysexViews::ReceiveAnswer = [&rec](int kind, int location, int program) {
        return rec.Answer(kind, location, program);
    };
    SysexViews::LateAnswer = [&rec](int kind, int location, int program) {
        return rec.LateAnswer(kind, location, program);
    };
    // Every connection below uses this context object, so the connections end when the context is
    // destroyed.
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
    ReceiveChain::instance().ClearLateAnswers();
    TransmitChain::instance().Close();
    ArrangementChain::instance().Close();
    SetManualClock(false);
}

} // namespace Transfers

RequestTimeout::RequestTimeout(std::function<void()> onTimeout, QObject* parent)
    : QObject(parent), onTimeout_(std::move(onTimeout))
{
    // Single-shot: each start() counts one period, and a retry needs a fresh start().
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { expire(); });
    // Registering here lets SetManualClock and ExpireTimeouts reach this time-out without its
    // owner's help.
    TransferClockState::get().live.push_back(this);
}

RequestTimeout::~RequestTimeout()
{
    std::erase(TransferClockState::get().live, this);
}

void RequestTimeout::start()
{
    counting_ = true;
    // On the manual clock the real timer is kept stopped, so only ExpireTimeouts or a direct
    // expire() can end the count.
    if (TransferClockState::get().manual)
        timer_.stop();
    else
        timer_.start(Transfers::TimeoutMs);
}

void RequestTimeout::stop()
{
    counting_ = false;
    timer_.stop();
}

void RequestTimeout::expire()
{
    // A stopped time-out ignores a late QTimer tick or an ExpireTimeouts call.
    if (!counting_)
        return;
    // It stops before the callback, so the callback can call start() for a retry and leave it
    // counting.
    stop();
    onTimeout_();
}

LeaveWatch::LeaveWatch(std::function<void()> onLeft, std::function<void()> onDropped, QObject* parent)
    : QObject(parent), onLeft_(std::move(onLeft)), onDropped_(std::move(onDropped))
{
    // Direct: the queue reports from inside its release; the callback only arms timers.
    MidiPort::OutputWatch* out = &MidiPort::OutputWatch::instance();
    connect(out, &MidiPort::OutputWatch::drained, this, [this] { check(); });
    connect(out, &MidiPort::OutputWatch::discarded, this, [this] { dropped(); });
}

void LeaveWatch::dropped()
{
    // A discard that arrives while nothing is waiting, for example after cancel(), does nothing.
    if (!waiting_)
        return;
    waiting_ = false;
    if (onDropped_)
        onDropped_();
    else
        onLeft_();
}

void LeaveWatch::send(const std::function<void()>& sender)
{
    // Waiting is set before sending, so a drain reported during sender() is caught by check().
    waiting_ = true;
    sender();
    // Covers the case where nothing was queued, or the queue drained before the signal connection
    // saw it: the callback then fires at once.
    check();
}

void LeaveWatch::check()
{
    // Fires only once per send, because waiting_ is cleared before onLeft_ runs.
    if (!waiting_ || Midi_Module::OutputPending() > 0)
        return;
    waiting_ = false;
    onLeft_();
}
