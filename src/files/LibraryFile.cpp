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

void applyCategory(const QByteArray& text, const LibraryScan::Index& index, int c)
{
    const qsizetype p = index.open[c];
    const qsizetype q = index.close[c];
    if (p < 0 || q < 0)
        return;
    const qsizetype between = q - p - Sections::MarkerSize;
    if (between < MinimumBody)
        return;
    // The five-digit count is not trusted: the images that are really there count.
    const qsizetype bodyAt = p + Sections::MarkerSize + Sections::LibraryCountDigits;
    const qsizetype bodySize = between - Sections::LibraryCountDigits;
    const int n = int(std::min<qsizetype>(bodySize / Sections::ImageSize, StoreSize));
    LIB_SIZE[c] = n;
    for (int i = 0; i < n; ++i) {
        mQ_SND rec;
        rec.Data = text.mid(bodyAt + qsizetype(i) * Sections::ImageSize, Sections::ImageSize);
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

void Load_SoundLib(const QString& path)
{
    loadText(ZAV_FileM_Module::Load_File(path));
    Libra_DispNumsInCat();
    Libra_DisplayCat(CUR_CAT);
}

void Load_SoundLib_Stored()
{
    if (LIB_LOADED)
        return;
    LIB_LOADED = true;
    Load_SoundLib(DataFolder::file(DataFileName));
}

void Load_SoundLib_As()
{
    // Merge into the whole library, never into a part that the stored copy would later
    // replace.
    Load_SoundLib_Stored();
    ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::LibraryLoad, QString());
    if (ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Open, QString()))
        Load_SoundLib(ZAV_FileM_Module::FILEMANFileName);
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
