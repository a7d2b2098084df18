/*
 * Builds the sound-mode command bar, with a number label, a title, six buttons and a name box, and
 * turns its two-letter command keys into editor actions. Every key but "ed" goes through the
 * action table. "ed" is taken by performOther, which opens the sound editor buffer on either the
 * bank program selected in the bank browser or the sound now being edited.
 */
#include "app/bars/mQSoundBarCon.h"

#include "app/Menu_Module.h"
#include "app/QMain.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;

mQSoundBarCon::mQSoundBarCon(QWidget* parent) : mQBarCon({792, 30}, parent)
{
    number_ = addNumber(QStringLiteral("A001"), 36);
    number_->setObjectName(QStringLiteral("CurSndN"));
    addTitle(QStringLiteral("Sound:"), 63, 239);
    addButtons({
        {0, 250, "Bank", nullptr, true},
        {1, 340, "Edit", nullptr, true},
        {2, 430, "Controls", nullptr, true},
        {3, 520, "Librarian", nullptr, true},
        {4, 610, "Make Snap", "Snap Shot of current Sound", true},
        {5, 700, "View Snaps", "View Snap Shots", true},
    });
    name_ = addNameBox();
    name_->setObjectName(QStringLiteral("CurSndT"));
}

qint64 mQSoundBarCon::actionOf(const QString& key) const
{
    static const QMap<QString, qint64> actions{
        {"ba", Actions::SoundBankScreen},
        {"co", Actions::SoundEditorWindow},
        {"li", Actions::BankManager},
        {"ma", Actions::TakeSnapshot},
        {"vi", Actions::SnapshotWindow},
    };
    // The table has no "ed" entry, and any key missing from it gives 0.
    return actions.value(key, 0);
}

void mQSoundBarCon::performOther(const QString& key)
{
    if (key != QLatin1String("ed"))
        return;
    // The selected bank program while the bank browser is shown, else the sound being
    // edited as it now stands.
    const QWidget* bank = Win::QMain().SoundBank();
    mQ_SND record;
    if (bank && !bank->isHidden()) {
        // An out-of-range bank row or program index opens nothing rather than reading outside
        // Q_SND.
        if (Cur_SBn < 0 || Cur_SBn >= SoundRows || Cur_SPr < 0 || Cur_SPr >= Programs)
            return;
        record = Q_SND[Cur_SBn][Cur_SPr];
    } else {
        // Only the data part is filled from the collected current sound; the other members keep
        // their default-constructed values.
        record.Data = Q___FIX::Collect_SND();
    }
    Menu_Module::Edit_Sound_Buffer(record, false);
}

void mQSoundBarCon::HideMe()
{
    setVisible(false);
    resize(20, 10);
    move(250, -300);
}

void mQSoundBarCon::RestoreME()
{
    move(0, 45);
    resize(875, 30);
    setVisible(true);
}
