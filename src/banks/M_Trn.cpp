#include "banks/M_Trn.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "banks/TransferDialogs.h"
#include "midi/TransmitChain.h"

M_Trn::M_Trn(QWidget* parent) : QWidget(parent, TransferDialogs::ToolFlags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Transmit"));
    setFixedSize(365, 80);
    TransferDialogs::Paint(*this);

    bar_ = TransferDialogs::Bar(this, {22, 10, 331, 12});
    stat_ = TransferDialogs::Label(this, {22, 24, 331, 20}, QColor(18, 18, 18));
    slider_ = TransferDialogs::Slider(this, {22, 53, 100, 27});
    readout_ = TransferDialogs::Label(this, {123, 56, 59, 16}, Qt::black);
    stop_ = TransferDialogs::Button(this, {197, 55, 68, 20}, QStringLiteral("Stop"));
    start_ = TransferDialogs::Button(this, {277, 55, 68, 20}, QStringLiteral("Start"));

    TransmitChain& chain = TransmitChain::instance();
    connect(start_, &QPushButton::clicked, this, [&chain] { chain.StartCom_Action(); });
    connect(stop_, &QPushButton::clicked, this, [this, &chain] {
        if (chain.StartCom1_Action())
            close();
    });
    connect(slider_, &QSlider::valueChanged, this, [this, &chain](int v) {
        chain.HScroll1_Change(v);
        refresh();
    });
    connect(&chain, &TransmitChain::changed, this, [this] { refresh(); });
    connect(&chain, &TransmitChain::closeRequested, this, &QWidget::close);
}

M_Trn::~M_Trn()
{
    if (!closed_)
        TransmitChain::instance().Close();
}

void M_Trn::ShowMe(int kind)
{
    TransmitChain::instance().ShowMe(kind);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void M_Trn::Form_Activate()
{
    TransmitChain& chain = TransmitChain::instance();
    const int setting = chain.Form_Activate();
    if (setting >= 0) {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(setting);
    }
    chain.HScroll1_Change(slider_->value());
    refresh();
}

void M_Trn::refresh()
{
    const TransmitChain& chain = TransmitChain::instance();
    bar_->setMaximum(std::max(1, chain.Maximum()));
    bar_->setValue(std::clamp(chain.Progress(), 0, bar_->maximum()));
    stat_->setText(chain.Status());
    readout_->setText(chain.IntervalText());
    stop_->setText(chain.StopCaption());
}

void M_Trn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void M_Trn::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        TransmitChain::instance().Close();
    }
    event->accept();
}
