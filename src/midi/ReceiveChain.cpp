/*
 * Drives a bank receive as a chain of single requests. StartCom_Click picks the first request from
 * Receive_TYPE, and send and ask put it out through watch_. Answer clears it when the matching
 * dump arrives, and the handlers' Fire_Req then lets Timer1_Action send the next request one
 * interval later. timeout_ retries the pending request, and end stops every timer and hands the
 * answers still owed to late_. Status, progress and maximum reach the dialog through changed().
 */
#include "midi/ReceiveChain.h"

#include "midi/TransferTexts.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

ReceiveChain& ReceiveChain::instance()
{
    // A function-local static, created on the first call and shared by the dialog and the receive
    // handlers.
    static ReceiveChain chain;
    return chain;
}

ReceiveChain::ReceiveChain()
    : timeout_([this] { timedOut(); }),
      watch_(
          [this] {
              // The first watch callback starts the time-out, but only while a request is pending
              // and the chain runs. The second callback handles a request that the closing output
              // dropped.
              if (pending_ && running_)
                  timeout_.start();
          },
          [this] { dropped(); })
{
    timer_.setSingleShot(true);
    timer_.setInterval(500);
    // The timer is single-shot at 500 ms until HScroll1_Change sets the slider's interval.
    connect(&timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

void ReceiveChain::stopTimers()
{
    timer_.stop();
    timeout_.stop();
    watch_.cancel();
    pending_.reset();
}

void ReceiveChain::Opened()
{
    status_.clear();
    progress_ = 0;
    maximum_ = 100;
    emit changed();
}

void ReceiveChain::StartCom_Click()
{
    // Clearing the earlier receive's timers and pending request first keeps a stale time-out from
    // acting on this receive.
    stopTimers();
    status_ = TransferTexts::CheckingMidi();
    Receive_ON = true;
    const int kind = Receive_TYPE;
    Request first{};
    // A request is {kind, location, program}. Kinds 1-4 ask for sound bank kind-1, kinds 5 and 6
    // use request kind 2, kinds 7 and 8 use request kind 1, and kind 11 starts at sound bank 0.
    // For example, kind 6 gives {2,1,0}.
    if (kind >= 1 && kind <= 4) {
        maximum_ = Programs;
        status_ = TransferTexts::Requesting(QStringLiteral("Sound Bank ") + BankSName[kind - 1]);
        first = {0, kind - 1, 0};
    } else if (kind == 5 || kind == 6) {
        maximum_ = DrumPrograms;
        status_ = TransferTexts::Requesting(kind == 5 ? QStringLiteral("Drum Bank D") : QStringLiteral("Drum Bank X"));
        first = {2, kind - 5, 0};
    } else if (kind == 7 || kind == 8) {
        maximum_ = Programs;
        status_ = TransferTexts::Requesting(QStringLiteral("Multi Bank "));
        first = {1, kind - 7, 0};
    } else if (kind == 11) {
        maximum_ = Programs;
        status_ = TransferTexts::Requesting(QStringLiteral("All Sound Banks "));
        first = {0, 0, 0};
    } else {
        // No transfer to start: leave nothing switched on that would stall a later one.
        running_ = false;
        Receive_ON = false;
        emit changed();
        return;
    }
    progress_ = 0;
    running_ = true;
    kind_ = kind;
    late_.begin();
    emit changed();
    send(first);
}

void ReceiveChain::send(Request r)
{
    tries_ = 1;
    ask(r);
}

void ReceiveChain::ask(Request r)
{
    pending_ = r;
    timeout_.stop();
    bool went = true;
    // went is read as soon as watch_.send returns. If the lambda has not run by then, went stays
    // true and the request counts as asked.
    watch_.send([this, r, &went] {
        went = qmidi::Dump_reqest(r.kind, r.location, r.program);
        if (!went)
            watch_.cancel();
    });
    if (!went)
        stopped(r);
    else
        late_.asked(r.kind, r.location, r.program);
}

void ReceiveChain::dropped()
{
    // The output closed with the request still queued. Switching ports closes one output
    // and opens the next in the same step: ask again once that is over, which stops the
    // receive if no output came back.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The check is repeated because the chain may have ended or been answered before the
            // queued call runs.
            if (pending_ && running_)
                ask(*pending_);
        },
        Qt::QueuedConnection);
}

