/*
 * Converts the offline banks PhanS and PhanM to and from the sectioned text format, and wraps that
 * conversion in file dialogs. Every entry point first calls PhantomMarkersOf, so an unknown kind
 * does nothing. SetPhantomData walks all banks to build the text. GetPhantomData finds and decodes
 * one bank's section. Load_Phantom_As runs GetPhantomData for every bank over one file's text, and
 * Save_Phantom_As writes what SetPhantomData returns.
 */
#include "files/PhantomFiles.h"

#include <algorithm>

#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace File_Module {
namespace {

constexpr int phantomImage = 384;
constexpr int phantomSlots = 100;

QByteArray twoDigits(int n) { return QByteArray::number(n).rightJustified(2, '0'); }

// Returns the stored image of the sound or multi store, depending on the markers' kind.
QByteArray slotImage(const PhantomMarkers& m, int bank, int slot)
{
    return m.multis ? PhanM[size_t(bank)][size_t(slot)].Data : PhanS[size_t(bank)][size_t(slot)].Data;
}

} // namespace

bool PhantomMarkersOf(const QString& kind, PhantomMarkers& out)
{
    // The kind is matched without regard to case, so "phans" works as well.
    const QString k = kind.toUpper();
    if (k == QLatin1String("PHANS"))
        out = {"PhantomSounds >", "<PhantomSounds ", false};
    else if (k == QLatin1String("PHANM"))
        out = {"PhantomMulties>", "<PhantomMulties", true};
    else
        return false;
    return true;
}

QByteArray SetPhantomData(const QString& kind)
{
    PhantomMarkers m;
    if (!PhantomMarkersOf(kind, m))
        return {};
    QByteArray out;
    // count is one past the last slot that holds a full 384-byte image. With slots 0 and 4 full,
    // count is 5: slots 1 to 3 are written as zero images and the header ends "005". A bank with
    // no full image gets no section.
    for (int bank = 0; bank < OfflineBanks; ++bank) {
        int count = 0;
        for (int slot = 0; slot < phantomSlots; ++slot)
            if (slotImage(m, bank, slot).size() == phantomImage)
                count = slot + 1;
        if (count == 0)
            continue;
        out += m.open + twoDigits(bank) + QByteArray::number(count).rightJustified(3, '0');
        for (int slot = 0; slot < count; ++slot) {
            const QByteArray image = slotImage(m, bank, slot);
            out += image.size() == phantomImage ? image : QByteArray(phantomImage, '\0');
        }
        out += m.close + twoDigits(bank);
    }
    return out;
}

bool GetPhantomData(const QByteArray& text, const QString& kind, int bank)
{
    PhantomMarkers m;
    if (!PhantomMarkersOf(kind, m) || bank < 0 || bank >= OfflineBanks)
        return false;
    const QByteArray open = m.open + twoDigits(bank);
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return false;
    const qsizetype countAt = start + open.size();
    // Our own closing marker names the bank; a file without the number still reads.
    qsizetype end = text.indexOf(m.close + twoDigits(bank), countAt);
    if (end < 0)
        end = text.indexOf(m.close, countAt);
    // Fewer than three bytes between the markers leaves no room for the count.
    if (end < 0 || end - countAt < 3)
        return false;
    const qsizetype payloadAt = countAt + 3;
    const qsizetype payload = end - payloadAt;
    if (payload <= 79)
        return false;
    bool numeric = false;
    const int stated = text.mid(countAt, 3).toInt(&numeric);
    // A 1000-byte payload holds 2 whole images. With a stated count "005", n is min(2, 5) = 2. A
    // count such as "ab" is not numeric, so n stays 2.
    qsizetype n = std::min<qsizetype>(payload / phantomImage, phantomSlots);
    if (numeric && stated >= 0)
        n = std::min<qsizetype>(n, stated);
    // Every slot from 0 to 99 is rewritten, so slots past n are emptied rather than kept. The bank
    // stays untouched on failure only because the early returns above come before this loop.
    for (int slot = 0; slot < phantomSlots; ++slot) {
        QByteArray image;
        if (slot < n) {
            image = text.mid(payloadAt + qsizetype(slot) * phantomImage, phantomImage);
            if (image.count('\0') == phantomImage)
                image.clear(); // an empty slot between sounds
        }
        if (m.multis) {
            mQ_MLT r;
            r.Data = image;
            PhanM[size_t(bank)][size_t(slot)] = r;
        } else {
            mQ_SND r;
            r.Data = image;
            PhanS[size_t(bank)][size_t(slot)] = r;
        }
    }
    return true;
}

bool Load_Phantom_As(const QString& kind)
{
    PhantomMarkers m;
    if (!PhantomMarkersOf(kind, m))
        return false;
    ZAV_FileM_Module::Set_FileDial(m.multis ? ZAV_FileM_Module::MultiLibraryLoad : ZAV_FileM_Module::LibraryLoad,
                                   QString());
    if (!ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Open, QString()))
        return false;
    const QByteArray text = ZAV_FileM_Module::Load_File(ZAV_FileM_Module::FILEMANFileName);
    bool any = false;
    for (int bank = 0; bank < OfflineBanks; ++bank)
        any = GetPhantomData(text, kind, bank) || any;
    if (!any)
        UserMessage::tell(m.multis ? QStringLiteral("This file holds no Phantom Multi Banks.")
                                   : QStringLiteral("This file holds no Phantom Sound Banks."));
    return any;
}

bool Save_Phantom_As(const QString& kind)
{
    PhantomMarkers m;
    if (!PhantomMarkersOf(kind, m))
        return false;
    if (m.multis) {
        ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::MultiLibrarySave, QString());
    } else {
        ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::LibrarySave, QString());
        ZAV_FileM_Module::FILEMANDialogTitle = QStringLiteral("Save Phantom Sound Banks");
    }
    if (!ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Save, QString()))
        return false;
    // The text is built from the stores at save time, after the dialog closes.
    return ZAV_FileM_Module::SaveReporting(ZAV_FileM_Module::FILEMANFileName, SetPhantomData(kind), false);
}

} // namespace File_Module
