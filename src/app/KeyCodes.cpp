/*
 * Installs itself as an application-wide event filter when it is built, so every key press and
 * release passes through eventFilter. That filter maps letter keys and the space bar to a
 * character code and updates the held-key set.
 */
#include "app/KeyCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyCodes::KeyCodes(QObject* parent) : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

int KeyCodes::charCodeOf(int qtKey)
{
    // Qt's letter keys follow the upper-case ASCII codes, so Key_C gives 'a' + 2 = 'c' whether or
    // not Shift is held.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'a' + (qtKey - Qt::Key_A);
    if (qtKey == Qt::Key_Space)
        return ' ';
    return -1;
}

bool KeyCodes::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches the filter once per widget it propagates through; the set
    // makes the repeats harmless.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = charCodeOf(key->key());
        if (code >= 0 && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                press(code);
            else
                release(code);
        }
    }
    return QObject::eventFilter(watched, event);
}
