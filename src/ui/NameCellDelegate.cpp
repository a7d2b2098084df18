/*
 * Builds the editor FitDelegate makes and, when it is a line edit, turns it into a name field
 * before handing it back.
 */
#include "ui/NameCellDelegate.h"

#include <QLineEdit>

#include "ui/NameField.h"

QWidget* NameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = FitDelegate::createEditor(parent, option, index);
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        NameField::keepWhole(field);
    return editor;
}
