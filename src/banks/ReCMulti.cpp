/*
 * Builds the non-blocking "Receive Multi" tool window, whose label shows ArrangementChain's status
 * text and stops the chain's transfer when the window goes away. The label follows the chain's
 * changed signal, and the Close button or the chain's closeRequested close the window. closeEvent
 * calls Close and sets closed_, so the destructor, which runs after the close because of
 * WA_DeleteOnClose, does not call Close again. A window destroyed without a close event still
 * stops the transfer from the destructor.
 */
#include "banks/ReCMulti.h"

#include <QCloseEvent>
#include <QLabel>

#include "banks/TransferDialogs.h"
#include "controls/ButtonClass.h"
#include "midi/ArrangementChain.h"

ReCMulti::ReCMulti(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Receive Multi"));
    // Wide enough for a name of sixteen wide characters, two lines for what stopped a
    // transfer and how far it got.
    setFixedSize(350, 84);

    ArrangementChain& chain = ArrangementChain::instance();
    stat_ = new QLabel(chain.Status(), this);
    stat_->setGeometry(10, 7, 330, 40);
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setWordWrap(true);
    QFont f = stat_->font();
    f.setPointSize(11);
    stat_->setFont(f);
    stat_->setStyleSheet(QStringLiteral("color: black;"));

    close_ = new ButtonClass(QStringLiteral("Close"), 25, this);
    close_->setGeometry(134, 53, 81, 21);
    connect(close_, &ButtonClass::Click, this, &QWidget::close);
    // The lambda holds the singleton chain by reference; using this window as the context ends the
    // connection when the window is deleted.
    connect(&chain, &ArrangementChain::changed, this, [this, &chain] { stat_->setText(chain.Status()); });
    connect(&chain, &ArrangementChain::closeRequested, this, &QWidget::close);
}

ReCMulti::~ReCMulti()
{
    if (!closed_)
        ArrangementChain::instance().Close();
}

void ReCMulti::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        ArrangementChain::instance().Close();
    }
    event->accept();
}
