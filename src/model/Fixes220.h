#pragma once
#include <QString>

// Value texts of the 5.1 delay (effect 2 types "5.1 DELAY" and "5.1 D.CLK"), computed on
// demand. Any integer is accepted; a value outside 0-127 gives the zero text.
namespace Fixes220 {
QString D5Dly(int v);   // delay time: "   1.4 mS" ... "   997.0 mS", " 1.01 S" ... " 1.48 S"
QString D5Feed(int v);  // feedback: "0.0 %" ... "100.0 %"
QString D5LPHP(int v);  // filter frequency: "10.9 Hz" ... "16.7 kHz"
QString D5DlyLR(int v); // channel delay: "0.0 %" ... "400.0 %"
} // namespace Fixes220
