#include "sound/SndEdit.h"

#include <QPainter>

SndEdit::SndEdit(QWidget* parent) : ScreenContainer({300, -350, 20, 10}, {802, 456}, std::nullopt, parent) {}

void SndEdit::SetName(const QByteArray& name)
{
    name_ = QString::fromLatin1(name).trimmed();
    update();
}

void SndEdit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1B, 0x1D, 0x20));
    p.setPen(QColor(0x55, 0x5A, 0x60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPointSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xC8, 0xED, 0xF9));
    p.drawText(rect().adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop, name_);
}
