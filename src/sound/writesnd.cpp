/*
 * A fixed-size, application-modal dialog that asks where the current instrument's sound should be
 * written: a bank, a program in that bank and a new name. Each time it is shown, Form_Activate
 * fills it from WriteSound::Propose, and it closes at once when there is no proposal. Changing the
 * bank refills the program list through Combo2_Change. OK hands the three choices to
 * WriteSound::Write; only a result of Yes closes the dialog. Win::writesnd keeps a single instance
 * and returns it.
 */
#include "sound/writesnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "files/UserMessage.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Records.h"
#include "sound/WriteSound.h"
#include "ui/FitCombo.h"
#include "ui/NameField.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
// QPointer turns null when the dialog is destroyed, so writesndExists reports false afterwards.
QPointer<writesnd> writesndInstance;
} // namespace

writesnd::writesnd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Write Sound to -Q-"));
    setFixedSize(411, 111);
    setWindowModality(Qt::ApplicationModal);

    auto* destination = new QLabel(QStringLiteral("Destination"), this);
    destination->setGeometry(22, 14, 86, 13);
    bank_ = new FitCombo(this);
    bank_->setGeometry(20, 39, 80, 19);
    program_ = new FitCombo(this);
    program_->setGeometry(112, 39, 180, 19);
    auto* newName = new QLabel(QStringLiteral("New Name"), this);
    newName->setGeometry(24, 77, 76, 14);
    name_ = new QLineEdit(this);
    name_->setGeometry(112, 74, 180, 19);
    NameField::keepWhole(name_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(315, 38, 68, 22);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(315, 74, 68, 22);
    // Neither button answers Return or Escape on its own.
    cancel_->setAutoDefault(false);
    ok_->setAutoDefault(false);

    // Open: the bank rows of the model.
    bank_->addItems({QStringLiteral("BANK A"), QStringLiteral("BANK B"), QStringLiteral("BANK C")});
    // The MicroQ model has only three banks; every other model also gets BANK X.
    if (Q_Synth != ModelMicroQ)
        bank_->addItem(QStringLiteral("BANK X"));

    // Every bank change rebuilds the program rows for the new bank.
    connect(bank_, &QComboBox::currentIndexChanged, this, [this] { Combo2_Change(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &writesnd::PushButton2_Action);
}

void writesnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void writesnd::Form_Activate()
{
    const std::optional<WriteSound::Proposal> proposal =
        WriteSound::Propose(QMODE != 1 && SoundBarName ? SoundBarName() : WriteSound::EditedName());
    if (!proposal) {
        // The reject is queued rather than called directly, so the dialog closes only after it has
        // finished being shown.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // Trailing blanks only pad the name; the write pads it again.
    QString text = QString::fromLatin1(toRecordText(QString::fromLatin1(proposal->name)));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    name_->setText(text);
    // CUR_INS counts from zero, so instrument 0 gives the title "Write Sound 1 to -Q-.".
    setWindowTitle(QStringLiteral("Write Sound %1 to -Q-.").arg(CUR_INS + 1));

    // A bank the model lacks selects no bank; a program must then be chosen with a bank.
    const int bank = proposal->bank >= 0 && proposal->bank < bank_->count() ? proposal->bank : -1;
    // Setting the index it already has emits no currentIndexChanged, so the program rows are
    // rebuilt directly in that case.
    if (bank_->currentIndex() == bank)
        Combo2_Change();
    else
        bank_->setCurrentIndex(bank);
    // This must run after the rows are rebuilt. For example, a proposed bank 3 on a model with
    // three banks becomes -1, the program list stays empty, and the program becomes -1 as well.
    program_->setCurrentIndex(proposal->program >= 0 && proposal->program < program_->count() ? proposal->program : -1);
}

void writesnd::Combo2_Change()
{
    // The row has to be read before clear() resets the index to -1. Every bank has the same
    // Programs rows, so the kept row is still valid.
    const int keep = program_->currentIndex();
    const int bank = bank_->currentIndex();
    program_->clear();
    if (bank < 0)
        return;
    for (int i = 0; i < Programs; ++i)
        program_->addItem(WriteSound::ProgramText(bank, i));
    program_->setCurrentIndex(keep);
}

void writesnd::PushButton2_Action()
{
    // A bank or program left unchosen reaches Write as -1.
    const A_____Aq::Sent result = WriteSound::Write(name_->text(), bank_->currentIndex(), program_->currentIndex());
    if (result == A_____Aq::Sent::NoOutput) {
        // Stays open with the user's choice, to write again once an output is chosen.
        UserMessage::tell(A_____Aq::NotSentText());
        return;
    }
    // A refusal is explained only when there is no edited sound; any result other than Yes keeps
    // the dialog open.
    if (result == A_____Aq::Sent::Refused && !Q___FIX::EditedSound()) {
        UserMessage::tell(QString::fromLatin1(Q___FIX::NoEditedSoundText));
        return;
    }
    if (result == A_____Aq::Sent::Yes)
        accept();
}

namespace Win {

::writesnd& writesnd()
{
    return SingleWindows::get(writesndInstance);
}

bool writesndExists()
{
    return !writesndInstance.isNull();
}

} // namespace Win
