#include "ui/NameBoxClass.h"

#include "ui/Migration_Module.h"
#include "ui/pictures/Pictures.h"

#include <QPainter>

namespace {
constexpr QSize BoxSize(136, 22);
constexpr int TextX = 4;
constexpr int Baseline = 14;
}

NameBoxClass::NameBoxClass(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(BoxSize);
}

void NameBoxClass::setText(const QString& s)
{
    mText = s;
    Migration_Module::reDraw(this);
}

void NameBoxClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap picture = Pictures::get("NameImg.bmp");
    p.drawPixmap(0, 0, picture);
    QFont font = p.font();
    // Sizes are given for a 72-dpi layout: one point per pixel keeps a 16-character name
    // inside the box.
    font.setPixelSize(TextSize > 0 ? TextSize : 12);
    font.setBold(Bold);
    p.setFont(font);
    p.drawText(TextX, Baseline, mText); // no wrapping, no eliding: the box's edge cuts it
}

namespace Pictures {
// The name box background: a pale display window with a thin dark frame, so the default
// (dark) text colour reads on it.
void addNameBoxPicture(Table& table)
{
    table.insert(QStringLiteral("NameImg.bmp"), {BoxSize, [](QSize size) {
        QImage img = blank(size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(0xE4, 0xE7, 0xDC));
        fill.setColorAt(1, QColor(0xC6, 0xCB, 0xBC));
        p.setBrush(fill);
        p.setPen(QPen(QColor(0x3A, 0x3C, 0x3E), 1));
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
        return img;
    }});
}
}
