/*
 * Keeps one QObject context per installer name in a function-local hash; deleting a context breaks
 * every connection made with it.
 */
#include "model/Listeners.h"

#include <QHash>
#include <QPointer>

namespace Listeners {
namespace {

QHash<QByteArray, QPointer<QObject>>& listenerContexts()
{
    static QHash<QByteArray, QPointer<QObject>> contexts;
    return contexts;
}

} // namespace

QObject* Renew(const char* installer)
{
    QPointer<QObject>& slot = listenerContexts()[QByteArray(installer)];
    // On an installer's first use the new slot holds null, and deleting null does nothing.
    delete slot.data();
    slot = new QObject;
    return slot.data();
}

void Drop(const char* installer)
{
    delete listenerContexts().take(QByteArray(installer)).data();
}

void ResetState()
{
    for (QPointer<QObject>& context : listenerContexts())
        delete context.data();
    listenerContexts().clear();
}

} // namespace Listeners
