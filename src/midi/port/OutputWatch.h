#pragma once
// Tells when the output queue has handed its last waiting message to the MIDI service, so
// a paced transfer can send its next item only once the previous one is out.
#include <QObject>

namespace MidiPort {

class OutputWatch : public QObject {
    Q_OBJECT
public:
    static OutputWatch& instance();

signals:
    // Emitted on the GUI thread right after a message left and none waits behind it.
    void drained();
    // Emitted when messages still waiting were thrown away because the output closed: they
    // never went out, and no drained() follows for them.
    void discarded(int messages);
};

} // namespace MidiPort
