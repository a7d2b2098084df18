/*
 * Base of the transfer dialogs: each subclass supplies its slider setting, the View snapshot it
 * shows, what the slider applies and how its transfer ends. Every activation reloads the slider
 * and then repaints the bar, status line and readout from view(). Closing calls endTransfer once
 * and then lets the widget delete itself.
 */
#include "banks/TransferDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include "banks/TransferDialogs.h"

TransferDialog::TransferDialog(QWidget* parent) : QWidget(parent, TransferDialogs::ToolFlags)
{
    // The widget is deleted after it closes, so the QPointer that holds it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    TransferDialogs::Paint(*this);
}

void TransferDialog::Form_Activate()
{
    const int setting = activationSetting();
    if (setting >= 0) {
        // The setting goes in without emitting valueChanged; applySlider then applies the value
        // once, whether or not the slider moved.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(setting);
    }
    applySlider(slider_->value());
    refresh();
}

void TransferDialog::refresh()
{
    const View v = view();
    // A maximum of 0 or less still gives the bar a range of 0 to 1, and the progress is held
    // inside it.
    bar_->setMaximum(std::max(1, v.maximum));
    bar_->setValue(std::clamp(v.progress, 0, bar_->maximum()));
    stat_->setText(v.status);
    readout_->setText(v.interval);
    refreshMore();
}

void TransferDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void TransferDialog::closeEvent(QCloseEvent* event)
{
    // endTransfer runs only on the first close, even if the close is repeated.
    if (!closed_) {
        closed_ = true;
        endTransfer();
    }
    event->accept();
}
