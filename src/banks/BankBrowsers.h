#pragma once
// Plugs the main window's two bank browsers into the rest of the editor: their screen
// factories, the protocol's grid hooks and the file module's refresh hooks.
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "app/Menu_Module.h"
#include "model/Records.h"

namespace BankBrowsers {

// Registers the "SoundBank" and "MultiBank" components and sets the hooks. Call before
// the main window is created.
void Install();

// Where the browsers' clicks and menu commands go. They are the editor's own commands;
// tests swap in spies to see what a click asked for.
inline std::function<void(qint64 action)> RunAction = [](qint64 n) { Menu_Module::EditorAction(n); };
inline std::function<void(const mQ_SND&, bool send)> EditSound = [](const mQ_SND& r, bool send) {
    Menu_Module::Edit_Sound_Buffer(r, send);
};
inline std::function<void(const mQ_MLT&, bool send)> EditMulti = [](const mQ_MLT& r, bool send) {
    Menu_Module::Edit_Multi_Buffer(r, send);
};
// Puts the seams above back to the editor's commands (tests).
void ResetCommands();

// Names of the first clipboard entries, empty when the clipboard holds none.
std::optional<QByteArray> firstClipboardSound();
std::optional<QByteArray> firstClipboardMulti();

} // namespace BankBrowsers
