/*
 * Holds the library's default category names and the small helpers around the library store.
 * CategoryName fills CAT_LABEL with the defaults on first use, and InitCat puts them back on
 * demand. The two copy functions fill the sound and multi clipboards one entry at a time, and a
 * reset flag starts a new batch. Libra_CheckYes reports whether any category holds a sound. The
 * two refresh functions reach the bank manager only through its hooks, so they do nothing while no
 * window has set them.
 */
#include "banks/Library_Module.h"

#include "files/UserMessage.h"

namespace Library_Module {

namespace {
// One name per category, in category order; index 0 is the unassigned category.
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
    // An empty first label means the table was never filled, so all 32 defaults are loaded before
    // the lookup.
    if (CAT_LABEL[0].isEmpty())
        InitCat();
    // A category outside 0-31 (for example -1 or 32) gives an empty name rather than reading past
    // the table.
    return category >= 0 && category < Categories ? CAT_LABEL[category] : QString();
}

void Copy_PATCH_FUN(const mQ_SND& snd, bool reset)
{
    // With reset the batch starts over at entry 0; without it the sound is appended after the last
    // one.
    if (reset)
        COPY_PATCH_COUNT = 0;
    // Entries 0 through CopyPatchBound are filled; any later sound is dropped without notice.
    if (COPY_PATCH_COUNT > CopyPatchBound)
        return;
    // Only the type, category and image are taken, and OK is set, so a stored entry counts as used
    // whatever the source's OK was.
    mQ_SND entry;
    entry.Type = snd.Type;
    entry.Cat = snd.Cat;
    entry.Data = snd.Data;
    entry.OK = true;
    COPY_PATCH[COPY_PATCH_COUNT++] = entry;
}

void Copy_MULTI_FUN(const mQ_MLT& mlt, bool reset)
{
    if (reset)
        COPY_MULTI_COUNT = 0;
    if (COPY_MULTI_COUNT > CopyMultiBound)
        return;
    mQ_MLT entry;
    entry.Cat = mlt.Cat;
    entry.Data = mlt.Data;
    entry.OK = true;
    COPY_MULTI[COPY_MULTI_COUNT++] = entry;
}

bool Libra_CheckYes()
{
    // A single category with a positive size is enough; the message appears only when every
    // category is empty.
    for (int n : LIB_SIZE)
        if (n > 0)
            return true;
    UserMessage::tell("Nothing in the Library!");
    return false;
}

void Libra_DispNumsInCat()
{
    if (OnCountsChanged)
        OnCountsChanged();
}

void Libra_DisplayCat(int category)
{
    if (category < 0 || category >= Categories)
        return;
    CUR_CAT = category;
    if (OnDisplayCat)
        OnDisplayCat(category);
}

} // namespace Library_Module
