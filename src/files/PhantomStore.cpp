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
using Public_Properties_Module::PhanS;

constexpr qsizetype storeImage = 384;
constexpr int storeSlots = 100;
const QByteArray storeOpen = "PhantomSounds >";
const QByteArray storeClose = "<PhantomSounds ";

bool readTheFile = false;

using StoredBanks = std::array<QList<QByteArray>, OfflineBanks>;

// Digits only, as the writer writes them; -1 otherwise.
int storeNumber(const QByteArray& digits)
{
    for (char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return digits.isEmpty() ? -1 : digits.toInt();
}

// The images of each bank, or nothing when the text is not exactly what the writer
// writes: whole sections one after another, each bank at most once.
std::optional<StoredBanks> parseStore(const QByteArray& text)
{
    StoredBanks banks;
    std::array<bool, OfflineBanks> seen{};
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.mid(at, storeOpen.size()) != storeOpen)
            return std::nullopt;
        at += storeOpen.size();
        const QByteArray number = text.mid(at, 2);
        const int bank = storeNumber(number);
        const int count = storeNumber(text.mid(at + 2, 3));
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

void fillBanks(const StoredBanks& banks)
{
    for (int b = 0; b < OfflineBanks; ++b)
        for (int slot = 0; slot < storeSlots; ++slot) {
            mQ_SND r;
            const QByteArray image = banks[size_t(b)].value(slot);
            if (image.count('\0') != image.size())
                r.Data = image; // an all-zero image is an empty slot between sounds
            PhanS[size_t(b)][size_t(slot)] = r;
        }
}

QString backupBase() { return DataFolder::file(BackupFileName); }

QString keptText(const DataBackup::Kept& kept)
{
    return kept.error.isEmpty() ? QStringLiteral("The file was kept as \"%1\".").arg(kept.path)
                                : QStringLiteral("It could not be kept as a backup (%1) and will not be replaced.")
                                      .arg(kept.error);
}

} // namespace

QString FilePath() { return DataFolder::file(FileName); }

void StartupLoad()
{
    readTheFile = true;
    const QString path = FilePath();
    QString readError;
    const QByteArray text = ZAV_FileM_Module::Load_File(path, &readError);
    const std::optional<StoredBanks> banks = readError.isEmpty() ? parseStore(text) : std::nullopt;
    if (banks) {
        fillBanks(*banks);
        return;
    }
    fillBanks({});
    const QString start = QStringLiteral("The Phantom Sound Banks start empty.");
    if (!readError.isEmpty())
        UserMessage::tell(QStringLiteral("\"%1\" could not be read: %2\n%3\n%4")
                              .arg(path, readError, start, keptText(DataBackup::moveAside(path, backupBase()))));
    else
        UserMessage::tell(QStringLiteral("\"%1\" is damaged.\n%2\n%3")
                              .arg(path, start, keptText(DataBackup::keep(backupBase(), text))));
}

ZAV_FileM_Module::WriteResult Save()
{
    const QString path = FilePath();
    // Banks never read from the file must not replace it.
    if (!readTheFile && QFileInfo::exists(path))
        return {true, {}};
    QString readError;
    const QByteArray stored = ZAV_FileM_Module::Load_File(path, &readError);
    if (!readError.isEmpty()) {
        if (const auto kept = DataBackup::moveAside(path, backupBase()); !kept.error.isEmpty())
            return {false, QStringLiteral("the file could not be read (%1) nor kept as a backup (%2)")
                               .arg(readError, kept.error)};
    } else if (!parseStore(stored)) {
        if (const auto kept = DataBackup::keep(backupBase(), stored); !kept.error.isEmpty())
            return {false, QStringLiteral("the damaged file could not be kept as a backup: %1").arg(kept.error)};
    }
    return ZAV_FileM_Module::Save_Settings_0(path, File_Module::SetPhantomData(QStringLiteral("PHANS")));
}

void ResetState() { readTheFile = false; }

} // namespace PhantomStore
