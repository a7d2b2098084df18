#pragma once
// Runs the MIDI layer on the in-process loopback for a test: a temporary data folder, no
// pacing, peers attached by name, messages from the layer collected.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "midi/port/LoopbackBackend.h"

class LoopbackSession {
public:
    // Attaches `synth` (with its responder) and opens the output and the synth input on it.
    explicit LoopbackSession(const QString& synth = QStringLiteral("Synth"),
                             MidiPort::Loopback::Responder responder = {});
    ~LoopbackSession();
    LoopbackSession(const LoopbackSession&) = delete;
    LoopbackSession& operator=(const LoopbackSession&) = delete;

    // Attaches another peer and connects the controller-keyboard input to it.
    void connectKeyboard(const QString& peer);

    // Runs the event loop until every delivery has reached the layer and the output queue
    // is empty; false on time-out.
    bool settle(int timeoutMs = 2000);

    // What the synth peer has received, and what the layer handed to SysexReceiver.
    QList<QByteArray> sentToSynth() const;
    QList<QByteArray> received;
    QList<QString> messages; // the layer's modal messages

    QString synth;
    QTemporaryDir dataDir;

private:
    QByteArray savedDataDir_;
    bool hadDataDir_;
};
