/*
 * Builds the transmit dialog at fixed pixel places and ties it to the TransmitChain singleton,
 * which owns the transfer. Unlike the receive dialog, the constructor does not activate it; ShowMe
 * first sets the kind on the chain, then shows the window application-modal and runs activation.
 * Start and the slider go to the chain, and chain signals redraw or close the window. On each
 * redraw, refreshMore takes the Stop button's caption from the chain.
 */
#include "banks/M_Trn.h"

#include <QPushButton>
#include <QSlider>

#include "banks/TransferDialogs.h"
#include "midi/TransmitChain.h"

M_Trn::M_Trn(QWidget* parent) : TransferDialog(parent)
{
    setWindowTitle(QStringLiteral("Transmit"));
    // Two lines of status: a program's label and its name, or what was not sent, show whole.
    setFixedSize(365, 101);
    bar_ = TransferDialogs::Bar(this, {22, 10, 331, 12});
    stat_ = TransferDialogs::Label(this, {22, 24, 331, 40}, QColor(18, 18, 18));
    stat_->setWordWrap(true);
    slider_ = TransferDialogs::Slider(this, {22, 74, 100, 27});
    readout_ = TransferDialogs::Label(this, {123, 76, 73, 20}, Qt::black);
    stop_ = TransferDialogs::Button(this, {197, 76, 68, 20}, QStringLiteral("Stop"));
    start_ = TransferDialogs::Button(this, {277, 76, 68, 20}, QStringLiteral("Start"));

    TransmitChain& chain = TransmitChain::instance();
    connect(start_, &QPushButton::clicked, this, [&chain] { chain.StartCom_Action(); });
    // Stop asks the chain first; only a true result closes the dialog, and so ends the transfer,
    // while false leaves it open showing the chain's new state.
    connect(stop_, &QPushButton::clicked, this, [this, &chain] {
        if (chain.StartCom1_Action())
            close();
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        applySlider(v);
        refresh();
    });
    connect(&chain, &TransmitChain::changed, this, [this] { refresh(); });
    connect(&chain, &TransmitChain::closeRequested, this, &QWidget::close);
}

M_Trn::~M_Trn()
{
    // Ends the transfer only if no close already did.
    if (!closed())
        TransmitChain::instance().Close();
}

void M_Trn::ShowMe(int kind)
{
    TransmitChain::instance().ShowMe(kind);
    // Modality is set before show() because Qt applies a modality change only when the window is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // Activation runs once the window is visible and sets the slider from the chain's
    // Form_Activate result.
    Form_Activate();
}

int M_Trn::activationSetting() { return TransmitChain::instance().Form_Activate(); }
void M_Trn::applySlider(int value) { TransmitChain::instance().HScroll1_Change(value); }
void M_Trn::endTransfer() { TransmitChain::instance().Close(); }
// The caption follows the chain's state, so the same button can read differently during one
// transfer.
void M_Trn::refreshMore() { stop_->setText(TransmitChain::instance().StopCaption()); }

TransferDialog::View M_Trn::view() const
{
    const TransmitChain& c = TransmitChain::instance();
    return {c.Status(), c.Progress(), c.Maximum(), c.IntervalText()};
}
