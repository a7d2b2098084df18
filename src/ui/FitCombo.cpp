/*
 * A combo box whose closed label and open list both shrink the text to fit instead of eliding it.
 * paintEvent draws the frame, works out the text room and sets the fitted font before the style
 * draws the label.
 */
#include "ui/FitCombo.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/FitDelegate.h"
#include "ui/FitText.h"

FitCombo::FitCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new FitDelegate(this));
    // The list is never elided or scrolled sideways; FitDelegate makes each row fit instead.
    view()->setTextElideMode(Qt::ElideNone);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QRect FitCombo::textRoom() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style draws the row one pixel in from each side of the edit field.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
}

void FitCombo::paintEvent(QPaintEvent* event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    // With no row chosen, the placeholder is shown in the palette's placeholder colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = placeholderText();
    }
    QRect room = textRoom();
    // An icon takes its width plus 4 pixels from the left of the text room.
    if (!opt.currentIcon.isNull())
        room.setLeft(room.left() + opt.iconSize.width() + 4);
    const int flags = int(opt.textAlignment);
    const QFont fitted = FitText::fitting(font(), room, flags, opt.currentText);
    // The label is drawn in the painter's font, so the fitted face has to be set before
    // drawControl.
    painter.setFont(fitted);
    if (!opt.currentText.isEmpty())
        FitText::note(painter, room, flags, opt.currentText, fitted);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
