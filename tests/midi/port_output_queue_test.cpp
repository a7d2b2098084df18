#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "midi/port/OutputQueue.h"

using MidiPort::OutputQueue;

namespace {

struct Sent {
    QByteArray message;
    qint64 atMs;
};

QByteArray Dump(char fill, int size = 400)
{
    QByteArray m(size, fill);
    m[0] = char(0xF0);
    m[size - 1] = char(0xF7);
    return m;
}

// Runs the event loop until the queue is empty.
void RunUntilEmpty(OutputQueue& queue, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (queue.pending() > 0 && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

TEST(OutputQueue, ReleasesNoFasterThanTheRate)
{
    QElapsedTimer clock;
    QList<Sent> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append({m, clock.elapsed()}); }, 20000);
    clock.start();
    for (char c = 1; c <= 5; ++c)
        queue.push(Dump(c)); // 400 bytes at 20,000 bytes/s: 20 ms each
    ASSERT_EQ(sent.size(), 1) << "the first message goes out at once";
    RunUntilEmpty(queue);
    ASSERT_EQ(sent.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sent[i].message, Dump(char(i + 1))) << "order kept";
        EXPECT_GE(sent[i].atMs, i * 20 - 1) << "message " << i << " left too early";
    }
}

TEST(OutputQueue, NotesOvertakeQueuedDumpsButProgramChangesKeepTheirPlace)
{
    QList<QByteArray> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append(m); }, 40000);
    const QByteArray noteOn = QByteArray::fromHex("903C40");
    const QByteArray noteOff = QByteArray::fromHex("803C00");
    const QByteArray bankSelect = QByteArray::fromHex("B00001");
    const QByteArray program = QByteArray::fromHex("C005");
    queue.push(Dump(1));
    queue.push(Dump(2));
    queue.push(bankSelect);
    queue.push(program);
    queue.push(Dump(3));
    queue.push(noteOn);
    queue.push(noteOff);
    RunUntilEmpty(queue);
    EXPECT_EQ(sent, (QList<QByteArray>{Dump(1), noteOn, noteOff, Dump(2), bankSelect, program, Dump(3)}));
}

TEST(OutputQueue, UnpacedSendsAtOnceAndDrainSendsTheRest)
{
    QList<QByteArray> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append(m); }, 0);
    for (char c = 1; c <= 3; ++c)
        queue.push(Dump(c));
    EXPECT_EQ(sent.size(), 3);

    queue.setRate(100000);
    for (char c = 4; c <= 8; ++c)
        queue.push(Dump(c));
    EXPECT_TRUE(queue.drain(1000));
    EXPECT_EQ(sent.size(), 8);

    // A drain that runs out of time leaves the rest, and says so.
    queue.setRate(400); // one dump a second
    queue.push(Dump(9));
    queue.push(Dump(10));
    EXPECT_FALSE(queue.drain(50));
    EXPECT_EQ(queue.pending(), 1);
}

} // namespace
