#pragma once
// The state of a bank transmit: one memory write per step, each sent only once the one
// before has left the output queue and the interval after it has run, so the queue never
// holds more than one item and slider 0 means back to back at the wire rate. "Transmit
// All Data" chains its banks with a pause between them. The transmit dialog shows it and
// passes its buttons and slider on. When the MIDI output takes nothing it stops and
// says so, counting only the items that went.
#include <QObject>
#include <QString>
#include <QTimer>

#include "midi/A_____Aq_Transfer.h"
#include "midi/Transfers.h"

class TransmitChain : public QObject {
    Q_OBJECT
public:
    static TransmitChain& instance();

    // The pause between the banks of all data.
    static inline int AllDataPauseMs = 5000;

    enum class State { Idle, Sending, Pausing, Stopped };
    State state() const { return state_; }
    bool Running() const { return state_ == State::Sending || state_ == State::Pausing; }

    // What the dialog shows.
    const QString& Status() const { return status_; }
    const QString& StopCaption() const { return stopCaption_; }
    int Progress() const { return progress_; }
    int Maximum() const { return maximum_; }
    const QString& IntervalText() const { return intervalText_; }
    int Skipped() const { return skipped_; }

    // The dialog's side.
    void ShowMe(int kind); // a fresh dialog for the kind
    void StartCom_Action();
    void StartCom_Click(int kind);
    // "Stop" stops everything and turns into "Cancel"; true when the press was a Cancel
    // and the dialog is to close.
    bool StartCom1_Action();
    void Close();
    // Activation: the settings below 1 become 30; the slider's setting for the kind, or
    // -1 when the kind has none.
    int Form_Activate();
    void HScroll1_Change(int slider);

    qint64 BNKi = 0;
    qint64 PRGi = 0;
    qint64 TRNTYPE = 0;
    qint64 INCR = 0;

signals:
    void changed();
    void closeRequested();

private:
    TransmitChain();
    int items() const { return TRNTYPE == 5 || TRNTYPE == 6 ? 20 : 100; }
    void SendTm_Action();
    void BankTM_Action();
    void itemLeft();
    void bankDone();
    void finish();
    void notSent(); // the output took nothing: stop, say so, stay open
    A_____Aq::Sent sendItem();

    QTimer send_;  // SendTm: the next item
    QTimer pause_; // BankTM: the pause of all data
    LeaveWatch watch_;
    State state_ = State::Idle;
    QString status_ = QStringLiteral("---");
    QString stopCaption_ = QStringLiteral("Stop");
    QString intervalText_;
    int interval_ = 0; // slider units of 10 ms
    int progress_ = 0;
    int maximum_ = 100;
    int processed_ = 0;
    int skipped_ = 0;
    int runItems_ = 0; // items of the whole run (all data: every bank)
};
