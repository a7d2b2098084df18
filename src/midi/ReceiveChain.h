#pragma once
// The state of a bank receive: a request chain driven by the bank-dump receive handlers
// and two timers. The receive dialog shows it and passes its buttons and slider on.
//
// One request is pending at a time. Only the dump answering it (kind, bank, program)
// moves the chain on; any other dump, a late answer to an earlier try among them, is
// stored as always and ignored here. A request left unanswered for Transfers::TimeoutMs
// after it went out is sent again, Transfers::Tries times in all, the status saying so;
// then the chain ends with a status that names the missing item. A request that cannot go
// out (no MIDI output), or that the closing output threw away, stops it at once, saying how
// many items arrived. Answers still owed when the chain ends are late answers
// (LateAnswers): the dispatcher only stores them.
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "midi/LateAnswers.h"
#include "midi/Transfers.h"

class ReceiveChain : public QObject {
    Q_OBJECT
public:
    static ReceiveChain& instance();

    // What the dialog shows.
    const QString& Status() const { return status_; }
    int Progress() const { return progress_; }
    int Maximum() const { return maximum_; }
    // From "Start" until the bank or sequence is in, cancelled or timed out.
    bool Running() const { return running_; }

    // The dialog's side.
    void Opened(); // a fresh dialog: empty status, empty bar
    void StartCom_Click();
    void Close(); // the dialog closed, however
    // The slider's setting for the current kind, -1 when the kind has none.
    int SliderSetting() const;
    void HScroll1_Change(int slider);
    const QString& IntervalText() const { return intervalText_; }
    int Period() const { return timer_.interval(); }

    // The receive handlers' side.
    bool Answer(int kind, int location, int program);
    // A bank dump that came while no receive runs: true when it answers a request of the
    // receive that has just ended (it is then only stored).
    bool LateAnswer(int kind, int location, int program);
    void ClearLateAnswers(); // tests, reset
    void Fire_Req(int kind, int location, int program);
    void SetMaximum(int maximum);
    void SetProgress(int value);
    void SetStatus(const QString& text);
    void Finish(); // the bank or sequence is complete
    // The request timer ran out: send the stored request.
    void Timer1_Action();

    // The stored request the timer sends next (FireReq, FireHH, FireLL).
    int FireReq = 0;
    int FireHH = 0;
    int FireLL = 0;

signals:
    void changed();
    void closeRequested();

private:
    ReceiveChain();
    struct Request {
        int kind;
        int location;
        int program;
    };
    void send(Request r); // a new request: its first try
    void ask(Request r);  // one try of the pending request
    void timedOut();
    void dropped();
    void stopped(Request r); // no MIDI output
    void end();              // the chain stops, whatever the reason
    // Items of the receive that arrived before request r, and all it fetches.
    int receivedBefore(Request r) const;
    static int totalItems(int kind);
    void stopTimers();

    QTimer timer_;           // Timer1: the next request, one interval after a dump
    RequestTimeout timeout_; // the pending request's time-out
    LeaveWatch watch_;
    LateAnswers late_;
    std::optional<Request> pending_;
    int tries_ = 0; // of the pending request
    int kind_ = 0;  // Receive_TYPE of the running receive
    QString status_;
    QString intervalText_;
    int progress_ = 0;
    int maximum_ = 100;
    bool running_ = false;
};
