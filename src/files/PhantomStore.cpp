/*
 * Keeps the two offline-bank stores in files in the data folder from one run to the next.
 * StartupLoad reads a file and takes it only when parseStore finds exactly the writer's format;
 * otherwise the banks start empty and the bad file is set aside as a backup. Save writes what
 * File_Module::SetPhantomData returns, which parseStore reads back. The readTheFile flags are set
 * by StartupLoad and cleared by ResetState. They stop Save from replacing an existing file whose
 * banks were never loaded in this run.
 */
#include "files/PhantomStore.h"

#include <QFileInfo>
#include <array>
#include <optional>

#include "files/DataBackup.h"
#include "files/PhantomFiles.h"
#include "files/UserMessage.h"
#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"

namespace PhantomStore {
namespace {

using Public_Properties_Module::OfflineBanks;

constexpr qsizetype storeImage = 384;
constexpr int storeSlots = 100;

// What differs between the two kinds of bank.
struct StoreKind {
    const char* fileName;
    const char* kind; // File_Module::SetPhantomData
    const char* title; // for the user
};

const StoreKind& storeKind(Banks banks)
{
    static const StoreKind sounds{FileName, "PHANS", "The Phantom Sound Banks"};
    static const StoreKind multis{MultiFileName, "PHANM", "The Phantom Multi Banks"};
    return banks == Banks::Multis ? multis : sounds;
}

// Index 0 is the sound banks and index 1 the multi banks.
std::array<bool, 2> readTheFile{};

bool& wasRead(Banks banks) { return readTheFile[banks == Banks::Multis ? 1 : 0]; }

using StoredBanks = std::array<QList<QByteArray>, OfflineBanks>;

// Digits only, as the writer writes them; -1 otherwise.
int storeNumber(const QByteArray& digits)
{
    // "12" gives 12, while "1a", "-1" and "" give -1, so no sign or blank gets past.
    for (char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return digits.isEmpty() ? -1 : digits.toInt();
}

// The images of each bank, or nothing when the text is not exactly what the writer
// writes: whole sections one after another, each bank at most once.
std::optional<StoredBanks> parseStore(const StoreKind& k, const QByteArray& text)
{
    File_Module::PhantomMarkers markers;
    if (!File_Module::PhantomMarkersOf(QLatin1String(k.kind), markers))
        return std::nullopt;
    const QByteArray& storeOpen = markers.open;
    const QByteArray& storeClose = markers.close;
    StoredBanks banks;
    std::array<bool, OfflineBanks> seen{};
    qsizetype at = 0;
    // Sections may come in any bank order, but each one must be whole. For example: the open
    // marker, "03", "002", then 768 image bytes, then the close marker and "03". An empty text
    // passes with every bank empty, which is also what SetPhantomData writes for empty stores.
    while (at < text.size()) {
        if (text.mid(at, storeOpen.size()) != storeOpen)
            return std::nullopt;
        at += storeOpen.size();
        const QByteArray number = text.mid(at, 2);
        const int bank = storeNumber(number);
        const int count = storeNumber(text.mid(at + 2, 3));
        // A count of 0 is refused; the writer leaves out empty banks instead of writing a zero
        // count.
        if (number.size() != 2 || bank < 0 || bank >= OfflineBanks || seen[size_t(bank)] || count < 1
            || count > storeSlots)
            return std::nullopt;
        at += 5;
        const qsizetype payload = count * storeImage;
        if (text.size() - at < payload + storeClose.size() + 2
            || text.mid(at + payload, storeClose.size() + 2) != storeClose + number)
            return std::nullopt;
        for (int slot = 0; slot < count; ++slot)
            banks[size_t(bank)] << text.mid(at + slot * storeImage, storeImage);
        seen[size_t(bank)] = true;
        at += payload + storeClose.size() + 2;
    }
    return banks;
}

template <typename Record, size_t Slots>
void fillRows(std::array<std::array<Record, Slots>, OfflineBanks>& rows, const StoredBanks& banks)
{
    for (int b = 0; b < OfflineBanks; ++b)
        for (size_t slot = 0; slot < Slots; ++slot) {
            Record r;
            // value returns an empty array for slots past the stored count. That array, like an
            // all-zero image, leaves the record's Data unset.
            const QByteArray image = banks[size_t(b)].value(qsizetype(slot));
            if (image.count('\0') != image.size())
                r.Data = image; // an all-zero image is an empty slot between records
            rows[size_t(b)][slot] = r;
        }
}

void fillBanks(Banks kind, const StoredBanks& banks)
{
    if (kind == Banks::Multis)
        fillRows(Public_Properties_Module::PhanM, banks);
    else
        fillRows(Public_Properties_Module::PhanS, banks);
}

} // namespace

QString FilePath(Banks banks) { return DataFolder::file(QLatin1String(storeKind(banks).fileName)); }

QString BackupPath(Banks banks) { return FilePath(banks) + QStringLiteral(".bak"); }

void StartupLoad(Banks kind)
{
    const StoreKind& k = storeKind(kind);
    // Set before reading, so a failed read still lets Save replace the file; that is why the bad
    // file is moved aside or copied to the backup path first.
    wasRead(kind) = true;
    const QString path = FilePath(kind);
    QString readError;
    const QByteArray text = ZAV_FileM_Module::Load_File(path, &readError);
    const std::optional<StoredBanks> banks = readError.isEmpty() ? parseStore(k, text) : std::nullopt;
    if (banks) {
        fillBanks(kind, *banks);
        return;
    }
    // An empty StoredBanks clears every slot of every bank.
    fillBanks(kind, {});
    const QString start = QStringLiteral("%1 start empty.").arg(QLatin1String(k.title));
    if (!readError.isEmpty())
        UserMessage::tell(QStringLiteral("\"%1\" could not be read: %2\n%3\n%4")
                              .arg(path, readError, start,
                                   DataBackup::told(DataBackup::moveAside(path, BackupPath(kind)), path)));
    else
        UserMessage::tell(QStringLiteral("\"%1\" is damaged.\n%2\n%3")
                              .arg(path, start, DataBackup::told(DataBackup::keep(BackupPath(kind), text), path)));
}

ZAV_FileM_Module::WriteResult Save(Banks kind)
{
    const StoreKind& k = storeKind(kind);
    const QString path = FilePath(kind);
    // Banks never read from the file must not replace it.
    if (!wasRead(kind) && QFileInfo::exists(path))
        return {true, {}};
    QString readError;
    const QByteArray stored = ZAV_FileM_Module::Load_File(path, &readError);
    if (!readError.isEmpty()) {
        if (const auto kept = DataBackup::moveAside(path, BackupPath(kind)); !kept.error.isEmpty())
            return {false, QStringLiteral("the file could not be read (%1) nor kept as a backup (%2)")
                               .arg(readError, kept.error)};
    } else if (!parseStore(k, stored)) {
        if (const auto kept = DataBackup::keep(BackupPath(kind), stored); !kept.error.isEmpty())
            return {false, QStringLiteral("the damaged file could not be kept as a backup: %1").arg(kept.error)};
    }
    return ZAV_FileM_Module::Save_Settings_0(path, File_Module::SetPhantomData(QLatin1String(k.kind)));
}

// After a reset, Save leaves an existing file alone until StartupLoad runs again.
void ResetState() { readTheFile = {}; }

} // namespace PhantomStore
