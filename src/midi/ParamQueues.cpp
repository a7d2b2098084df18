#include "midi/ParamQueues.h"

#include "midi/Q_Midi.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace ParamQueues {

namespace {

// Takes the oldest message off before it is applied, so a message that fails can never
// block the ones behind it.
bool takeFront(std::deque<QByteArray>& queue, QByteArray& out)
{
    if (queue.empty())
        return false;
    out = std::move(queue.front());
    queue.pop_front();
    return true;
}

void apply(bool (*decoder)(const QByteArray&), const QByteArray& m,
           const std::function<void(const QString&)>& status)
{
    status(qmidi::Display_Excl(m));
    const GonotGuard quiet;
    try {
        decoder(m);
    } catch (...) {
        // A change that cannot be applied is dropped; the rest still are.
    }
}

} // namespace

void drainSound(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    while (takeFront(SndParCol, m))
        apply(Q_Midi::ApplySoundParChange, m, status);
}

void drainGlobal(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    while (takeFront(GlbParCol, m))
        apply(Q_Midi::ApplyGlobalParChange, m, status);
}

bool applyOneMulti(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    if (!takeFront(MltParCol, m))
        return false;
    apply(Q_Midi::ApplyMultiParChange, m, status);
    return true;
}

} // namespace ParamQueues
