#pragma once
// The transfer status window: "Transmitting..." while several sounds leave for the synth,
// then the number of the program leaving, closed after the last one has left.
#include <QDialog>
#include <QList>
#include <QTimer>
#include <functional>

class QLabel;

// Which of the queued writes is leaving, from the bytes still waiting (no widgets).
class TransferProgress {
public:
    // The programs written in order, each with its message size; `waitingBefore` the bytes
    // that were queued ahead of them.
    void start(const QList<int>& programs, const QList<qint64>& sizes, qint64 waitingBefore);
    // The text for the bytes still queued, and whether the transfer has ended.
    QString text(qint64 waiting) const;
    bool done(qint64 waiting) const;

private:
    QList<int> programs_;
    qint64 begin_ = 0;
    QList<qint64> ends_; // cumulative end of each write, after what was queued before
};

class MsgTr : public QDialog {
    Q_OBJECT
public:
    explicit MsgTr(QWidget* parent = nullptr);
    QLabel* Stat() const { return stat_; }

    // Shows the window over `programs` just queued; closes itself when they have left.
    // `waiting` gives the bytes still queued (the output queue's by default).
    static MsgTr* Follow(const QList<int>& programs, const QList<qint64>& sizes, qint64 waitingBefore,
                         QWidget* parent = nullptr);
    static inline std::function<qint64()> Waiting;

private:
    void poll();

    QLabel* stat_ = nullptr;
    QTimer timer_;
    TransferProgress progress_;
};
