/*
 * Sends banks of sounds, drum maps or multis to the synth one item at a time. The send_ timer
 * spaces the items by the slider interval. LeaveWatch waits for each item to leave the output
 * queue before itemLeft moves on. An all-data transmit (kind 11) chains banks through the pause_
 * timer, with INCR choosing the next bank. The state, status text, progress and stop caption are
 * shared with the window through changed(). Close and closeRequested end a run.
 */
#include "midi/TransmitChain.h"

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/TransferTexts.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

TransmitChain& TransmitChain::instance()
{
    static TransmitChain chain;
    return chain;
}

// An item the closing output threw away did not go: the transmit stops and counts it out.
TransmitChain::TransmitChain() : watch_([this] { itemLeft(); }, [this] { notSent(); })
{
    // Precise single-shot timing keeps item spacing close to the slider interval; each start()
    // passes its own delay.
    send_.setSingleShot(true);
    send_.setTimerType(Qt::PreciseTimer);
    send_.setInterval(1);
    pause_.setSingleShot(true);
    connect(&send_, &QTimer::timeout, this, [this] { SendTm_Action(); });
    connect(&pause_, &QTimer::timeout, this, [this] { BankTM_Action(); });
}

void TransmitChain::ShowMe(int kind)
{
    Close();
    Receive_TYPE = kind;
    // Resets the bank, program, bank type and all-data step, so a new window never resumes an
    // earlier run.
    BNKi = PRGi = TRNTYPE = INCR = 0;
    status_ = QStringLiteral("---");
    stopCaption_ = QStringLiteral("Stop");
    progress_ = 0;
    maximum_ = 100;
    emit changed();
}

void TransmitChain::StartCom_Action()
{
    INCR = 0;
    processed_ = 0;
    skipped_ = 0;
    // All data: multi bank A, sound banks A-C, drum-map bank D, and on the Q sound bank X
    // and multi bank X.
    runItems_ = Receive_TYPE == 11 ? 4 * Programs + DrumPrograms + (Q_Synth == ModelMicroQ ? 0 : 2 * Programs)
                                   : (Receive_TYPE == 5 || Receive_TYPE == 6 ? DrumPrograms : Programs);
    StartCom_Click(Receive_TYPE);
}

void TransmitChain::StartCom_Click(int kind)
{
    send_.stop();
    pause_.stop();
    watch_.cancel();
    stopCaption_ = QStringLiteral("Stop");
    PRGi = 0;
    progress_ = 0;
    // Kinds 7 and 11 both begin with multi bank A. Kinds 1 to 6 map to store row kind-1, so drum
    // kind 5 uses row 4.
    if (kind == 7 || kind == 11) {
        BNKi = 0;
        TRNTYPE = 7;
    } else if (kind == 8) {
        BNKi = 1;
        TRNTYPE = 8;
    } else if (kind >= 1 && kind <= 6) {
        BNKi = kind - 1;
        TRNTYPE = kind;
    } else {
        // An unknown kind leaves the chain idle and only refreshes the window.
        emit changed();
        return;
    }
    maximum_ = items();
    state_ = State::Sending;
    // The first item is sent after interval*10+1 ms: slider 12 gives 121 ms, and slider 0 gives 1
    // ms.
    send_.start(interval_ * 10 + 1);
    emit changed();
}

// Sends item PRGi of the bank: Refused for an item that cannot be sent (wrong kind for its
// bank, damaged image), NoOutput when nothing could go out.
A_____Aq::Sent TransmitChain::sendItem()
{
    const int b = int(BNKi), p = int(PRGi);
    if (TRNTYPE >= 1 && TRNTYPE <= 4) {
        status_ = TransferTexts::Sending("Sound", Q_Midi::SoundFormat(b, p));
        // Sound banks index Q_SND by row b directly.
        return A_____Aq::Send_Wrt_Snd(Q_SND[b][p], b, p, false);
    }
    if (TRNTYPE == 5 || TRNTYPE == 6) {
        status_ = TransferTexts::Sending("Drum Map", Q_Midi::SoundFormat(b, p));
        // Drum maps are kept in the same Q_SND rows, but the sender takes a bank counted from
        // DrumRowFirst.
        return A_____Aq::Send_Wrt_Drm(Q_SND[b][p], b - DrumRowFirst, p, false);
    }
    const mQ_MLT& record = Q_MLT[b][p];
    status_ = TransferTexts::Sending("Multi", QString::number(p + 1).rightJustified(3, QLatin1Char('0'))
                                                  + QStringLiteral("  ") + QString::fromLatin1(record.Name()));
    return A_____Aq::Send_Wrt_Mlt(record, b, p, false);
}

