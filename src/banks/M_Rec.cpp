#include "banks/M_Rec.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "banks/TransferDialogs.h"
#include "midi/ReceiveChain.h"

M_Rec::M_Rec(QWidget* parent) : QWidget(parent, TransferDialogs::ToolFlags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Receive"));
    setFixedSize(362, 77);
    TransferDialogs::Paint(*this);

    bar_ = TransferDialogs::Bar(this, {16, 10, 334, 12});
    stat_ = TransferDialogs::Label(this, {26, 26, 315, 18}, QColor(11, 11, 11));
    readout_ = TransferDialogs::Label(this, {128, 55, 54, 16}, Qt::black);
    start_ = TransferDialogs::Button(this, {282, 50, 68, 20}, QStringLiteral("Start"));
    cancel_ = TransferDialogs::Button(this, {202, 50, 68, 20}, QStringLiteral("Cancel"));
    slider_ = TransferDialogs::Slider(this, {16, 49, 100, 27});

    ReceiveChain& chain = ReceiveChain::instance();
    connect(start_, &QPushButton::clicked, this, [&chain] { chain.StartCom_Click(); });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(slider_, &QSlider::valueChanged, this, [this, &chain](int v) {
        chain.HScroll1_Change(v);
        refresh();
    });
    connect(&chain, &ReceiveChain::changed, this, [this] { refresh(); });
    connect(&chain, &ReceiveChain::closeRequested, this, &QWidget::close);
    chain.Opened();
    Form_Activate();
}

M_Rec::~M_Rec()
{
    if (!closed_) // destroyed with its owner, never closed
        ReceiveChain::instance().Close();
}

void M_Rec::Form_Activate()
{
    ReceiveChain& chain = ReceiveChain::instance();
    const int setting = chain.SliderSetting();
    if (setting >= 0) {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(setting);
    }
    chain.HScroll1_Change(slider_->value());
    refresh();
}

void M_Rec::refresh()
{
    const ReceiveChain& chain = ReceiveChain::instance();
    bar_->setMaximum(std::max(1, chain.Maximum()));
    bar_->setValue(std::clamp(chain.Progress(), 0, bar_->maximum()));
    stat_->setText(chain.Status());
    readout_->setText(chain.IntervalText());
}

void M_Rec::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void M_Rec::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        ReceiveChain::instance().Close();
    }
    event->accept();
}
