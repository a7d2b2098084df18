/*
 * Holds the single Views signal producer; Reset detaches every listener and clears each hook.
 */
#include "files/FileHooks.h"

namespace FileHooks {

Views& views()
{
    static Views v;
    return v;
}

void Reset()
{
    QObject::disconnect(&views(), nullptr, nullptr, nullptr);
    WriteSound = {};
    WriteDrum = {};
    LoadMultiArrangement = {};
    SaveMultiArrangement = {};
}

} // namespace FileHooks
