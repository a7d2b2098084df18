/*
 * Builds the receive dialog's widgets at fixed pixel places and ties them to the ReceiveChain
 * singleton, which holds the transfer itself. Start goes straight to the chain, while Cancel and
 * the chain's closeRequested both close the window. Slider moves and the chain's changed signal
 * redraw the dialog. The overrides hand the chain's slider setting, slider changes, a status
 * snapshot and the end of the transfer to the base dialog.
 */
#include "banks/M_Rec.h"

#include <QPushButton>
#include <QSlider>

#include "banks/TransferDialogs.h"
#include "midi/ReceiveChain.h"

M_Rec::M_Rec(QWidget* parent) : TransferDialog(parent)
{
    setWindowTitle(QStringLiteral("Receive"));
    // Two lines of status: what stopped a receive and how much arrived show whole.
    setFixedSize(362, 99);
    bar_ = TransferDialogs::Bar(this, {16, 10, 334, 12});
    stat_ = TransferDialogs::Label(this, {26, 26, 315, 40}, QColor(11, 11, 11));
    stat_->setWordWrap(true);
    readout_ = TransferDialogs::Label(this, {122, 74, 76, 20}, Qt::black);
    start_ = TransferDialogs::Button(this, {282, 72, 68, 20}, QStringLiteral("Start"));
    cancel_ = TransferDialogs::Button(this, {202, 72, 68, 20}, QStringLiteral("Cancel"));
    slider_ = TransferDialogs::Slider(this, {16, 71, 100, 27});

    ReceiveChain& chain = ReceiveChain::instance();
    connect(start_, &QPushButton::clicked, this, [&chain] { chain.StartCom_Click(); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    // The chain takes the new value before the redraw, so the readout shows the interval text that
    // follows from it.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        applySlider(v);
        refresh();
    });
    connect(&chain, &ReceiveChain::changed, this, [this] { refresh(); });
    connect(&chain, &ReceiveChain::closeRequested, this, &QWidget::close);
    // The chain learns of the opening before the dialog's own activation step runs.
    chain.Opened();
    Form_Activate();
}

// Ends the transfer here only if no close already did, so Close is not called on the chain twice.
M_Rec::~M_Rec()
{
    if (!closed()) // destroyed with its owner, never closed
        ReceiveChain::instance().Close();
}

int M_Rec::activationSetting() { return ReceiveChain::instance().SliderSetting(); }
void M_Rec::applySlider(int value) { ReceiveChain::instance().HScroll1_Change(value); }
void M_Rec::endTransfer() { ReceiveChain::instance().Close(); }

TransferDialog::View M_Rec::view() const
{
    // Every field is read fresh from the chain on each call; nothing is cached in the dialog.
    const ReceiveChain& c = ReceiveChain::instance();
    return {c.Status(), c.Progress(), c.Maximum(), c.IntervalText()};
}
