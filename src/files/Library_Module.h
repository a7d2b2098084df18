#pragma once
// The sound library: sounds kept beside the banks, in 32 categories.
#include "model/Bounds.h"
#include "model/Listeners.h"
#include "model/Records.h"

#include <QList>
#include <QString>
#include <functional>

namespace Library_Module {

constexpr int Categories = 32;
constexpr int CategoryBound = 10000; // positions 0-10000 of each category

// Category c holds its sounds in LIB_PATCH[c][0 .. LIB_SIZE[c] - 1], in order.
inline Arr2<mQ_SND, Categories - 1, CategoryBound> LIB_PATCH;
inline Arr<int, Categories - 1> LIB_SIZE{};
inline int CUR_CAT = 0;

// Category names, index = category. Empty until InitCat fills the defaults; the names
// live only for the run.
inline Arr<QString, Categories - 1> CAT_LABEL;
// Sets the 32 default category names.
void InitCat();
// The name of a category (defaults filled first when none are set); "" outside 0-31.
QString CategoryName(qint64 category);

// The editor's own clipboards, shared by every copy and paste command. Entries
// 0 .. count - 1 are in use; emptying is setting the count to 0.
constexpr int CopyPatchBound = 10000;
constexpr int CopyMultiBound = 1000;
inline Arr<mQ_SND, CopyPatchBound> COPY_PATCH;
inline int COPY_PATCH_COUNT = 0;
inline Arr<mQ_MLT, CopyMultiBound> COPY_MULTI;
inline int COPY_MULTI_COUNT = 0;

// Appends a copy of the record (image, category, type; OK set); reset empties the
// clipboard first. A full clipboard takes nothing more.
void Copy_PATCH_FUN(const mQ_SND& snd, bool reset);
void Copy_MULTI_FUN(const mQ_MLT& mlt, bool reset);

// True once the library stored in "qdata.dat" has been read in this run (see
// File_Module::Load_SoundLib_Stored); from then on the library lives in memory.
inline bool LIB_LOADED = false;

// True when some category holds a sound; otherwise tells "Nothing in the Library!".
bool Libra_CheckYes();

// Refreshes the bank manager's category counters.
void Libra_DispNumsInCat();
// Makes the category current and refreshes the bank manager's library list.
void Libra_DisplayCat(int category);

// How the bank manager window follows the library and the bank it shows.
class LibrarySignals : public Producer {
    Q_OBJECT
signals:
    void OnCountsChanged();
    void OnDisplayCat(int category);
    void OnBankAll();
    void OnBankRow(int prog);
    // Several sounds leave for the synth (programs in order).
    void OnTransferStarted(const QList<int>& programs);
};
LibrarySignals& Notifier();

// An empty library (default category names, nothing loaded) and empty clipboards.
void ResetState();

} // namespace Library_Module
