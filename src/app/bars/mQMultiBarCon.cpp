/*
 * Builds the multi-mode command bar: a number label, a title, six command buttons and a name box.
 * It maps two-letter command keys to editor actions through a fixed table, and HideMe and
 * RestoreME take the bar off-screen and bring it back.
 */
#include "app/bars/mQMultiBarCon.h"
#include "model/Actions.h"

mQMultiBarCon::mQMultiBarCon(QWidget* parent) : mQBarCon({938, 30}, parent)
{
    number_ = addNumber(QStringLiteral("001"), 36);
    number_->setObjectName(QStringLiteral("CurMltN"));
    addTitle(QStringLiteral("Multi:"), 53, 235);
    // There is no button 3.
    addButtons({
        {0, 250, "Bank", nullptr, true},
        {1, 340, "Edit", nullptr, true},
        {2, 430, "Mixer", nullptr, false},
        {4, 520, "Controls", nullptr, false},
        {5, 610, "Make Snap", "Snap Shot of current Sound", true},
        {6, 700, "View Snaps", "View Snap Shots", true},
    });
    // Marks the button with id 0, Bank, as the default one of the bar.
    Comm(0)->setDefault(true);
    name_ = addNameBox();
    name_->setObjectName(QStringLiteral("CurMltT"));
}

qint64 mQMultiBarCon::actionOf(const QString& key) const
{
    static const QMap<QString, qint64> actions{
        {"ba", Actions::MultiBankScreen},
        {"ed", Actions::MultiEditScreen},
        {"co", Actions::SoundEditorWindow},
        {"mi", Actions::MultiMixer},
        {"ma", Actions::TakeSnapshot},
        {"vi", Actions::SnapshotWindow},
    };
    // Any key not in the table gives 0.
    return actions.value(key, 0);
}

void mQMultiBarCon::HideMe()
{
    setVisible(false);
    // The bar is shrunk and moved above the top of the screen as well as hidden.
    resize(20, 10);
    move(200, -250);
}

void mQMultiBarCon::RestoreME()
{
    resize(865, 30);
    move(-1, 45);
    setVisible(true);
}
