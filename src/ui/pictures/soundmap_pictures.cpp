// The sound map's page: dark ground, one framed block per group rectangle with its title,
// each value box's label right-aligned just left of the box, and the three header strips
// with their open buttons.
#include <QPainter>

#include "model/SoundMapLayout.h"
#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

namespace Pictures {
namespace {

const QColor Ground(0x1E, 0x20, 0x23);
const QColor Block(0x2A, 0x2D, 0x31);
const QColor Frame(0x4A, 0x4F, 0x56);
const QColor Title(0xF4, 0xC8, 0x4A);
const QColor Label(0xC8, 0xCC, 0xD2);

QFont font(int px, bool bold)
{
    QFont f;
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The block a box lies in, for the left edge of its label.
QRect groupOf(const SoundMapLayout::Box& b)
{
    for (const auto& g : SoundMapLayout::Groups())
        if (g.number > 3 && g.place.contains(QRect(b.x, b.y, b.w, SoundMapLayout::BoxHeight)))
            return g.place;
    return {b.x - 60, b.y, 60, SoundMapLayout::BoxHeight};
}

QImage page(QSize size)
{
    using namespace SoundMapLayout;
    QImage img(QSize(PageWidth, PageHeight), QImage::Format_ARGB32_Premultiplied);
    img.fill(Ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Group& g : Groups()) {
        const QRect r = g.place.intersected(QRect(0, 0, PageWidth, PageHeight)).adjusted(0, 0, -1, -1);
        p.setPen(Frame);
        p.setBrush(Block);
        p.drawRect(r);
        if (g.number <= 3) {
            // Header strip: its window opens from the button on the right (the name box
            // covers the left part).
            const QRect button(StripButtonLeft, r.top() + 2, r.right() - StripButtonLeft - 2, r.height() - 3);
            p.setBrush(QColor(0x3C, 0x41, 0x48));
            p.drawRoundedRect(button, 3, 3);
            p.setFont(font(10, true));
            p.setPen(Title);
            FitText::draw(p, button, Qt::AlignCenter, QString::fromLatin1(g.title));
            continue;
        }
        p.setFont(font(10, true));
        p.setPen(Title);
        FitText::draw(p, QRect(r.left() + 4, r.top() + 1, r.width() - 8, 12), Qt::AlignLeft | Qt::AlignVCenter,
                      QString::fromLatin1(g.title));
    }
    p.setFont(font(9, false));
    p.setPen(Label);
    for (const Box& b : Boxes()) {
        // The label fills the space between the box and the nearest box or frame on its left.
        int left = groupOf(b).left() + 3;
        for (const Box& o : Boxes())
            if (o.y == b.y && o.x + o.w <= b.x && o.x + o.w + 2 > left)
                left = o.x + o.w + 2;
        const QRect r(left, b.y + 2, b.x - 3 - left, BoxHeight);
        if (r.width() > 4)
            FitText::draw(p, r, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(b.label));
    }
    p.end();
    return size == img.size() || !size.isValid() ? img : img.scaled(size);
}

} // namespace

void addSoundMapPictures(Table& table)
{
    table.insert(QStringLiteral("Sndmap.bmp"),
                 {QSize(SoundMapLayout::PageWidth, SoundMapLayout::PageHeight), page});
}

} // namespace Pictures
