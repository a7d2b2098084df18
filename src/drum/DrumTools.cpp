/*
 * Holds the drum map window's two single-instance tool windows and the write they lead to. Each
 * window lives in a function-local QPointer: SingleWindows::get creates it on first show, and the
 * pointer goes null once the window, deleted on close, is destroyed. The key picker writes a
 * picked key into the slot held in Tag through Drum_Module::SendDrmPar and relabels that grid
 * cell. The write dialog fills its program list from the chosen bank and enables OK only while a
 * program row is selected. OK hands bank, program and name to WriteDrumMap, which stamps the name
 * into Par_drm before collecting and sending the map.
 */
#include "drum/DrumTools.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "controls/PianoSelect_Class.h"
#include "drum/DrumEdit.h"
#include "drum/Drum_Module.h"
#include "drum/FX_Drum.h"
#include "files/UserMessage.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Records.h"
#include "ui/FitCombo.h"
#include "ui/NameField.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
// QPointer tracks the QObject's destruction, so after a WA_DeleteOnClose window closes this reads
// null and the next show builds a new window.
QPointer<PianoSel>& keyPickerWindow()
{
    static QPointer<PianoSel> w;
    return w;
}
QPointer<writeDrm>& writeWindow()
{
    static QPointer<writeDrm> w;
    return w;
}
// One drum bank (D) on ModelMicroQ, two (D, E) otherwise; the dialog's bank list is built by the
// same rule, so its indexes match this range.
int drumBanksOfModel() { return Q_Synth == ModelMicroQ ? 1 : 2; }
} // namespace

namespace DrumTools {

A_____Aq::Sent WriteDrumMap(int bank, int program, const QString& name)
{
    // Bank is the dialog's list index, so bank 1 is refused on a one-bank model; program must lie
    // in 0 to DrumPrograms-1.
    if (bank < 0 || bank >= drumBanksOfModel() || program < 0 || program >= DrumPrograms)
        return A_____Aq::Sent::Refused;
    // The bank would show a map the synth never got.
    if (!Q_Midi::OutputReady())
        return A_____Aq::Sent::NoOutput;
    // The loop reads 16 bytes of the fixed text and writes them into the name bytes from
    // DrumRecord::NameIndex on.
    const QByteArray fixed = RB_Module::StrFix(toRecordText(name), 16);
    for (int k = 0; k < 16; ++k)
        Par_drm[DrumRecord::NameIndex + k] = quint8(fixed[k]);
    // The name must already be in Par_drm here, because Collect_DRM copies Par_drm as it stands.
    Q_Declar::eQ_DRM.Data = Drum_Module::Collect_DRM();
    return A_____Aq::Send_Wrt_Drm(Q_Declar::eQ_DRM, bank, program, true);
}

QString WriteTitle()
{
    // In mode 1 the title names the current instrument 1-based, e.g. CUR_INS 0 gives "Write Drum
    // Map 1 to -Q-.".
    if (QMODE == 1)
        return QStringLiteral("Write Drum Map %1 to -Q-.").arg(CUR_INS + 1);
    return QStringLiteral("Write Drum Map to -Q-.");
}

void ShowKeyPicker(QWidget* owner, int slot, int key)
{
    auto& w = keyPickerWindow();
    // Built only when no picker is alive; otherwise the open one is reused and only retargeted by
    // ShowMe.
    if (!w)
        SingleWindows::get(w, [owner] { return new PianoSel(owner); });
    w->ShowMe(slot, key);
}

void ShowWriteDialog(QWidget* owner)
{
    auto& w = writeWindow();
    if (!w)
        SingleWindows::get(w, [owner] { return new writeDrm(owner); });
    w->show();
    w->raise();
    w->activateWindow();
    // Reloads title, bank, program and name each time the dialog is shown; event() repeats this on
    // every WindowActivate.
    w->Form_Activate();
}

void CloseTools()
{
    // Each window is closed only while its pointer is live; closing deletes it, which nulls the
    // pointer.
    if (auto& w = keyPickerWindow())
        w->close();
    if (auto& w = writeWindow())
        w->close();
    // Closing the effects window also runs its release, which ends drum mode.
    if (FX_Drum* w = Win::FX_DrumIfOpen())
        w->close();
}

} // namespace DrumTools

// ---- key picker ------------------------------------------------------------------------

PianoSel::PianoSel(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(676, 48);
    keys_ = new PianoSelect_Class(this);
    keys_->setObjectName(QStringLiteral("PianoSelect_Class1"));
    keys_->setGeometry(0, 0, 676, 48); // the window's height: the keys' front edge shows
    // NoFocus keeps keyboard focus off the key strip, so key presses reach this window's
    // keyPressEvent.
    keys_->setFocusPolicy(Qt::NoFocus);
    // Tag is read when the key is clicked, so a later ShowMe retargets the same picker to another
    // slot; cell (Tag, 3) is relabelled only if the drum edit window exists.
    connect(keys_, &PianoSelect_Class::KeyON, this, [this](int key) {
        Drum_Module::SendDrmPar(DrumRecord::Key, Tag, key);
        if (Win::DrumEditExists())
            Win::DrumEdit().PrGrid()->Setlabel(Tag, 3, true);
    });
}

