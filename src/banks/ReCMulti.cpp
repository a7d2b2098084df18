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
    setFixedSize(243, 64);

    ArrangementChain& chain = ArrangementChain::instance();
    stat_ = new QLabel(chain.Status(), this);
    stat_->setGeometry(0, 7, 243, 20);
    stat_->setAlignment(Qt::AlignCenter);
    QFont f = stat_->font();
    f.setPointSize(11);
    stat_->setFont(f);
    stat_->setStyleSheet(QStringLiteral("color: black;"));

    close_ = new ButtonClass(QStringLiteral("Close"), 25, this);
    close_->setGeometry(81, 31, 81, 21);
    connect(close_, &ButtonClass::Click, this, &QWidget::close);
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
