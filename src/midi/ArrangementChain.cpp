/*
 * Runs one multi arrangement transfer at a time through a single shared instance. A receive is a
 * chain of requests: request and ask send the pending dump request, the watch's callbacks start
 * timeout_ or call dropped, and InstrReq, fed by the dispatcher's reports, moves expected_ on to
 * the next item. A send is driven by timer_, whose ticks call SendBuffers with TimerTag as the
 * step, counting in sent_ what went out against toSend_. Close resets both sides and the global
 * flags they share with the dispatcher, and status changes made through setStatus emit changed for
 * the window.
 */
#include "midi/ArrangementChain.h"

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/TransferTexts.h"
#include "midi/qmidi.h"
#include "midi/port/OutputWatch.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

#include <algorithm>

using namespace Public_Properties_Module;

ArrangementChain& ArrangementChain::instance()
{
    static ArrangementChain chain;
    return chain;
}

ArrangementChain::ArrangementChain()
    : timeout_([this] { timedOut(); }),
      watch_(
          [this] {
              // The time-out is armed only while a request is pending; after Close or endReceive
              // expected_ is -1 and nothing restarts it.
              if (receiving_ && expected_ >= 0)
                  timeout_.start();
          },
          [this] { dropped(); }),
      status_(TransferTexts::NoConnection())
{
    timer_.setInterval(TickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    // On a slow link dumps wait in the output queue; closing the output throws them away.
    connect(&MidiPort::OutputWatch::instance(), &MidiPort::OutputWatch::discarded, this, [this](int messages) {
        // Only a running send is corrected: sent_ 10 with 3 messages discarded reports 7 of
        // toSend_, and never below 0.
        if (Sending())
            notSent(std::max(0, sent_ - messages), toSend_);
    });
}

void ArrangementChain::setStatus(const QString& text)
{
    status_ = text;
    emit changed();
}

void ArrangementChain::request(int kind, int location, int program)
{
    pendingKind_ = kind;
    pendingLocation_ = location;
    pendingProgram_ = program;
    // tries_ counts this first try; timedOut adds each further one.
    tries_ = 1;
    ask();
}

void ArrangementChain::ask()
{
    // A fresh try starts with no time-out running; the watch's first callback starts it again.
    timeout_.stop();
    bool went = true;
    watch_.send([this, &went] {
        went = qmidi::Dump_reqest(pendingKind_, pendingLocation_, pendingProgram_);
        if (!went)
            watch_.cancel();
    });
    // A request that did not go out ends the receive as stopped instead of waiting for a time-out.
    if (!went && receiving_)
        receiveStopped();
}

void ArrangementChain::dropped()
{
    // As the bank receive: the request never left; ask again once a port switch is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Rechecked when the queued call runs, since the receive may have ended or been closed
            // in between.
            if (receiving_ && expected_ >= 0)
                ask();
        },
        Qt::QueuedConnection);
}

int ArrangementChain::endReceive()
{
    // Read before the reset: expected_ is the number of items that arrived.
    const int received = expected_;
    receiving_ = false;
    expected_ = -1;
    Q_Declar::Rec_Multi_ON = false;
    return received;
}

void ArrangementChain::receiveStopped()
{
    setStatus(TransferTexts::ReceiveStopped(endReceive(), 1 + Instruments));
}

void ArrangementChain::StartSend()
{
    Q_Declar::Rec_Multi_ON = true;
    receiving_ = true;
    // The receive opens with the multi edit buffer (kind 1); the dispatcher reports its arrival as
    // InstrReq(0).
    expected_ = 0;
    request(1, Sysex::EditBuffer, 0);
}

void ArrangementChain::Heard(const QString& text)
{
    heard_ = text;
}

void ArrangementChain::InstrReq(int n)
{
    // Only the answer to the pending request moves the chain on.
    if (!receiving_ || n != expected_ || n > Instruments) {
        heard_.clear();
        return;
    }
    timeout_.stop();
    watch_.cancel();
    if (!heard_.isEmpty())
        setStatus(heard_);
    heard_.clear();
    Q_Declar::Rec_Multi_ON = true;
    if (n < Instruments) {
        // With n 0 (the multi in), this asks for instrument 0's sound and waits for InstrReq(1).
        expected_ = n + 1;
        request(0, Sysex::InstrumentBuffer, n);
        return;
    }
    // The arrangement is in. The drum map is asked for and not waited for: its answer is
    // stored as an ordinary edit-buffer dump (the drum editor shows it), and a synth that
    // doesn't answer the request loses nothing that arrived.
    Close();
    qmidi::Dump_reqest(2, Sysex::EditBuffer, n);
    emit closeRequested();
}

