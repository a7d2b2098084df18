#include "files/Library_Module.h"
#include "model/DataFolder.h"
#include "files/File_Module.h"
#include "files/LibraryScan.h"
#include "files/UserMessage.h"

using namespace Library_Module;

namespace File_Module {
namespace {
constexpr qsizetype MinimumBody = 300;  // bytes between the markers
constexpr qsizetype MinimumText = 200;  // a library text shorter than this holds nothing
constexpr int StoreSize = CategoryBound + 1;
using Sections::ImageSize;
using Sections::LibraryCountDigits;
using Sections::MarkerSize;

// Where a category's images are in a text and whether its section is whole.
struct CategoryRead {
    qsizetype at = 0;    // the first image
    int count = 0;       // whole images there
    bool apply = false;  // the category takes them
    bool damaged = false;
    bool whole = false;  // whole images between both markers, counted right: copied as it is
};

// The end of the last bank section that ends at or before `at` (0 when none).
qsizetype bankSectionsEnd(const QByteArray& text, qsizetype at)
{
    qsizetype end = 0;
    for (const char* key : EditorDataKeys) {
        const auto kind = Sections::kindFor(key);
        const qsizetype q = text.indexOf(kind->close);
        if (q >= 0 && q + MarkerSize <= at)
            end = std::max(end, q + MarkerSize);
    }
    return end;
}

CategoryRead readCategory(const QByteArray& text, const LibraryScan::Index& index, int c)
{
    CategoryRead r;
    const qsizetype p = index.open[c];
    const qsizetype q = index.close[c];
    if (p < 0 && q < 0)
        return r;
    if (p >= 0 && q > p) {
        const qsizetype between = q - p - MarkerSize;
        if (between < MinimumBody) {
            r.damaged = true; // no writer makes a section without an image
            return r;
        }
        // The five-digit count is not trusted: the images that are really there count.
        const qsizetype body = between - LibraryCountDigits;
        r.at = p + MarkerSize + LibraryCountDigits;
        r.count = int(std::min<qsizetype>(body / ImageSize, StoreSize + 1));
        r.apply = true;
        r.damaged = body % ImageSize != 0;
        // A wrong count alone is no damage (the reader never uses it), but such a
        // section is written anew rather than copied.
        r.whole = !r.damaged && text.mid(p + MarkerSize, LibraryCountDigits)
                                    == QByteArray::number(r.count).rightJustified(LibraryCountDigits, '0');
    } else if (p >= 0) {
        // No closing marker after the opening one: the text was cut inside the section or
        // the closing marker is broken. The whole images up to the next marker are kept.
        r.at = p + MarkerSize + LibraryCountDigits;
        const qsizetype next = index.markAfter(p);
        const qsizetype end = next >= 0 ? next : text.size();
        r.count = int(std::min<qsizetype>(std::max<qsizetype>(end - r.at, 0) / ImageSize, StoreSize + 1));
        r.apply = r.count > 0;
        r.damaged = true;
    } else {
        // A closing marker without its opening one (a broken marker): the whole images
        // that stand right before it, back to the end of whatever precedes the section.
        const qsizetype previous = index.markBefore(q);
        const qsizetype from = std::max(previous >= 0 ? previous + MarkerSize : 0, bankSectionsEnd(text, q));
        const qsizetype room = q - from - MarkerSize - LibraryCountDigits;
        r.count = int(std::min<qsizetype>(std::max<qsizetype>(room, 0) / ImageSize, StoreSize + 1));
        r.at = q - qsizetype(r.count) * ImageSize;
        r.apply = r.count > 0;
        r.damaged = true;
    }
    if (r.count > StoreSize) { // more than a category holds: the rest is not taken
        r.count = StoreSize;
        r.damaged = true;
        r.whole = false;
    }
    return r;
}

void applyCategory(const QByteArray& text, const LibraryScan::Index& index, int c)
{
    const CategoryRead r = readCategory(text, index, c);
    if (!r.apply)
        return;
    LIB_SIZE[c] = r.count;
    for (int i = 0; i < r.count; ++i) {
        mQ_SND rec;
        rec.Data = text.mid(r.at + qsizetype(i) * ImageSize, ImageSize);
        rec.Cat = c;
        LIB_PATCH[c][i] = rec;
    }
}

void loadText(const QByteArray& text)
{
    const LibraryScan::Index index = LibraryScan::scan(text);
    for (int c = 0; c < Categories; ++c)
        applyCategory(text, index, c);
}

// Reads a library file into the library and refreshes the bank manager; answers the
// file's text.
QByteArray loadLibraryFile(const QString& path)
{
    const QByteArray text = ZAV_FileM_Module::Load_File(path);
    loadText(text);
    Libra_DispNumsInCat();
    Libra_DisplayCat(CUR_CAT);
    return text;
}
}

QList<int> DamagedLibrary(const QByteArray& text)
{
    QList<int> damaged;
    const LibraryScan::Index index = LibraryScan::scan(text);
    for (int c = 0; c < Categories; ++c)
        if (readCategory(text, index, c).damaged)
            damaged << c;
    // A writer ends the file with a closing marker; bytes after the last one are what is
    // left of a section cut inside its opening marker. (After an opening marker they are
    // that category's, already counted.)
    const qsizetype last = index.marks.empty() ? -1 : index.marks.back();
    if (last < 0 || text[last] == '<') {
        const qsizetype end = std::max(last >= 0 ? last + MarkerSize : 0, bankSectionsEnd(text, text.size()));
        if (end > 0 && text.size() > end)
            damaged << -1;
    }
    return damaged;
}

QByteArray StoredLibrarySections(const QByteArray& text)
{
    const LibraryScan::Index index = LibraryScan::scan(text);
    QByteArray out;
    for (int c = 0; c < Categories; ++c) {
        const CategoryRead r = readCategory(text, index, c);
        if (!r.apply || r.count == 0)
            continue;
        if (r.whole) {
            out += text.mid(index.open[c], index.close[c] + MarkerSize - index.open[c]);
            continue;
        }
        const QByteArray count = QByteArray::number(r.count).rightJustified(LibraryCountDigits, '0');
        out += Sections::frame(Sections::libraryOpen(c), count + text.mid(r.at, qsizetype(r.count) * ImageSize),
                               Sections::libraryClose(c));
    }
    return out;
}

QByteArray SetLibraryData(int category)
{
    if (category < 0 || category >= Categories)
        return {};
    const int n = std::clamp(LIB_SIZE[category], 0, StoreSize);
    QByteArray images;
    images.reserve(qsizetype(n) * Sections::ImageSize);
    int written = 0;
    for (int i = 0; i < n; ++i) {
        // An entry without a whole image would shift every image after it; it is left out.
        const QByteArray& data = LIB_PATCH[category][i].Data;
        if (data.size() != Sections::ImageSize)
            continue;
        images += data;
        ++written;
    }
    if (written == 0)
        return {};
    const QByteArray count = QByteArray::number(written).rightJustified(Sections::LibraryCountDigits, '0');
    return Sections::frame(Sections::libraryOpen(category), count + images, Sections::libraryClose(category));
}

void GetLibraryData(const QByteArray& text, int category)
{
    if (category < 0 || category >= Categories)
        return;
    applyCategory(text, LibraryScan::scan(text), category);
}

void Load_SoundLib(const QString& path) { loadLibraryFile(path); }

void Load_SoundLib_Stored()
{
    if (LIB_LOADED)
        return;
    LIB_LOADED = true;
    // Damage in the stored library was reported at start-up.
    Load_SoundLib(DataFilePath());
}

void Load_SoundLib_As()
{
    // Merge into the whole library, never into a part that the stored copy would later
    // replace.
    Load_SoundLib_Stored();
    ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::LibraryLoad, QString());
    if (!ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Open, QString()))
        return;
    const QByteArray text = loadLibraryFile(ZAV_FileM_Module::FILEMANFileName);
    if (!DamagedLibrary(text).isEmpty())
        UserMessage::tell(QString("\"%1\" is damaged; the sounds that could be read have been loaded.")
                              .arg(ZAV_FileM_Module::FILEMANFileName));
}

bool Save_SoundLib_as()
{
    if (!Libra_CheckYes())
        return false;
    ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::LibrarySave, QString());
    return ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Save, QString()) && Save_SoundLib();
}

bool Save_SoundLib()
{
    QByteArray text;
    for (int c = 0; c < Categories; ++c)
        text += SetLibraryData(c);
    if (text.size() < MinimumText) {
        UserMessage::tell("Nothing to save.");
        return false;
    }
    return ZAV_FileM_Module::SaveReporting(ZAV_FileM_Module::FILEMANFileName, text, false);
}

} // namespace File_Module
