/*
 * Holds the library's shared helpers: default category labels, the copy clipboards, the library
 * notifier and a reset of all this state. CategoryName fills the labels on first use. The display
 * functions only set CUR_CAT and emit signals of the single Notifier. ResetState disconnects that
 * notifier's listeners and empties every array and count, and it clears LIB_LOADED so that the
 * stored library is read again.
 */
#include "files/Library_Module.h"

#include "files/UserMessage.h"

namespace Library_Module {

namespace {
const char* const DefaultCategories[Categories] = {
    "- Not Assigned -", "Piano",      "Organs",    "Strings",     "Clav",     "Pads",    "Soft Lead",   "Bright Lead",
    "Res Lead",         "Sync",       "Brass",     "Horn",        "Instruments", "Evolution", "Motion", "Interval",
    "Synth",            "Vox",        "Bells",     "Sequence",    "Percussion", "Model D", "Classic",   "Generic",
    "Harmonics",        "Ring",       "Noise",     "Soft Bass",   "Bright Bass", "Res Bass", "Sub Bass", "Sound FX",
};
} // namespace

void InitCat()
{
    for (int i = 0; i < Categories; ++i)
        CAT_LABEL[i] = QString::fromLatin1(DefaultCategories[i]);
}

QString CategoryName(qint64 category)
{
    // An empty first label means the labels were never set or were cleared by ResetState. An index
    // outside 0 to Categories - 1 gives an empty string.
    if (CAT_LABEL[0].isEmpty())
        InitCat();
    return category >= 0 && category < Categories ? CAT_LABEL[category] : QString();
}

namespace {
// Appends a copy of a record to a clipboard (emptied first on reset); a full clipboard
// takes nothing more.
template <typename Record, std::size_t N>
void appendCopy(std::array<Record, N>& clipboard, int& count, const Record& record, bool reset)
{
    if (reset)
        count = 0;
    // A negative count, or one that has reached N, adds nothing. Each copy that is stored is
    // marked OK.
    if (count < 0 || count >= int(N))
        return;
    Record entry = record;
    entry.OK = true;
    clipboard[count++] = entry;
}
} // namespace

void Copy_PATCH_FUN(const mQ_SND& snd, bool reset) { appendCopy(COPY_PATCH, COPY_PATCH_COUNT, snd, reset); }

void Copy_MULTI_FUN(const mQ_MLT& mlt, bool reset) { appendCopy(COPY_MULTI, COPY_MULTI_COUNT, mlt, reset); }

bool Libra_CheckYes()
{
    // True as soon as any category holds a sound; otherwise the user is told and false is
    // returned.
    for (int n : LIB_SIZE)
        if (n > 0)
            return true;
    UserMessage::tell("Nothing in the Library!");
    return false;
}

void Libra_DispNumsInCat()
{
    emit Notifier().OnCountsChanged();
}

void Libra_DisplayCat(int category)
{
    // An out-of-range category leaves CUR_CAT and the views unchanged.
    if (category < 0 || category >= Categories)
        return;
    CUR_CAT = category;
    emit Notifier().OnDisplayCat(category);
}

LibrarySignals& Notifier()
{
    static LibrarySignals s;
    return s;
}

void ResetState()
{
    QObject::disconnect(&Notifier(), nullptr, nullptr, nullptr);
    for (auto& category : LIB_PATCH)
        for (mQ_SND& r : category)
            if (!(r == mQ_SND{}))
                r = mQ_SND{};
    LIB_SIZE.fill(0);
    CUR_CAT = 0;
    CAT_LABEL.fill(QString());
    COPY_PATCH.fill(mQ_SND{});
    COPY_PATCH_COUNT = 0;
    COPY_MULTI.fill(mQ_MLT{});
    COPY_MULTI_COUNT = 0;
    LIB_LOADED = false;
}

} // namespace Library_Module
