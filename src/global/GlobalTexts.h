#pragma once
// What the global settings page shows for a value: pure functions of the model, the box or
// the microQ number, the value and the stored globals. The page box of a setting is its Q
// number on both models; the microQ numbers its globals its own way.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace GlobalTexts {

inline constexpr int LastBox = 100;

// Box index <-> microQ number; -1 where the other side has none.
int MicroNumberOfBox(int box);
int BoxOfMicroNumber(int number);

// The display time-out in seconds, "0.1 Sec" ... "15.5 Sec"; none outside 0-127.
std::optional<QString> SecondsText(int value);

// The text of one box for a value on the Q. `globals` is the stored globals by the Q's
// numbering (the mode and the bank-and-number pairs read them). None: the box keeps its
// text (a value past a list, a box without a text rule).
std::optional<QString> QText(int box, int value, std::span<const int> globals);
// The same for a microQ number (its box is BoxOfMicroNumber(number)).
std::optional<QString> MicroText(int number, int value);

// The bank-and-number pairs: boxes 34/35 (multi) and 47/48 (pattern) are written together
// from the stored globals. Texts are none when the bank is neither 0 nor 1.
struct PairTexts {
    int numberBox = 0;
    int bankBox = 0;
    int number = 0; // the stored values the two boxes take
    int bank = 0;
    std::optional<QString> numberText;
    std::optional<QString> bankText;
};
std::optional<PairTexts> BankPair(int box, std::span<const int> globals);

// The value menu of a box on a model ("3 LINEAR" ...): empty when the box has none.
QStringList MenuEntries(int model, int box);

} // namespace GlobalTexts
