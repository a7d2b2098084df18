#include "ui/ToolWindowKeys.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace ToolWindowKeys {

namespace {

const char toolKeysFilterName[] = "ToolWindowKeys";

// Widgets the user types text into.
bool toolKeysTakeText(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->isEditable();
}

// Watches the window and every widget in it. Object filters run after the application's
// filters, so the held-key tracking still sees every key that is routed here.
class ToolKeysFilter : public QObject {
public:
    explicit ToolKeysFilter(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(toolKeysFilterName));
        watch(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                watch(child);
        } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            return route(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    void watch(QObject* o)
    {
        o->installEventFilter(this);
        for (QObject* child : o->children())
            if (child->isWidgetType())
                watch(child);
    }

    bool route(QWidget* receiver, QKeyEvent* e)
    {
        // Pop-ups and menus are windows of their own; text fields keep their keys (a key a
        // field leaves, like Return, comes back here from its parent).
        if (!window_ || receiver->window() != window_ || qobject_cast<QMenuBar*>(receiver) || toolKeysTakeText(receiver))
            return false;
        if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            emit Notifier().typed(e->text(), e->key());
            pressDefault();
            return true;
        }
        const QString text = e->text();
        if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
            return false; // Tab, Escape, Backspace, arrows, function keys
        emit Notifier().typed(text, e->key());
        return true;
    }

    void pressDefault()
    {
        for (QPushButton* b : window_->findChildren<QPushButton*>())
            if (b->isDefault() && b->window() == window_ && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    }

    QPointer<QWidget> window_;
};

} // namespace

void install(QWidget* window)
{
    if (window && !window->findChild<QObject*>(QLatin1String(toolKeysFilterName), Qt::FindDirectChildrenOnly))
        new ToolKeysFilter(window);
}

KeySignals& Notifier()
{
    static KeySignals notifier;
    return notifier;
}

} // namespace ToolWindowKeys
