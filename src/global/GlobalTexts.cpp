/*
 * Converts global setting values into the texts the global page shows and the entries of its value
 * menus, and maps page boxes to microQ numbers and back. QText works by box on the Q: it tries the
 * named lists of gtQList first and then a per-box number rule. MicroText does the same by microQ
 * number. BankPair fills both boxes of a bank-and-number pair at once from the stored globals.
 * Every function reads only its arguments and the constant tables here, so nothing has to be
 * called in any order.
 */
#include "global/GlobalTexts.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace GlobalTexts {
namespace {

// The model values the callers pass; gtMenuList gives a menu only for these two, so any other
// model gets an empty list from MenuEntries.
constexpr int GtModelQ = 15;
constexpr int GtModelMicroQ = 16;

// Box index -> microQ number.
constexpr std::array<std::pair<int, int>, 19> GtMicroNumbers{{
    {12, 5}, {13, 6}, {14, 7}, {15, 8}, {21, 57}, {23, 53}, {24, 54}, {25, 55}, {26, 56}, {31, 19},
    {36, 24}, {37, 25}, {39, 28}, {40, 29}, {44, 33}, {46, 74}, {71, 58}, {72, 59}, {73, 35},
}};
// Arp Send has a microQ number the synth reports but the page never sends.
constexpr int GtMicroArpSend = 15;
// The mapping is one way: BoxOfMicroNumber(15) gives box 27, but MicroNumberOfBox(27) finds no
// entry and returns -1. A report from the synth therefore shows on box 27, while an edit of box 27
// is never sent.
constexpr int GtArpSendBox = 27;

// Display time-out: first value of each range and its seconds in tenths; within a range
// the time rises a tenth per step.
constexpr std::array<std::pair<int, int>, 28> GtSecondRanges{{
    {0, 1},     {9, 11},    {14, 17},   {18, 22},   {23, 28},   {27, 33},   {31, 38},
    {36, 44},   {40, 49},   {45, 55},   {49, 60},   {53, 65},   {59, 72},   {63, 77},
    {67, 82},   {71, 87},   {76, 93},   {80, 98},   {84, 103},  {89, 109},  {93, 114},
    {98, 120},  {102, 125}, {106, 130}, {111, 136}, {115, 141}, {120, 147}, {124, 152},
}};

using List = std::initializer_list<const char*>;
// In every list below, an entry's position is its stored value (entry 0 is value 0). No list has
// more than ten entries, so each menu entry begins with a single digit.
const List GtPedalControl{"OFF", "VOLUME", "CONTR W", "CONTR X", "CONTR Y", "CONTR Z", "F1 CUTOFF", "F2 CUTOFF"};
const List GtControlSendQ{"OFF", "CC", "SYSEX", "CC n SX"};
const List GtControlSendMicro{"OFF", "CNTR", "SYSEX", "CNTR+SX"};
const List GtProgramChange{"OFF", "NUMBER", "NUM+BANK"};
const List GtClock{"INTERNAL", "SEND", "AUTO", "AUTO-THRU"};
const List GtCurve{"EXP 2", "EXP 1", "LINEAR", "LOG 1", "LOG 2", "FIX 32", "FIX 64", "FIX 100", "FIX 127"};
const List GtReleaseCurve{"OFF", "EXP 2", "EXP 1", "LINEAR", "LOG 1", "LOG 2", "FIX 32", "FIX 64", "FIX 100", "FIX 127"};
const List GtFootMode{"OFF", "SWITCH CLSD", "TOGGLE CLSD", "SWITCH OPEN", "TOGGLE OPEN"};
const List GtFootControl{"SUSTAIN", "SOSTENUTO", "CONTR W", "CONTR X", "CONTR Y", "CONTR Z", "FOOT CNT"};
const List GtTuneMode{"TEMPERED", "HMT TONAL", "HMT 3/5", "HMT3/5 REF", "HMT 3/5/7", "IMPORT"};
const List GtMixQ{"OFF", "AUX", "INST 1 FX", "INST 2 FX", "INST 3 FX", "INST 4 FX", "MAIN OUT", "SUB 1 OUT", "SUB 2 OUT"};
// The ninth entry (value 8) has no name: gtPick gives it that empty text, and MenuEntries leaves
// it out of the menu without shifting the numbers of the other entries.
const List GtMixMicro{"MAIN OUT", "SUB 1 OUT", "SUB 2 OUT", "INST 1 FX", "INST 2 FX", "INST 3 FX", "INST 4 FX", "FX 2 WET", ""};
const List GtFxLink{"NONE", "Inst. 1", "Inst. 2", "Inst. 3", "Inst. 4"};
const List GtModeMenu{"SOUND MODE", "MULTI MODE"};
const List GtMode{"SOUND", "MULTI"};

std::optional<QString> gtPick(const List& list, int value)
{
    // A value past either end of the list gives no text, so the box keeps the text it had.
    if (value < 0 || value >= int(list.size()))
        return std::nullopt;
    return QString::fromLatin1(list.begin()[value]);
}

QString gtDecimal(int value) { return QString::number(value); }
QString gtThreeDigits(int value) { return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')); }
QString gtOnOff(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }

// A number outside `globals` reads as 0, so with an empty span the mode shows SOUND and both bank
// pairs show INTERNAL.
int gtStored(std::span<const int> globals, int number)
{
    return number >= 0 && number < int(globals.size()) ? globals[size_t(number)] : 0;
}

// The Q's named lists by box.
const List* gtQList(int box)
{
    // Boxes that share a list show the same names, for example 7 and 11 (pedal control) and 41 and
    // 43 (curve).
    switch (box) {
    case 7: case 11: return &GtPedalControl;
    case 14: return &GtControlSendQ;
    case 21: case 46: return &GtProgramChange;
    case 31: return &GtClock;
    case 41: case 43: return &GtCurve;
    case 42: return &GtReleaseCurve;
    case 64: case 66: return &GtFootMode;
    case 65: case 67: return &GtFootControl;
    case 68: return &GtTuneMode;
    case 71: return &GtMixQ;
    default: return nullptr;
    }
}

// Menus: the named lists with their value in front. Boxes 65 and 67 show names but are
// dragged; box 33 is never asked for (its mode has its own menu).
const List* gtMenuList(int model, int box)
{
    // 65 and 67 are checked before gtQList, so they still show their foot-control names through
    // QText but open no menu.
    if (model == GtModelQ) {
        if (box == 65 || box == 67)
            return nullptr;
        if (box == 33)
            return &GtModeMenu;
        return gtQList(box);
    }
    // On the microQ only boxes 14, 21, 31, 46 and 71 have menus, and 14 and 71 use the microQ's
    // own wording and routing lists.
    if (model == GtModelMicroQ) {
        switch (box) {
        case 14: return &GtControlSendMicro;
        case 21: case 46: return &GtProgramChange;
        case 31: return &GtClock;
        case 71: return &GtMixMicro;
        default: return nullptr;
        }
    }
    return nullptr;
}

} // namespace

int MicroNumberOfBox(int box)
{
    // A linear scan over the nineteen pairs; a box with no pair gives -1.
    for (const auto& [b, n] : GtMicroNumbers)
        if (b == box)
            return n;
    return -1;
}

int BoxOfMicroNumber(int number)
{
    // Arp Send is checked first because its number is not in GtMicroNumbers.
    if (number == GtMicroArpSend)
        return GtArpSendBox;
    for (const auto& [b, n] : GtMicroNumbers)
        if (n == number)
            return b;
    return -1;
}

std::optional<QString> SecondsText(int value)
{
    if (value < 0 || value > 127)
        return std::nullopt;
    // Starts ascend, so the last range whose start is at most the value wins. Value 10 falls in
    // the range starting at 9: 11 + 1 = 12 tenths gives "1.2 Sec". Value 17: 17 + 3 = 20 gives "2
    // Sec". Value 127: 152 + 3 = 155 gives "15.5 Sec".
    int tenths = 0;
    for (const auto& [start, first] : GtSecondRanges)
        if (value >= start)
            tenths = first + (value - start);
    // Whole seconds read without a decimal point on both models.
    const QString figure = tenths % 10 == 0 ? QString::number(tenths / 10)
                                            : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    return figure + QStringLiteral(" Sec");
}

std::optional<QString> QText(int box, int value, std::span<const int> globals)
{
    // A box with a list never reaches the switch, so its value is always read as a list position.
    if (const List* list = gtQList(box))
        return gtPick(*list, value);
    switch (box) {
    // These values are centred on 64: value 64 shows "0" and value 0 shows "-64". Box 12 adds 376
    // (value 0 shows "376"), and boxes 32 and 44 count from 1.
    case 4: case 8: case 13:
        return gtDecimal(value - 64);
    case 5: case 6: case 9: case 10: case 23: case 24: case 25: case 26: case 40: case 72:
        return gtDecimal(value);
    case 12:
        return gtDecimal(value + 376);
    case 44:
        return gtDecimal(value + 1);
    case 32:
        return QStringLiteral("INST: ") + gtDecimal(value + 1);
    case 36:
        // Value 0 shows "OMNI"; any other value shows as its own number.
        return value == 0 ? QStringLiteral("OMNI") : gtDecimal(value);
    case 37:
        // Padded to three digits: 5 shows "005".
        return gtThreeDigits(value);
    case 69:
        return gtThreeDigits(value) + QStringLiteral(" %");
    case 39:
        return SecondsText(value);
    case 15: case 27: case 38: case 70:
        // On the Q any non-zero value reads ON.
        return gtOnOff(value != 0);
    case 33:
        // The mode ignores `value` and shows the stored global 33; a stored value other than 0 or
        // 1 gives no text.
        return gtPick(GtMode, gtStored(globals, 33));
    default:
        return std::nullopt;
    }
}

std::optional<QString> MicroText(int number, int value)
{
    switch (number) {
    case 5: return gtDecimal(value + 376);
    case 6: return gtDecimal(value - 64);
    case 7: return gtPick(GtControlSendMicro, value);
    // On the microQ only exactly 1 reads ON, so a value of 2 shows OFF here, while the Q would
    // show ON.
    case 8: case 15: return gtOnOff(value == 1);
    case 19: return gtPick(GtClock, value);
    case 24: return value == 0 ? QStringLiteral("OMNI") : gtDecimal(value);
    case 25: return gtThreeDigits(value);
    case 28: return SecondsText(value);
    case 29: case 53: case 54: case 55: case 56: case 59: return gtDecimal(value);
    case 33: return gtDecimal(value + 1);
    case 35: return gtPick(GtFxLink, value);
    case 57: case 74: return gtPick(GtProgramChange, value);
    case 58: return gtPick(GtMixMicro, value);
    default: return std::nullopt;
    }
}

std::optional<PairTexts> BankPair(int box, std::span<const int> globals)
{
    PairTexts p;
    QString externalPrefix;
    // Either box of a pair gives the whole pair, because its texts depend on both stored values.
    if (box == 34 || box == 35) {
        p.numberBox = 34;
        p.bankBox = 35;
        externalPrefix = QStringLiteral("X"); // the synth shows the multi without a colon
    } else if (box == 47 || box == 48) {
        p.numberBox = 47;
        p.bankBox = 48;
        externalPrefix = QStringLiteral("X:");
    } else {
        return std::nullopt;
    }
    p.number = gtStored(globals, p.numberBox);
    p.bank = gtStored(globals, p.bankBox);
    // Bank 0 gives, for example, "I:007". Bank 1 gives "X007" for the multi or "X:007" for the
    // pattern. Any other bank keeps both texts empty, but the stored numbers are still filled in
    // and the pair is returned.
    if (p.bank == 0) {
        p.bankText = QStringLiteral("INTERNAL");
        p.numberText = QStringLiteral("I:") + gtThreeDigits(p.number);
    } else if (p.bank == 1) {
        p.bankText = QStringLiteral("EXTERNAL");
        p.numberText = externalPrefix + gtThreeDigits(p.number);
    }
    return p;
}

QStringList MenuEntries(int model, int box)
{
    QStringList out;
    if (const List* list = gtMenuList(model, box)) {
        // `value` counts every entry, nameless ones too, so each menu number stays equal to the
        // stored value it selects ("3 LINEAR" is value 3).
        int value = 0;
        for (const char* text : *list) {
            if (*text) // the microQ's last routing has no name and no menu entry
                out << QStringLiteral("%1 %2").arg(value).arg(QString::fromLatin1(text));
            ++value;
        }
    }
    return out;
}

} // namespace GlobalTexts
