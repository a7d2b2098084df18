/*
 * Keeps one receive dialog, one transmit dialog and one arrangement window, each held by a
 * QPointer and created on demand over the main window. Each transfer action first asks
 * raiseRunning: while any transfer runs, it only brings the running chain's window forward and
 * starts nothing. The Win accessors reuse a dialog that is still open or make a new one. The look
 * helpers build the shared widgets with fixed geometry, colours and ranges.
 */
#include "banks/TransferDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "banks/M_Rec.h"
#include "banks/M_Trn.h"
#include "banks/ReCMulti.h"
#include "files/UserMessage.h"
#include "midi/ArrangementChain.h"
#include "midi/ReceiveChain.h"
#include "midi/TransmitChain.h"
#include "midi/Transfers.h"
#include "multi/ArrangeBuffers.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace TransferDialogs {
namespace {

// The pointers fall back to null when their deleted-on-close windows go away.
QPointer<M_Rec> receiveDialog;
QPointer<M_Trn> transmitDialog;
QPointer<ReCMulti> arrangementWindow;

// The main window, so the dialogs stay over it (found by class: it lives in a later layer).
QWidget* owner()
{
    // Takes the first top-level widget that inherits QMain; with none, the dialogs get no parent.
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w->inherits("QMain"))
            return w;
    return nullptr;
}

template <typename W>
W* open(const QPointer<W>& w)
{
    // A dialog that has closed but is not yet deleted counts as absent.
    return w && !w->closed() ? w.data() : nullptr;
}

void bringUp(QWidget& w)
{
    w.show();
    w.raise();
    w.activateWindow();
}

// Another transfer action while one runs only brings the running one's window up.
bool raiseRunning()
{
    // True while any transfer runs, even when the running chain has no open window to raise, so
    // the caller still returns.
    if (!Transfers::Running())
        return false;
    if (ReceiveChain::instance().Running() && open(receiveDialog))
        bringUp(*receiveDialog);
    else if (TransmitChain::instance().Running() && open(transmitDialog))
        bringUp(*transmitDialog);
    else if (ArrangementChain::instance().Running() && open(arrangementWindow))
        bringUp(*arrangementWindow);
    return true;
}

} // namespace

void Receive()
{
    if (raiseRunning())
        return;
    M_Rec& d = Win::M_Rec();
    bringUp(d);
    // Applies the current kind's setting even when the dialog was already open.
    d.Form_Activate(); // the kind may have changed under an open dialog
}

void Transmit(int kind)
{
    if (raiseRunning())
        return;
    // The transmit dialog is fetched or created, then ShowMe receives the kind.
    Win::M_Trn().ShowMe(kind);
}

void ArrangementReceive()
{
    if (raiseRunning())
        return;
    ReCMulti& w = Win::ReCMulti();
    w.show();
    ArrangementChain::instance().StartSend();
}

void ArrangementSend()
{
    if (raiseRunning())
        return;
    // A non-empty text names what is missing; the user is told and any open arrangement window is
    // closed without sending.
    const QString missing = ArrangementChain::Missing();
    if (!missing.isEmpty()) {
        UserMessage::tell(missing);
        if (ReCMulti* w = open(arrangementWindow))
            w->close();
        return;
    }
    // What the editor shows goes out, not the buffers as the synth last sent them.
    Arrange::CollectEditBuffers();
    Win::ReCMulti().show();
    ArrangementChain::instance().SendArrBuffer();
}

void Reset()
{
    // Deleting a null pointer does nothing, so windows that are not open are skipped.
    delete receiveDialog.data();
    delete transmitDialog.data();
    delete arrangementWindow.data();
    Transfers::Reset();
}

void Paint(QWidget& dialog)
{
    QPalette p = dialog.palette();
    // Sets the dialog's background colour; autofill makes it fill the whole background.
    p.setColor(QPalette::Window, QColor(243, 177, 24));
    dialog.setPalette(p);
    dialog.setAutoFillBackground(true);
}

QProgressBar* Bar(QWidget* parent, QRect geometry)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(geometry);
    bar->setTextVisible(false);
    // The range 0 to 100 holds until refresh sets the real maximum.
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

QLabel* Label(QWidget* parent, QRect geometry, QColor colour)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QFont f = label->font();
    f.setPointSize(12);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

QPushButton* Button(QWidget* parent, QRect geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Keeps the button from taking the default-button role.
    button->setAutoDefault(false);
    return button;
}

QSlider* Slider(QWidget* parent, QRect geometry)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setGeometry(geometry);
    // Clicking the groove moves the slider by 20; tracking emits valueChanged throughout the drag.
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    return slider;
}

} // namespace TransferDialogs

namespace Win {

::M_Rec& M_Rec()
{
    using namespace TransferDialogs;
    // A closed dialog is replaced by a new, unshown one.
    if (!open(receiveDialog))
        receiveDialog = new ::M_Rec(owner());
    return *receiveDialog;
}

::M_Rec* M_RecOpen() { return TransferDialogs::open(TransferDialogs::receiveDialog); }

::M_Trn& M_Trn()
{
    using namespace TransferDialogs;
    if (!open(transmitDialog))
        transmitDialog = new ::M_Trn(owner());
    return *transmitDialog;
}

::M_Trn* M_TrnOpen() { return TransferDialogs::open(TransferDialogs::transmitDialog); }

::ReCMulti& ReCMulti()
{
    using namespace TransferDialogs;
    if (!open(arrangementWindow))
        arrangementWindow = new ::ReCMulti(owner());
    return *arrangementWindow;
}

::ReCMulti* ReCMultiOpen() { return TransferDialogs::open(TransferDialogs::arrangementWindow); }

} // namespace Win