void ArrangementChain::timedOut()
{
    if (!receiving_ || expected_ < 0)
        return;
    // With Tries of 3, tries 1 to 3 go out and the fourth time-out gives up.
    if (tries_ < Transfers::Tries) {
        ++tries_;
        setStatus(TransferTexts::AskingAgain(TransferTexts::ArrangementItem(expected_), tries_));
        ask();
        return;
    }
    setStatus(TransferTexts::NoAnswerFromSynth(endReceive()));
}

QString ArrangementChain::Missing()
{
    // A line feed: the carriage return of NL shows no line break in a message box here.
    const QString head = QStringLiteral("Multi Arrangement not complete.\n");
    if (!Q_Declar::eQ_MLT.isValid())
        return head + QStringLiteral("Missing Multi Data.");
    // Checks run in order, so only the first missing item is named, numbered from 1.
    for (int i = 0; i < Instruments; ++i)
        if (!Q_Declar::eQ_SND[i].isValid())
            return head + QStringLiteral("Missing Instrument %1 Data.").arg(i + 1);
    return {};
}

void ArrangementChain::SendArrBuffer()
{
    using namespace Q_Declar;
    TimerTag = 0;
    sent_ = 0;
    // The multi always counts; the drum map only when it is valid and builds a message, and each
    // sound only when its message is not empty, so all sounds plus a drum map give 18.
    toSend_ = 1 + (Q_Midi::DrumBufferMessage(eQ_DRM).isEmpty() || !eQ_DRM.isValid() ? 0 : 1);
    for (int i = 0; i < Instruments; ++i)
        toSend_ += Q_Midi::SoundBufferMessage(eQ_SND[i], i).isEmpty() ? 0 : 1;
    timer_.start();
    emit changed();
}

void ArrangementChain::notSent(int sent, int total)
{
    timer_.stop();
    sent_ = sent;
    setStatus(A_____Aq::NotSentText(sent, total));
}

void ArrangementChain::Timer1_Action()
{
    if (!WriteON)
        SendBuffers(int(TimerTag));
    ++TimerTag;
}

void ArrangementChain::SendBuffers(int step)
{
    using namespace Q_Declar;
    A_____Aq::Sent result = A_____Aq::Sent::Refused;
    if (step == 0) {
        setStatus(TransferTexts::SendingMulti(eQ_MLT.Name()));
        result = A_____Aq::Send_Bfr_Mlt(eQ_MLT);
    } else if (step <= Instruments) {
        const mQ_SND& sound = eQ_SND[step - 1];
        setStatus(TransferTexts::SendingInstrument(step, sound.Name()));
        result = A_____Aq::Send_Bfr_Snd(sound, step - 1);
    } else if (step == Instruments + 1) {
        // An invalid drum map leaves the result Refused: it neither counts nor stops the send.
        if (eQ_DRM.isValid())
            result = A_____Aq::Send_Bfr_Drm(eQ_DRM);
    } else {
        // The step after the drum map ends the send and closes the window.
        timer_.stop();
        Close();
        emit closeRequested();
        return;
    }
    if (result == A_____Aq::Sent::Yes)
        ++sent_;
    else if (result == A_____Aq::Sent::NoOutput)
        notSent(sent_, toSend_); // the window stays open with what went
}

void ArrangementChain::Close()
{
    timer_.stop();
    timeout_.stop();
    watch_.cancel();
    receiving_ = false;
    expected_ = -1;
    heard_.clear();
    Q_Declar::Rec_Multi_ON = false;
    Q_Declar::Write_Multi_ON = false;
    TimerTag = 0;
    LastOne = 0;
    WriteON = false;
    // Set directly, so no changed is emitted here.
    status_ = TransferTexts::NoConnection();
}
