#pragma once
#include <QString>

// Value texts that depend on more than the parameter number.
namespace Qnew {

// Text of effect parameter p (130-143 effect 1, 146-159 effect 2) at value v, for the
// effect type named t (the type's text from SndParDes rows 128/144). Types are told
// apart by name, since the two models number them differently. Reads SndParFX, so it
// answers empty texts (or a bare unit) until Q__Micro::DispQMicroFX has run.
QString FXPD(const QString& t, int p, int v);

// Pan position text: "L64" ... "L1", "CNT", "R1" ... "R63".
QString PanSet(int v);

} // namespace Qnew
