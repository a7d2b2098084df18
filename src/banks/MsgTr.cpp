/*
 * Shows a small status window while queued MIDI writes leave for the synth. TransferProgress turns
 * the count of bytes still waiting in the output queue into the program whose write is leaving,
 * with no widgets involved. MsgTr polls that count every 40 ms, rewrites its label and closes
 * itself once nothing waits. The count comes from the Waiting hook when it is set, otherwise from
 * the session's output port, otherwise it is taken as 0.
 */
#include "banks/MsgTr.h"

#include <QLabel>
#include <algorithm>

#include "midi/port/MidiSession.h"

// ends_ holds the cumulative end offset of each write. Example: waitingBefore 100 and sizes {50,
// 30} give ends {150, 180}. A missing size counts as 0, because value() returns 0 past the list's
// end.
void TransferProgress::start(const QList<int>& programs, const QList<qint64>& sizes, qint64 waitingBefore)
{
    programs_ = programs;
    begin_ = waitingBefore;
    ends_.clear();
    qint64 end = waitingBefore;
    for (int i = 0; i < programs.size(); ++i)
        ends_ << (end += sizes.value(i));
}

// Example with ends {150, 180} and begin 100: waiting 90 gives gone 90, which is still before the
// first write. Waiting 60 gives gone 120 and names program 0, and waiting 20 gives gone 160 and
// names program 1.
QString TransferProgress::text(qint64 waiting) const
{
    if (ends_.isEmpty())
        return QStringLiteral("Transmitting...");
    // Bytes gone of everything queued up to the last write; the write they stand in leaves.
    const qint64 gone = ends_.last() - std::clamp<qint64>(waiting, 0, ends_.last());
    if (gone < begin_)
        return QStringLiteral("Transmitting...");
    for (int i = 0; i < ends_.size(); ++i)
        if (gone < ends_[i])
            return QStringLiteral("Transmitting... %1").arg(programs_[i]);
    // Reached only when gone equals the last end, that is when the clamped waiting count is 0.
    return QStringLiteral("Transmitting... %1").arg(programs_.last());
}

// A negative count also counts as finished.
bool TransferProgress::done(qint64 waiting) const { return waiting <= 0; }

MsgTr::MsgTr(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("-"));
    resize(265, 64);
    setMinimumSize(64, 64);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window is deleted after poll() closes it, so the pointer Follow returns goes stale once
    // the transfer has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(42, 14, 196, 20);
    stat_->setAlignment(Qt::AlignCenter);
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, &MsgTr::poll);
}

MsgTr* MsgTr::Follow(const QList<int>& programs, const QList<qint64>& sizes, qint64 waitingBefore, QWidget* parent)
{
    auto* w = new MsgTr(parent);
    w->progress_.start(programs, sizes, waitingBefore);
    w->stat_->setText(QStringLiteral("Transmitting..."));
    w->show();
    w->timer_.start();
    // Polling at once lets an already empty queue close the window before the first tick.
    w->poll();
    return w;
}

void MsgTr::poll()
{
    qint64 waiting = 0;
    if (Waiting)
        waiting = Waiting();
    else if (MidiSession::outport)
        waiting = MidiSession::outport->pendingBytes();
    if (progress_.done(waiting)) {
        timer_.stop();
        close();
        return;
    }
    stat_->setText(progress_.text(waiting));
}