bool ReceiveChain::Answer(int kind, int location, int program)
{
    // Every dump seen while running is reported to late_, matching or not, so it can tell which
    // answers are still owed.
    if (running_)
        late_.arrived(kind, location, program);
    if (!running_ || !pending_ || pending_->kind != kind || pending_->location != location
        || pending_->program != program)
        return false;
    // With pending_ cleared, a time-out that fires later does nothing.
    pending_.reset();
    timeout_.stop();
    watch_.cancel();
    return true;
}

bool ReceiveChain::LateAnswer(int kind, int location, int program)
{
    return !running_ && late_.arrived(kind, location, program);
}

void ReceiveChain::ClearLateAnswers()
{
    late_.clear();
}

void ReceiveChain::Fire_Req(int kind, int location, int program)
{
    FireReq = kind;
    FireHH = location;
    FireLL = program;
    // A second Fire_Req before the timer fires overwrites the stored request and restarts the
    // interval.
    timer_.start();
}

void ReceiveChain::Timer1_Action()
{
    timer_.stop();
    // If the receive ended during the interval, nothing is sent.
    if (running_)
        send({FireReq, FireHH, FireLL});
}

void ReceiveChain::SetMaximum(int maximum)
{
    maximum_ = maximum;
    emit changed();
}

void ReceiveChain::SetProgress(int value)
{
    progress_ = value;
    emit changed();
}

void ReceiveChain::SetStatus(const QString& text)
{
    status_ = text;
    emit changed();
}

void ReceiveChain::end()
{
    stopTimers();
    running_ = false;
    Receive_ON = false;
    late_.ended();
}

void ReceiveChain::Finish()
{
    end();
    emit changed();
    emit closeRequested();
}

void ReceiveChain::timedOut()
{
    if (!pending_ || !running_)
        return;
    const Request r = *pending_;
    // tries_ starts at 1 in send, so Tries counts every attempt. If Tries were 3, two more asks
    // would follow the first.
    if (tries_ < Transfers::Tries) {
        ++tries_;
        status_ = TransferTexts::AskingAgain(TransferTexts::ItemName(r.kind, r.location, r.program), tries_);
        emit changed();
        ask(r);
        return;
    }
    end();
    const int items = r.kind == 2 ? DrumPrograms : Programs;
    status_ = TransferTexts::NoAnswer(TransferTexts::ItemName(r.kind, r.location, r.program), r.program, items);
    emit changed();
}

void ReceiveChain::stopped(Request r)
{
    end();
    status_ = TransferTexts::ReceiveStopped(receivedBefore(r), totalItems(kind_));
    emit changed();
}

int ReceiveChain::totalItems(int kind)
{
    if (kind == 5 || kind == 6)
        return DrumPrograms;
    if (kind == 11) // Receive All Data: A, B, C, X on the Q; A, B, C and drum bank D on the microQ
        return Q_Synth == ModelMicroQ ? 3 * Programs + DrumPrograms : 4 * Programs;
    return Programs;
}

int ReceiveChain::receivedBefore(Request r) const
{
    if (kind_ != 11)
        return r.program;
    // Worked example: under kind 11, request {0,2,5} counts 2*Programs+5 items, and a drum request
    // (kind 2) counts after the three sound banks.
    return (r.kind == 2 ? 3 : r.location) * Programs + r.program;
}

void ReceiveChain::Close()
{
    end();
    // With Receive_TYPE at 0, a later StartCom_Click takes the no-transfer branch unless the type
    // is set again.
    Receive_TYPE = 0;
}

int ReceiveChain::SliderSetting() const
{
    const int kind = Receive_TYPE;
    if ((kind >= 1 && kind <= 5) || kind == 11)
        return TimeIntS;
    if (kind == 7 || kind == 8)
        return TimeIntM;
    // Kinds 6 and 9-10 have no slider.
    return -1;
}

void ReceiveChain::HScroll1_Change(int slider)
{
    const int kind = Receive_TYPE;
    int v = 0;
    // For a kind without a slider, v stays 0 and the timer interval becomes 1 ms.
    if ((kind >= 1 && kind <= 5) || kind == 11) {
        TimeIntS = slider;
        v = slider;
    } else if (kind == 7 || kind == 8) {
        TimeIntM = slider;
        v = slider;
    }
    intervalText_ = TransferTexts::Interval(v * 10);
    // The slider counts 10 ms steps, and the +1 keeps the interval above zero. For example, slider
    // 20 gives 201 ms while the text shows 200.
    timer_.setInterval(v * 10 + 1);
}
