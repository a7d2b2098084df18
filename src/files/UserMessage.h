#pragma once
#include <QString>
#include <functional>

// Messages the file commands show the user. They go through replaceable hooks so the
// commands run without a screen: tests install hooks that record instead of blocking.
namespace UserMessage {

// Shows a message with an OK button.
using TellFn = std::function<void(const QString& text)>;
// Asks a yes/no question; true for yes.
using AskFn = std::function<bool(const QString& text)>;

void tell(const QString& text);
bool ask(const QString& text);

// Installs a hook; an empty function restores the message box.
void setTellHook(TellFn hook);
void setAskHook(AskFn hook);

} // namespace UserMessage
