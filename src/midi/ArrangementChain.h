#pragma once
// The state of a multi arrangement transfer. Receive: the multi edit buffer, then the
// sound of each of the sixteen instruments, each request sent when the dispatcher reports
// the answer to the one before; a request left unanswered is sent again, Transfers::Tries
// times in all, before the chain gives up. After the sixteenth sound it asks for the
// drum-map edit buffer and closes at once: the answer, when it comes, is stored as an
// ordinary drum-map edit-buffer dump, and a synth that doesn't answer it costs nothing.
// With no MIDI output the receive stops, saying how much of the multi and its sixteen
// sounds arrived.
// Send: the multi, the sixteen sounds and the drum map to the synth's edit buffers, one
// per 200 ms tick; it stops and says so when the MIDI output takes nothing. The "Receive
// Multi" window shows it.
#include <QObject>
#include <QString>
#include <QTimer>

#include "midi/Transfers.h"

class ArrangementChain : public QObject {
    Q_OBJECT
public:
    static ArrangementChain& instance();
    static constexpr int TickMs = 200;

    const QString& Status() const { return status_; }
    bool Receiving() const { return receiving_; }
    bool Sending() const { return timer_.isActive(); }
    bool Running() const { return Receiving() || Sending(); }

    // Receive.
    void StartSend();
    void InstrReq(int n);
    void Heard(const QString& text); // the dispatcher's text for the dump it reports next

    // Send: the message for an arrangement that is not complete, empty when it is.
    static QString Missing();
    void SendArrBuffer(); // starts the timer; the caller checked Missing()
    void SendBuffers(int step);

    void Close(); // the window closed, however

    qint64 TimerTag = 0;
    bool WriteON = false;
    qint64 LastOne = 0;

signals:
    void changed();
    void closeRequested();

private:
    ArrangementChain();
    void Timer1_Action();
    void request(int kind, int location, int program); // a new request: its first try
    void ask();                                         // one try of the pending request
    void timedOut();
    void dropped();
    void receiveStopped(); // no MIDI output
    int endReceive();      // the receive stops; returns the items that arrived before it
    void notSent(int sent, int total);
    void setStatus(const QString& text);

    QTimer timer_;           // Timer1: the send's ticks
    RequestTimeout timeout_; // the pending request's time-out
    LeaveWatch watch_;
    QString status_;
    QString heard_;
    bool receiving_ = false;
    // The InstrReq number that answers the pending request: also the number of items (the
    // multi, then the sounds) that arrived before it.
    int expected_ = -1;
    int pendingKind_ = 0, pendingLocation_ = 0, pendingProgram_ = 0;
    int tries_ = 0;
    int sent_ = 0;   // messages of the send that went out
    int toSend_ = 0; // messages the send puts out
};
