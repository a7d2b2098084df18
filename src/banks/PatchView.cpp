/*
 * Builds the single Patch View window. One button per entry of PatchExports::bankButtons() is
 * placed from PatchViewBankPlaces, and a click lists that bank's names in the text area and titles
 * the window after it. The two export buttons write the Cubase or Cakewalk file, show the
 * resulting text and refresh the buttons' tooltips. Tooltips are also refreshed on every show and
 * activation. Typed keys go to the note player hook before normal key handling. Win::PatchView
 * creates or returns the window kept in patchViewInstance.
 */
#include "banks/PatchView.h"

#include "banks/OfflineHooks.h"
#include "files/PatchExportCommands.h"
#include "files/PatchExports.h"
#include "model/Public_Properties_Module.h"
#include "ui/SingleWindows.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <iterator>
#include <type_traits>

using namespace Public_Properties_Module;

namespace {

// QPointer turns null once the window is deleted on close, so the next Win::PatchView() makes a
// new one.
QPointer<PatchView> patchViewInstance;

// Where each bank button of the table sits, in window coordinates, in table order.
struct PatchViewPlace {
    int left, top, width;
};
// Entries must stay in the same order as PatchExports::bankButtons(). Entry i positions button i.
constexpr PatchViewPlace PatchViewBankPlaces[] = {
    {38, 30, 124},  {38, 58, 124},  {38, 85, 124},  {38, 112, 124}, {27, 144, 149},
    {27, 174, 149}, {38, 208, 124}, {38, 239, 124}, {32, 275, 145}, {32, 303, 145},
};
// Fails the build when the two tables differ in length, so indexing PatchViewBankPlaces by the
// button index stays in range.
static_assert(std::size(PatchViewBankPlaces)
              == std::tuple_size_v<std::remove_cvref_t<decltype(PatchExports::bankButtons())>>);

constexpr QPoint PatchViewFrameAt{3, 8};
constexpr QPoint PatchViewTextAt{211, 14};

QFont patchViewFont()
{
    QFont f;
    f.setPointSize(12);
    return f;
}

// The path a tooltip shows: where the file goes when the path is used as it stands.
QString patchViewTip(const QString& path)
{
    // Example: a usable relative path shows its resolved form. An unusable path is shown as typed.
    return PatchExports::pathUsable(path) ? PatchExports::resolvedPath(path) : path;
}

} // namespace

PatchView::PatchView(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Patch View"));
    resize(557, 422);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    frame_ = new QGroupBox(QStringLiteral("Banks"), this);
    frame_->setGeometry(QRect(PatchViewFrameAt, QSize(196, 394)));
    frame_->setFont(patchViewFont());

    // Frame children are placed in window coordinates less the frame's corner.
    const auto place = [](QPushButton* b, int left, int top, int width) {
        b->setGeometry(QRect(QPoint(left, top) - PatchViewFrameAt, QSize(width, 22)));
    };
    const auto& table = PatchExports::bankButtons();
    const bool microQ = Q_Synth == ModelMicroQ;
    for (size_t i = 0; i < table.size(); ++i) {
        auto* b = new QPushButton(QString::fromLatin1(table[i].caption), frame_);
        b->setFont(patchViewFont());
        b->setAutoDefault(false);
        place(b, PatchViewBankPlaces[i].left, PatchViewBankPlaces[i].top, PatchViewBankPlaces[i].width);
        // The model is read once: the gaps of hidden buttons stay empty.
        b->setVisible(!microQ || table[i].onMicroQ);
        // The captured index selects the table entry when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { listBank(int(i)); });
        banks_.push_back(b);
    }
    cubase_ = new QPushButton(QStringLiteral("Create Cubase Script "), frame_);
    cakewalk_ = new QPushButton(QStringLiteral("Create Cakewalk INS"), frame_);
    for (QPushButton* b : {cubase_, cakewalk_}) {
        // The export buttons keep the default font, unlike the 12-point bank buttons.
        b->setFont(QFont());
        b->setAutoDefault(false);
    }
    place(cubase_, 11, 339, 178);
    place(cakewalk_, 11, 367, 178);
    connect(cubase_, &QPushButton::clicked, this, &PatchView::PushButton3_Action);
    connect(cakewalk_, &QPushButton::clicked, this, &PatchView::PushButton4_Action);

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(QRect(PatchViewTextAt, QSize(319, 394)));
    text_->setFont(patchViewFont());
    text_->setTabChangesFocus(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    text_->setPalette(pal);
}

void PatchView::showText(const QByteArray& text)
{
    QString shown = QString::fromLatin1(text);
    // Each carriage return becomes a line break.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text_->setPlainText(shown);
}

void PatchView::listBank(int i)
{
    const auto& bank = PatchExports::bankButtons()[size_t(i)];
    setWindowTitle(PatchExports::listingTitle(bank));
    showText(PatchExports::listing(bank));
}

void PatchView::PushButton3_Action()
{
    // The file is written first, then its shown text replaces the listing, then the tooltips are
    // refreshed.
    showText(PatchExports::shownText(PatchExports::exportFile(PatchExports::Target::Cubase)));
    Form_Activate();
}

void PatchView::PushButton4_Action()
{
    showText(PatchExports::shownText(PatchExports::exportFile(PatchExports::Target::Cakewalk)));
    Form_Activate();
}

void PatchView::Form_Activate()
{
    cubase_->setToolTip(patchViewTip(CubasePatchFileName));
    cakewalk_->setToolTip(patchViewTip(CakePatchFileName));
}

void PatchView::resizeEvent(QResizeEvent* event)
{
    // Only the text area follows the window; its right margin is 20, its bottom margin
    // equals its top one.
    text_->resize(qMax(0, width() - PatchViewTextAt.x() - 20), qMax(0, height() - 2 * PatchViewTextAt.y()));
    QWidget::resizeEvent(event);
}

void PatchView::changeEvent(QEvent* event)
{
    // Tooltips are refreshed only when the window becomes active, not when it loses focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void PatchView::showEvent(QShowEvent* event)
{
    Form_Activate();
    QWidget::showEvent(event);
}

void PatchView::keyPressEvent(QKeyEvent* event)
{
    // The key goes to the note player first, then to normal handling.
    OfflineHooks::playNote(event->text(), event->key());
    QWidget::keyPressEvent(event);
}

void PatchView::Open()
{
    ::PatchView& w = Win::PatchView();
    w.show();
    w.raise();
    w.activateWindow();
}

namespace Win {

::PatchView& PatchView()
{
    return SingleWindows::get(patchViewInstance);
}

::PatchView* PatchViewOpen()
{
    // Returns null when no window exists, and never creates one.
    return patchViewInstance.data();
}

} // namespace Win
