#pragma once
// Helpers shared by the files that fill the vocabulary tables. Not for other callers.
#include <QString>
#include <initializer_list>

namespace VocabularyRows {

// Decimal text: minus sign for negatives, no plus sign, no padding.
inline QString num(int v) { return QString::number(v); }

// Largest integer not above a / b (b > 0), also for negative a.
inline int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Writes texts into sound row p from value `first` on.
void list(int p, std::initializer_list<const char*> texts, int first = 0);
// Sound row p, values from..to: the decimal of v + offset.
void numbers(int p, int from, int to, int offset = 0);
// Sound row dst, values from..to: a copy of what row src holds now.
void copy(int dst, int src, int from = 0, int to = 127);

// "L64" ... "L1" below 64, `centre` at 64, right side above: the common shape of the
// pan and balance rows.
QString centred(int v, const QString& left, const QString& centre, const QString& right);

void fillMultiTexts();          // MltParDes
void fillVoiceTexts(int model); // sound rows 0-159
void fillModulationTexts();     // sound rows 160-311 (envelope modes come last)
void fillArpTexts(int model);   // sound rows 312-397 and the closing copies

} // namespace VocabularyRows
