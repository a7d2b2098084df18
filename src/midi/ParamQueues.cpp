#include "midi/ParamQueues.h"

#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace ParamQueues {

QString displayExcl(const QByteArray& message)
{
    QString text = QLatin1Char('(') + QString::number(message.size()) + QStringLiteral(") ");
    for (int i = 0; i < message.size() && i < 15; ++i)
        text += QString::number(quint8(message[i]), 16).toUpper() + QLatin1Char(' ');
    if (message.size() > 10)
        text += QStringLiteral("...");
    return text;
}

namespace {

// Byte at a 1-based position.
int byteAt(const QByteArray& m, int position) { return quint8(m[position - 1]); }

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

void route(const std::function<void(int, int)>& hook, int number, int value)
{
    if (!hook)
        return;
    const GonotGuard quiet;
    try {
        hook(number, value);
    } catch (...) {
        // A change that cannot be applied is dropped; the rest still are.
    }
}

} // namespace

void drainSound(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    while (takeFront(SndParCol, m)) {
        status(displayExcl(m));
        if (m.size() < 10)
            continue;
        int number = byteAt(m, 7) * 128 + byteAt(m, 8);
        if (Q_Synth == ModelMicroQ && number > 244)
            ++number; // the microQ's sound data lacks the editor's parameter 245
        if (number > SoundParamBound)
            continue;
        route(routing.soundParameter, number, byteAt(m, 9));
    }
}

void drainGlobal(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    while (takeFront(GlbParCol, m)) {
        status(displayExcl(m));
        if (m.size() < 9)
            continue;
        const auto& hook = Q_Synth == ModelMicroQ ? routing.globalParaMicro : routing.globalParameter;
        route(hook, byteAt(m, 7), byteAt(m, 8));
    }
}

bool applyOneMulti(const std::function<void(const QString&)>& status)
{
    QByteArray m;
    if (!takeFront(MltParCol, m))
        return false;
    status(displayExcl(m));
    if (m.size() < 9)
        return true;
    const int index = byteAt(m, 6) * 128 + byteAt(m, 7);
    if (index < int(Par_MLT.size()) - 1)
        route(routing.multiParameter, index, byteAt(m, 8));
    return true;
}

} // namespace ParamQueues
