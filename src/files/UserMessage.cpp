/*
 * Routes messages through replaceable hooks kept in function-local statics. When no hook is set,
 * it falls back to Qt message boxes parented to the active window and titled with the application
 * name.
 */
#include "files/UserMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace UserMessage {
namespace {
TellFn& tellHook()
{
    static TellFn hook;
    return hook;
}
AskFn& askHook()
{
    static AskFn hook;
    return hook;
}
QWidget* parentWindow() { return QApplication::activeWindow(); }
}

void tell(const QString& text)
{
    if (tellHook()) {
        tellHook()(text);
        return;
    }
    QMessageBox::warning(parentWindow(), QApplication::applicationName(), text);
}

bool ask(const QString& text)
{
    if (askHook())
        return askHook()(text);
    // No is the default button, and any answer other than Yes returns false.
    return QMessageBox::question(parentWindow(), QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void setTellHook(TellFn hook) { tellHook() = std::move(hook); }
void setAskHook(AskFn hook) { askHook() = std::move(hook); }

} // namespace UserMessage
