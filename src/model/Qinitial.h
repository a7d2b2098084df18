#pragma once
// The constant default images: a fresh sound, multi and arpeggiator pattern. Each call
// builds a new copy; nothing depends on the model. MidB (byte overwrite) lives in
// Records.h and belongs to this module too.
#include <QByteArray>

#include "model/Records.h"

namespace Qinitial {
QByteArray Initial_SND();     // 384 bytes, named "Init Sound 2.0  "
QByteArray Initial_Mlt();     // 384 bytes, named "Init Multi V1.0 "
QByteArray Initial_Pat();     // 536 bytes, named "Free Pattern 1.0"
QByteArray Initial_PatStep(); // the 16-byte step block the pattern repeats 32 times
}
