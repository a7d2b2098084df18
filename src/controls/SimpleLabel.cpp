/*
 * Draws a label into its buffer and forwards the raw mouse events as signals.
 */
#include "controls/SimpleLabel.h"

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/Migration_Module.h"

#include <QMouseEvent>
#include <QPainter>

SimpleLabel::SimpleLabel(QWidget* parent)
    : DrawnCanvas(parent)
{
    // The corners outside the rounded background show the owner's background.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SimpleLabel::SetCaption(const QString& text, bool redraw)
{
    Caption = text;
    // With no buffer yet, only the text is stored. paintBuffer renders it later from Caption.
    if (!BUFF.isNull()) {
        // The transparent fill keeps the corners outside the rounded rectangle see-through, which
        // matches the attribute set in the constructor.
        BUFF.fill(Qt::transparent);
        QPainter p(&BUFF);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(BackColor);
        // The corner radius of 2 px works with the 3 px text inset so the text clears the curve.
        p.drawRoundedRect(QRectF(0, 0, width(), height()), 2, 2);
        const QFont font = systemFont(FontSize, Bold);
        p.setFont(font);
        p.setPen(ForeColor);
        // On its baseline between the label's edges: a caption too wide is drawn narrower
        // or smaller, never cut.
        FitText::draw(p, baselineRoom(font, 3, FontSize + 1, width() - 6), Qt::AlignLeft | Qt::AlignBottom, Caption);
    }
    if (redraw)
        Migration_Module::reDraw(this);
}

// A rebuilt buffer is repainted from the stored caption, without asking for a repaint.
void SimpleLabel::paintBuffer() { SetCaption(Caption, false); }

void SimpleLabel::mousePressEvent(QMouseEvent* event)
{
    // The floating point position is rounded to whole pixels before it is emitted.
    const QPoint pos = event->position().toPoint();
    emit MouseDown(pos.x(), pos.y());
}

void SimpleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit MouseUp(pos.x(), pos.y());
}

void SimpleLabel::enterEvent(QEnterEvent*) { emit MouseEnter(); }
void SimpleLabel::leaveEvent(QEvent*) { emit MouseExit(); }
