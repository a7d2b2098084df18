/*
 * Builds the hidden window with its single combo box, whose one placeholder item is current, and
 * hands out one shared instance through SingleWindows.
 */
#include "app/MeNu1.h"
#include "ui/SingleWindows.h"

MeNu1::MeNu1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString());
    resize(418, 155);
    sortMe_ = new QComboBox(this);
    sortMe_->setObjectName(QStringLiteral("SortMe"));
    sortMe_->setGeometry(119, 21, 77, 19);
    sortMe_->setInsertPolicy(QComboBox::InsertAtBottom);
    sortMe_->addItem(QStringLiteral("SortMe"));
    sortMe_->setCurrentIndex(0);
}

namespace Win {
::MeNu1& MeNu1()
{
    static QPointer<::MeNu1> window;
    return SingleWindows::get(window);
}
}
