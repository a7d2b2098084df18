#include "sound/writesnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Records.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {

QPointer<writesnd> writesndInstance;

constexpr int NameFirst = 364; // Par_SND entries 364-379 hold the name

bool validInstrument()
{
    return CUR_INS >= 0 && CUR_INS < Instruments;
}

const mQ_SND* storeRecord(int bank, int program)
{
    if (bank < 0 || bank >= SoundRows || program < 0 || program >= Programs)
        return nullptr;
    return &Q_SND[bank][program];
}

QByteArray editedName()
{
    QByteArray name;
    if (!validInstrument())
        return name;
    for (int k = 0; k < NameSize; ++k)
        name.append(char(Par_SND[CUR_INS][NameFirst + k]));
    return name;
}

// Names are shown as typed text: only what a record can hold.
QString shownName(const QByteArray& name)
{
    return QString::fromLatin1(toRecordText(QString::fromLatin1(name)));
}

} // namespace

writesnd::writesnd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Write Sound to -Q-"));
    setFixedSize(411, 111);
    setWindowModality(Qt::ApplicationModal);

    auto* destination = new QLabel(QStringLiteral("Destination"), this);
    destination->setGeometry(22, 14, 86, 13);
    bank_ = new QComboBox(this);
    bank_->setGeometry(20, 39, 80, 19);
    program_ = new QComboBox(this);
    program_->setGeometry(112, 39, 180, 19);
    auto* newName = new QLabel(QStringLiteral("New Name"), this);
    newName->setGeometry(24, 77, 76, 14);
    name_ = new QLineEdit(this);
    name_->setGeometry(112, 74, 180, 19);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(315, 38, 68, 22);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(315, 74, 68, 22);
    // Neither button answers Return or Escape on its own.
    cancel_->setAutoDefault(false);
    ok_->setAutoDefault(false);

    // Open: the bank rows of the model.
    bank_->addItems({QStringLiteral("BANK A"), QStringLiteral("BANK B"), QStringLiteral("BANK C")});
    if (Q_Synth != ModelMicroQ)
        bank_->addItem(QStringLiteral("BANK X"));

    connect(bank_, &QComboBox::currentIndexChanged, this, [this] { Combo2_Change(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &writesnd::PushButton2_Action);
}

int writesnd::bankCount() const
{
    return Q_Synth == ModelMicroQ ? 3 : 4;
}

void writesnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void writesnd::Form_Activate()
{
    const int insBank = validInstrument() ? Par_MLT[32 + 22 * CUR_INS] : 0;
    // Drum maps are written by the drum map editor.
    if ((QMODE == 0 && Cur_SBn > 3) || (QMODE == 1 && insBank > 3)) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    QByteArray name;
    if (QMODE == 1) {
        Cur_SBn = insBank;
        Cur_SPr = Par_MLT[33 + 22 * CUR_INS];
        if (const mQ_SND* r = storeRecord(Cur_SBn, Cur_SPr))
            name = r->Name();
    } else {
        name = SoundBarName ? SoundBarName() : editedName();
    }
    // Trailing blanks only pad the name; the write pads it again.
    QString text = shownName(name);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    name_->setText(text);
    setWindowTitle(QStringLiteral("Write Sound %1 to -Q-.").arg(CUR_INS + 1));

    // A bank the model lacks selects no bank; a program must then be chosen with a bank.
    const int bank = Cur_SBn >= 0 && Cur_SBn < bank_->count() ? Cur_SBn : -1;
    if (bank_->currentIndex() == bank)
        Combo2_Change();
    else
        bank_->setCurrentIndex(bank);
    program_->setCurrentIndex(Cur_SPr >= 0 && Cur_SPr < program_->count() ? Cur_SPr : -1);
}

void writesnd::Combo2_Change()
{
    const int keep = program_->currentIndex();
    const int bank = bank_->currentIndex();
    program_->clear();
    if (bank < 0)
        return;
    for (int i = 0; i < Programs; ++i) {
        const mQ_SND* r = storeRecord(bank, i);
        program_->addItem(QStringLiteral("%1  %2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(shownName(r ? r->Name() : QByteArray())));
    }
    program_->setCurrentIndex(keep);
}

void writesnd::PushButton2_Action()
{
    const int bank = bank_->currentIndex();
    const int program = program_->currentIndex();
    if (bank < 0 || bank >= bankCount() || program < 0 || program >= Programs || !validInstrument())
        return;
    mQ_SND& buffer = Q_Declar::eQ_SND[CUR_INS];
    if (buffer.isDrumMap())
        return;
    const QByteArray name = RB_Module::StrFix(toRecordText(name_->text()), NameSize);
    for (int k = 0; k < NameSize; ++k)
        Par_SND[CUR_INS][NameFirst + k] = quint8(name[k]);
    Q___FIX::Snd_Filter(CUR_INS);
    buffer.Data = Q___FIX::Collect_SND();
    A_____Aq::Send_Wrt_Snd(buffer, bank, program, true);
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
