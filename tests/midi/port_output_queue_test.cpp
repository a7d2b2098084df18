#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <map>
#include <string>
#include <vector>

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

// Messages by a short name, so a table reads as what a musician would send.
QByteArray Msg(const std::string& name)
{
    static const std::map<std::string, QByteArray> named = {
        {"on", QByteArray::fromHex("903C40")},   {"off", QByteArray::fromHex("803C00")},
        {"on2", QByteArray::fromHex("903E40")},  {"off2", QByteArray::fromHex("803E00")},
        {"bank", QByteArray::fromHex("B00001")}, {"bank32", QByteArray::fromHex("B02002")},
        {"pc", QByteArray::fromHex("C005")},     {"cc", QByteArray::fromHex("B00740")},
        {"clock", QByteArray::fromHex("F8")},
    };
    if (name.size() == 2 && name[0] == 'd')
        return Dump(name[1]);
    return named.at(name);
}

struct OrderCase {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
};

class QueueOrder : public ::testing::TestWithParam<OrderCase> {};

// The queue is paced, and every message is pushed while the first one is still on the wire.
TEST_P(QueueOrder, WireOrder)
{
    const OrderCase& c = GetParam();
    QList<QByteArray> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append(m); }, 40000);
    for (const std::string& name : c.in)
        queue.push(Msg(name));
    RunUntilEmpty(queue);
    QList<QByteArray> expected;
    for (const std::string& name : c.out)
        expected.append(Msg(name));
    EXPECT_EQ(sent, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, QueueOrder,
    ::testing::Values(
        OrderCase{"notes overtake queued dumps", {"d1", "d2", "on", "off"}, {"d1", "on", "off", "d2"}},
        OrderCase{"a note after a pick plays the new sound", {"d1", "bank", "pc", "on", "off"}, {"d1", "bank", "pc", "on", "off"}},
        OrderCase{"a pick keeps its place after dumps; a later note waits for it",
                  {"d1", "d2", "bank", "pc", "d3", "on", "off"}, {"d1", "d2", "bank", "pc", "on", "off", "d3"}},
        OrderCase{"a note before the pick still overtakes the dumps",
                  {"d1", "d2", "on", "bank", "pc", "off"}, {"d1", "on", "d2", "bank", "pc", "off"}},
        OrderCase{"both bank selects and the program change in call order",
                  {"bank", "cc", "bank32", "pc", "on"}, {"bank", "cc", "bank32", "pc", "on"}},
        OrderCase{"a controller is not carried to before a program change",
                  {"d1", "cc", "pc", "cc"}, {"d1", "cc", "pc", "cc"}},
        OrderCase{"notes keep their order", {"on", "on2", "off", "off2"}, {"on", "on2", "off", "off2"}}));

TEST(OutputQueue, AThruFloodStaysBoundedAndEveryNoteOffLeaves)
{
    // Controllers and clock relayed far faster than the wire, notes played through them:
    // the queue keeps the newest controller value, never a backlog, and loses no note.
    QList<QByteArray> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append(m); }, MidiPort::WireRate);
    int notesOn = 0;
    qsizetype most = 0;
    for (int i = 0; i < 20000; ++i) {
        queue.push(QByteArray::fromHex("B001") + char(i % 128));                // mod wheel
        queue.push(QByteArray::fromHex("B1") + char(1 + i % 30) + char(i % 128)); // many controllers
        queue.push(QByteArray::fromHex("E0") + char(i % 128) + char(64));        // pitch bend
        queue.push(QByteArray::fromHex("F8"));
        if (i % 500 == 0) {
            queue.push(QByteArray::fromHex("90") + char(40 + i / 500) + char(100));
            queue.push(QByteArray::fromHex("80") + char(40 + i / 500) + char(0));
            ++notesOn;
        }
        most = std::max(most, queue.pending());
    }
    EXPECT_LE(most, OutputQueue::ShortBound + notesOn) << "only note-offs go beyond the bound";
    EXPECT_GT(queue.dropped(), 0);
    queue.setRate(0);
    int offs = 0;
    for (const QByteArray& m : sent)
        offs += quint8(m[0]) == 0x80;
    EXPECT_EQ(offs, notesOn) << "every note-off left";
    // The last value of each controller is the one the synth ends with.
    QByteArray lastMod;
    for (const QByteArray& m : sent)
        if (m.size() == 3 && quint8(m[0]) == 0xB0 && m[1] == 1)
            lastMod = m;
    EXPECT_EQ(lastMod, QByteArray::fromHex("B001") + char(19999 % 128));
}

TEST(OutputQueue, ARepeatedControllerIsNotMergedAcrossANote)
{
    // The sustain pedal's release after a note must stay after it.
    QList<QByteArray> sent;
    OutputQueue queue([&](const QByteArray& m) { sent.append(m); }, 40000);
    const QByteArray down = QByteArray::fromHex("B0407F"), up = QByteArray::fromHex("B04000");
    queue.push(Msg("d1"));
    queue.push(down);
    queue.push(Msg("on"));
    queue.push(up);
    queue.push(QByteArray::fromHex("B0407F"));
    RunUntilEmpty(queue);
    EXPECT_EQ(sent, (QList<QByteArray>{Msg("d1"), down, Msg("on"), QByteArray::fromHex("B0407F")}))
        << "the two pedal values after the note merge into the newer one";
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