void PianoSel::ShowMe(int slot, int key)
{
    Tag = slot;
    keys_->SetValue(key, true);
    // Slot is 0-based and shown 1-based: slot 4 gives "Channel 5".
    setWindowTitle(QStringLiteral("Select Key:  Channel %1 Key: %2").arg(slot + 1).arg(Drum_Module::KeyText(key)));
    show();
    raise();
    activateWindow();
}

void PianoSel::keyPressEvent(QKeyEvent* event)
{
    // The key goes to DrumViews::PlayKey when one is installed, then is ignored so Qt also passes
    // it to the parent.
    if (DrumViews::PlayKey)
        DrumViews::PlayKey(event);
    event->ignore();
}

// ---- write dialog ----------------------------------------------------------------------

writeDrm::writeDrm(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Write Drum Map to -Q-"));
    setFixedSize(411, 111);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 196, 10));
    setPalette(pal);
    banks_ = new FitCombo(this);
    banks_->setObjectName(QStringLiteral("Combo2"));
    banks_->setGeometry(20, 39, 80, 19);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("sper"));
    name_->setGeometry(112, 74, 180, 19);
    NameField::keepWhole(name_);
    programs_ = new FitCombo(this);
    programs_->setObjectName(QStringLiteral("Combo1"));
    programs_->setGeometry(112, 39, 180, 19);
    auto* l3 = new QLabel(QStringLiteral("New Name"), this);
    l3->setGeometry(24, 77, 69, 16);
    auto* l1 = new QLabel(QStringLiteral("Destination"), this);
    l1->setGeometry(22, 14, 78, 19);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(315, 38, 68, 22);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(315, 74, 68, 22);
    // Neither button acts as a default button, so Enter does not press OK or Cancel.
    for (QPushButton* b : {cancel_, ok_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    banks_->addItem(QStringLiteral("BANK D"));
    if (Q_Synth != ModelMicroQ)
        banks_->addItem(QStringLiteral("BANK E"));
    // No bank starts selected; Form_Activate later picks one, and that index change fills the
    // program list through fillPrograms.
    banks_->setCurrentIndex(-1);
    connect(banks_, &QComboBox::currentIndexChanged, this, [this] { fillPrograms(); });
    // Row -1 (list cleared or reset) disables OK.
    connect(programs_, &QComboBox::currentIndexChanged, this,
            [this](int row) { ok_->setEnabled(row >= 0); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Checked again so a write never goes out with program -1.
        if (programs_->currentIndex() < 0)
            return;
        const A_____Aq::Sent result =
            DrumTools::WriteDrumMap(banks_->currentIndex(), programs_->currentIndex(), name_->text());
        // Refused closes the dialog just as a sent write does; only NoOutput keeps it open.
        if (result == A_____Aq::Sent::NoOutput) {
            // Stays open with the user's choice, to write again once an output is chosen.
            UserMessage::tell(A_____Aq::NotSentText());
            return;
        }
        close();
    });
    ok_->setEnabled(false);
}

void writeDrm::fillPrograms()
{
    // Every refill starts with no program selected and OK disabled, so a bank switch never leaves
    // a program from the old bank picked.
    programs_->clear();
    const int b = banks_->currentIndex();
    if (b >= 0)
        for (int i = 0; i < DrumPrograms; ++i)
            programs_->addItem(Q_Midi::SoundFormat(b + DrumRowFirst, i));
    programs_->setCurrentIndex(-1);
    ok_->setEnabled(false);
}

void writeDrm::Form_Activate()
{
    setWindowTitle(DrumTools::WriteTitle());
    // Cur_SBn is a row of the full bank list; row DrumRowFirst + 1 gives dialog bank 1 (BANK E).
    // Rows outside the dialog's banks fall back to bank 0 with no program.
    const int bank = Cur_SBn - DrumRowFirst;
    const bool drumBank = bank >= 0 && bank < banks_->count();
    const bool program = drumBank && Cur_SPr >= 0 && Cur_SPr < DrumPrograms;
    // The bank is set before the program because a bank change refills the program list and clears
    // its selection.
    if (banks_->currentIndex() != (drumBank ? bank : 0))
        banks_->setCurrentIndex(drumBank ? bank : 0);
    programs_->setCurrentIndex(program ? Cur_SPr : -1);
    ok_->setEnabled(program);
    // Without a drum edit window the name field keeps its last text.
    if (Win::DrumEditExists())
        name_->setText(Win::DrumEdit().CurSndT()->text());
}

bool writeDrm::event(QEvent* event)
{
    // The event is passed on unchanged after the reload.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

namespace Win {
PianoSel* PianoSelIfOpen() { return keyPickerWindow().data(); }
writeDrm* writeDrmIfOpen() { return writeWindow().data(); }
} // namespace Win
