#pragma once
// The simulated synth as a separate JACK client (qforge_jack_peer), started and read by
// the JACK tests: it prints "READY", then "RX <size> <sha1>" for every message it gets.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>

#ifdef QFORGE_JACK_PEER
class Peer {
public:
    bool start(const QString& name, int rate, int model = 15)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(QFORGE_JACK_PEER), {name, QString::number(rate), QString::number(model)});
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
        // The peer leaves the JACK graph itself once its input closes. A peer killed in the
        // middle of that can wedge the synchronous server for minutes, so on a loaded machine
        // it gets all the time it needs; a kill is only for one that truly hangs.
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            process.kill();
    }
    QProcess process;
    QList<QByteArray> lines;
};
#endif
