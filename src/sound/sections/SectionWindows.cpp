/*
 * Builds the non-modal section windows. SectionWindow places a panel and four buttons from a Spec
 * and sets the Spec's open flag at construction; closing or destruction clears it. Each time the
 * window becomes active, it refreshes the title, the picker button and the compare snapshot.
 * CNT_Slot and CNT_Mod bind the two Specs to their panels and register them, and the Win functions
 * keep at most one of each through guarded pointers.
 */
#include "sound/sections/SectionWindows.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"
#include "sound/sections/SectionCopy.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace Sections {

SectionWindow::SectionWindow(const Spec& spec, WindowSection* panel)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      spec_(spec), panel_(panel)
{
    // Closing deletes the window, so the QPointer instances go null and the next Win call creates
    // a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(spec.size);
    setWindowTitle(QString::fromLatin1(spec.firstTitle));
    panel_->setParent(this);
    panel_->setGeometry(spec.panel);
    auto button = [this, &spec](const char* caption, int left, int width) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(left, spec.buttonTop, width, 22);
        // Auto-default is off on every button, so only Done, made default below, answers Enter.
        b->setAutoDefault(false);
        return b;
    };
    compare_ = button("Restore/Compare", spec.compareLeft, spec.compareWidth);
    done_ = button("Done", spec.doneLeft, spec.doneWidth);
    reset_ = button("Reset All", spec.resetLeft, spec.resetWidth);
    select_ = button("Select From Bank", spec.selectLeft, 140);
    done_->setDefault(true);
    connect(compare_, &QPushButton::clicked, this, [this] { panel_->RestCom_Click(); });
    connect(done_, &QPushButton::clicked, this, &QWidget::close);
    connect(reset_, &QPushButton::clicked, this, [this] { panel_->ResetAll(); });
    connect(select_, &QPushButton::clicked, this, [this] {
        if (PickSection)
            PickSection(QString::fromLatin1(spec_.kind));
    });
    // Enabled only when PickSection is already set; Activate checks again on each activation.
    select_->setEnabled(bool(PickSection));
    *spec_.openFlag = true;
    // Open, hidden or not, the panel follows its section of the sound being edited.
    connect(&Q_Sound::Notifier(), &Q_Sound::SoundSignals::parameterChanged, this, [this](int instrument, int p, int v) {
        // Only values of the current instrument that fall inside the panel's snapshot are shown.
        // The flag test skips updates once closeEvent has cleared it.
        if (*spec_.openFlag && instrument == CUR_INS && panel_->Snapshot().Numbers().contains(p))
            panel_->ShowValue(p, v);
    });
}

SectionWindow::~SectionWindow()
{
    *spec_.openFlag = false;
}

QString SectionWindow::Title() const
{
    const QString title = QString::fromLatin1(spec_.title);
    if (QMODE == 0)
        return title;
    // In multi mode the gap and the 1-based instrument follow: CUR_INS 0 gives "Slot Matrix  (Inst
    // 1)".
    return title + QString::fromLatin1(spec_.gap) + QStringLiteral("(Inst %1)").arg(CUR_INS + 1);
}

void SectionWindow::Activate()
{
    setWindowTitle(Title());
    select_->setEnabled(bool(PickSection));
    panel_->Form_Activate();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SectionWindow::changeEvent(QEvent* event)
{
    // Activation refreshes the window before the base class handles the event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
    QDialog::changeEvent(event);
}

void SectionWindow::closeEvent(QCloseEvent* event)
{
    *spec_.openFlag = false;
    QDialog::closeEvent(event);
}

void SectionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
}

namespace {

// Read in Spec's field order: compare at 590, 140 wide; Done at 738, 60 wide; Reset All at 342, 92
// wide; the picker at 442, always 140 wide.
const SectionWindow::Spec slotWindow{
    {810, 327}, {0, 0, 810, 293}, 299, 590, 140, 738, 60, 342, 92, 442,
    "Slot Matrix", "  ", "Slot Matrix", "SLT", &Cont_Slt_ON};
const SectionWindow::Spec modWindow{
    {617, 190}, {0, 0, 610, 148}, 160, 384, 140, 531, 80, 149, 80, 236,
    "Modifiers", " ", "Untitled", "MOD", &Cont_Mod_ON};

// Guarded pointers that become null when their window is deleted on close.
QPointer<::CNT_Slot> slotInstance;
QPointer<::CNT_Mod> modInstance;

} // namespace

} // namespace Sections

CNT_Slot::CNT_Slot()
    : SectionWindow(Sections::slotWindow, new Sections::Cont_Slt(nullptr))
{
    PanelRegistry::Register(PanelRegistry::MAT, Panel());
}

Sections::Cont_Slt* CNT_Slot::MAT() const
{
    return static_cast<Sections::Cont_Slt*>(Panel());
}

CNT_Mod::CNT_Mod()
    : SectionWindow(Sections::modWindow, new Sections::Cont_Mod(nullptr))
{
    PanelRegistry::Register(PanelRegistry::MM, Panel());
}

Sections::Cont_Mod* CNT_Mod::MM() const
{
    return static_cast<Sections::Cont_Mod*>(Panel());
}

namespace Win {

::CNT_Slot& CNT_Slot()
{
    // The factory alone creates and shows a window, so an existing one is returned as it is.
    return SingleWindows::get(Sections::slotInstance, [] {
        auto* w = new ::CNT_Slot();
        w->show();
        return w;
    });
}

::CNT_Mod& CNT_Mod()
{
    return SingleWindows::get(Sections::modInstance, [] {
        auto* w = new ::CNT_Mod();
        w->show();
        return w;
    });
}

bool CNT_SlotExists()
{
    return !Sections::slotInstance.isNull();
}

bool CNT_ModExists()
{
    return !Sections::modInstance.isNull();
}

void hideSlotWindow()
{
    // Hiding keeps the object and its open flag, so the panel keeps following parameter changes.
    if (Sections::slotInstance)
        Sections::slotInstance->hide();
}

void hideModWindow()
{
    if (Sections::modInstance)
        Sections::modInstance->hide();
}

} // namespace Win
