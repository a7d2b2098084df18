#pragma once
// "Select From" / "Select From Bank": the sound picker that offers a bank program and copies
// one section of the picked program into what is being edited (SndSelector, SectionCopy).
// The app sets PickSection; until then the buttons that call it stay disabled.
#include <QString>
#include <functional>

namespace Sections {

// Shows the picker for a section kind ("SLT", "MOD", "FX", "ARP").
inline std::function<void(const QString& kind)> PickSection;

} // namespace Sections
