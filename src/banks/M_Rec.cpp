#include "banks/M_Rec.h"

#include <QPushButton>
#include <QSlider>

#include "banks/TransferDialogs.h"
#include "midi/ReceiveChain.h"

M_Rec::M_Rec(QWidget* parent) : TransferDialog(parent)
{
    setWindowTitle(QStringLiteral("Receive"));
    setFixedSize(362, 77);
    bar_ = TransferDialogs::Bar(this, {16, 10, 334, 12});
    stat_ = TransferDialogs::Label(this, {26, 26, 315, 18}, QColor(11, 11, 11));
    readout_ = TransferDialogs::Label(this, {128, 55, 54, 16}, Qt::black);
    start_ = TransferDialogs::Button(this, {282, 50, 68, 20}, QStringLiteral("Start"));
    cancel_ = TransferDialogs::Button(this, {202, 50, 68, 20}, QStringLiteral("Cancel"));
    slider_ = TransferDialogs::Slider(this, {16, 49, 100, 27});

    ReceiveChain& chain = ReceiveChain::instance();
    connect(start_, &QPushButton::clicked, this, [&chain] { chain.StartCom_Click(); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        applySlider(v);
        refresh();
    });
    connect(&chain, &ReceiveChain::changed, this, [this] { refresh(); });
    connect(&chain, &ReceiveChain::closeRequested, this, &QWidget::close);
    chain.Opened();
    Form_Activate();
}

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
    const ReceiveChain& c = ReceiveChain::instance();
    return {c.Status(), c.Progress(), c.Maximum(), c.IntervalText()};
}
