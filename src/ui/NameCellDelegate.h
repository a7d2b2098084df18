#pragma once
// Cells of a list that holds stored names: drawn as FitDelegate draws them, and edited in
// place in a name field (NameField) that takes 16 characters and shows them all.
#include "ui/FitDelegate.h"

class NameCellDelegate : public FitDelegate {
public:
    using FitDelegate::FitDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
