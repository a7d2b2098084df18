#include "midi/SysexViews.h"

namespace SysexViews {

Views& views()
{
    static Views v;
    return v;
}

void Reset()
{
    QObject::disconnect(&views(), nullptr, nullptr, nullptr);
    SoundEditorActive = {};
    ReceiveAnswer = {};
    RecMultiLastOne = {};
}

} // namespace SysexViews
