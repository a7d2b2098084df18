#pragma once
// The simulated synth as its own JACK client (the qforge_jack_peer program): it prints
// "READY", then "RX <size> <sha1>" for every message it receives, and answers as FakeSynth.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>

#include "midi/port/OutputQueue.h"

namespace jacktest {

#ifdef QFORGE_JACK_PEER
class Peer {
public:
    bool start(const QString& name)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(QFORGE_JACK_PEER), {name, QString::number(MidiPort::WireRate)});
        return waitForLines(1, 10000) && lines.first() == "READY";
    }
    bool waitForLines(int count, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (lines.size() < count && clock.elapsed() < timeoutMs) {
            process.waitForReadyRead(20);
            while (process.canReadLine())
                lines.append(process.readLine().trimmed());
            QCoreApplication::processEvents();
        }
        return lines.size() >= count;
    }
    ~Peer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
    }
    QProcess process;
    QList<QByteArray> lines;
};

#endif

} // namespace jacktest
