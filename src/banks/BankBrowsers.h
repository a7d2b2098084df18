#pragma once
// The seams of the two bank browsers toward the rest of the editor. The application's
// wiring (app/BankBrowsers.h) connects them to the editor's commands.
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "files/Library_Module.h"
#include "model/Records.h"

namespace BankBrowsers {

// Where the browsers' clicks and menu commands go. They are the editor's own commands;
// tests swap in spies to see what a click asked for. Unset, a click asks for nothing.
inline std::function<void(qint64 action)> RunAction;
inline std::function<void(const mQ_SND&, bool send)> EditSound;
inline std::function<void(const mQ_MLT&, bool send)> EditMulti;

inline void runAction(qint64 action)
{
    if (RunAction)
        RunAction(action);
}
inline void editSound(const mQ_SND& record, bool send)
{
    if (EditSound)
        EditSound(record, send);
}
inline void editMulti(const mQ_MLT& record, bool send)
{
    if (EditMulti)
        EditMulti(record, send);
}

// Names of the first clipboard entries, empty when the clipboard holds none.
inline std::optional<QByteArray> firstClipboardSound()
{
    if (Library_Module::COPY_PATCH_COUNT <= 0)
        return std::nullopt;
    return Library_Module::COPY_PATCH[0].Name();
}

inline std::optional<QByteArray> firstClipboardMulti()
{
    if (Library_Module::COPY_MULTI_COUNT <= 0)
        return std::nullopt;
    return Library_Module::COPY_MULTI[0].Name();
}

} // namespace BankBrowsers