void TransmitChain::SendTm_Action()
{
    // Guards against a tick that arrives after a stop or pause, or before a valid bank type is
    // set.
    if (state_ != State::Sending || TRNTYPE < 1 || TRNTYPE > 8)
        return;
    if (PRGi >= items()) {
        bankDone();
        return;
    }
    A_____Aq::Sent result = A_____Aq::Sent::Yes;
    watch_.send([this, &result] {
        result = sendItem();
        // A refused item counts as skipped; since nothing was queued, the watch then reports it
        // left at once and the chain moves on.
        if (result == A_____Aq::Sent::Refused)
            ++skipped_;
        else if (result == A_____Aq::Sent::NoOutput)
            watch_.cancel(); // the item did not go: it is not counted
    });
    if (result == A_____Aq::Sent::NoOutput)
        notSent();
}

void TransmitChain::notSent()
{
    send_.stop();
    pause_.stop();
    watch_.cancel();
    state_ = State::Stopped;
    // Reports only the items that really went, processed minus skipped, against the whole run's
    // total.
    status_ = A_____Aq::NotSentText(processed_ - skipped_, runItems_);
    stopCaption_ = QStringLiteral("Cancel");
    emit changed();
}

void TransmitChain::itemLeft()
{
    // PRGi advances even after a stop: the item was already in the queue and did leave, so the
    // progress counts it.
    ++PRGi;
    ++processed_;
    progress_ = int(PRGi);
    emit changed();
    if (state_ != State::Sending)
        return;
    if (PRGi < items())
        send_.start(interval_ * 10);
    else
        bankDone();
}

void TransmitChain::bankDone()
{
    send_.stop();
    // An all-data run waits AllDataPauseMs between banks so the synth can finish storing.
    if (Receive_TYPE == 11) {
        status_ = TransferTexts::Waiting();
        state_ = State::Pausing;
        pause_.start(AllDataPauseMs);
        emit changed();
    } else {
        finish();
    }
}

void TransmitChain::BankTM_Action()
{
    if (Receive_TYPE != 11 || state_ != State::Pausing)
        return;
    // INCR is reset only in StartCom_Action, so it keeps stepping through the bank order across
    // StartCom_Click calls.
    const qint64 step = INCR++;
    switch (step) {
    case 0: StartCom_Click(1); break;
    case 1: StartCom_Click(2); break;
    case 2: StartCom_Click(3); break;
    case 3: StartCom_Click(5); break;
    case 4:
        // On the microQ the sequence ends after drum bank D, because sound bank X and multi bank X
        // do not exist there.
        if (Q_Synth == ModelMicroQ)
            finish();
        else
            StartCom_Click(4);
        break;
    case 5: StartCom_Click(8); break;
    default: finish(); break;
    }
}

void TransmitChain::finish()
{
    send_.stop();
    pause_.stop();
    state_ = State::Idle;
    // A run that skipped items stays open with the count shown; only a full run asks the window to
    // close.
    if (skipped_ > 0) {
        // Say so instead of closing as if everything went.
        status_ = TransferTexts::SentWithSkips(processed_ - skipped_, processed_, skipped_);
        stopCaption_ = QStringLiteral("Cancel");
        emit changed();
        return;
    }
    emit changed();
    emit closeRequested();
}

bool TransmitChain::StartCom1_Action()
{
    // The first press stops the run and turns the button into Cancel, returning false; a press on
    // Cancel returns true.
    if (stopCaption_ == QLatin1String("Stop")) {
        send_.stop();
        pause_.stop();
        watch_.cancel();
        // An idle chain stays Idle, so a finished run is not marked Stopped.
        if (state_ != State::Idle)
            state_ = State::Stopped;
        stopCaption_ = QStringLiteral("Cancel");
        emit changed();
        return false;
    }
    return true;
}

void TransmitChain::Close()
{
    send_.stop();
    pause_.stop();
    watch_.cancel();
    state_ = State::Idle;
    Receive_ON = false;
    Receive_TYPE = 0;
}

int TransmitChain::Form_Activate()
{
    // A stored interval below 1 falls back to 30, which means 300 ms.
    if (TimeIntTS < 1)
        TimeIntTS = 30;
    if (TimeIntTM < 1)
        TimeIntTM = 30;
    const int kind = Receive_TYPE;
    if ((kind >= 1 && kind <= 6) || kind == 11)
        return TimeIntTS;
    if (kind == 7 || kind == 8)
        return TimeIntTM;
    // -1 means the kind has no interval slider.
    return -1;
}

void TransmitChain::HScroll1_Change(int slider)
{
    const int kind = Receive_TYPE;
    int v = 0;
    if ((kind >= 1 && kind <= 6) || kind == 11) {
        TimeIntTS = slider;
        v = slider;
    } else if (kind == 7 || kind == 8) {
        TimeIntTM = slider;
        v = slider;
    }
    // For an unknown kind nothing is stored and the interval becomes 0.
    interval_ = v;
    // The slider counts in steps of 10 ms: 12 reads "120 mS".
    intervalText_ = TransferTexts::Interval(v * 10);
}
