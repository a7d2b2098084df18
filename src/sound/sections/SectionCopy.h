#pragma once
// "Select From" / "Select From Bank": the sound picker that offers a bank program and the
// copy of one section of the picked program into the sound being edited. The picker sets
// PickSection; until then the buttons that call it stay disabled.
#include <QByteArray>
#include <QString>
#include <functional>

namespace Sections {

// Shows the picker for a section kind ("SLT", "MOD", "FX") and returns when it has closed.
inline std::function<void(const QString& kind)> PickSection;

// The parameters a kind copies: "SLT" 262-309, "MOD" 246-261, "FX" 128-159 (first, last).
std::pair<int, int> SectionRange(const QString& kind);

// Copies the section of a picked 384-byte image into the current sound, each value through
// the sound routing in ascending order (stored, shown, sent). A drum map image gives its
// effects, bytes 288-319, to 128-159 one to one; for other kinds a drum map copies nothing.
// An image too short for the section copies nothing.
void CopySection(const QString& kind, const QByteArray& image, bool drumMap = false);

} // namespace Sections
