#include "ui/NameBoxClass.h"

#include "ui/FitText.h"
#include "ui/Migration_Module.h"
#include "ui/pictures/Pictures.h"

#include <QPainter>

namespace {
constexpr QSize BoxSize = NameBoxClass::PlateSize;
// The name keeps this far from the picture's left and right edges.
constexpr int TextX = 4;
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

void NameBoxClass::drawPlate(QPainter& painter, QPoint topLeft, const QString& name)
{
    painter.drawPixmap(topLeft, Pictures::get(QStringLiteral("NameImg.bmp")));
    const QRect room(topLeft + QPoint(TextX, 0), QSize(BoxSize.width() - 2 * TextX, BoxSize.height()));
    FitText::draw(painter, room, Qt::AlignLeft | Qt::AlignVCenter, name);
}

void NameBoxClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont font = p.font();
    // Sizes are given for a 72-dpi layout: one point per pixel.
    font.setPixelSize(TextSize > 0 ? TextSize : 12);
    font.setBold(Bold);
    p.setFont(font);
    drawPlate(p, QPoint(0, 0), mText);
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
