/*
 * Turns layout rows into widgets on an owner and pops value menus for them. build walks the rows
 * in order, makeWidget picks the widget class from the row's kind and copies geometry and look,
 * and makeParameter also wires a control's ValueChanged and ShowMenu to the shared handlers, each
 * lambda capturing its own control and row. After creation, build tags each widget with the row's
 * name and the "Index" and "TabIndex" properties that MultiControls::find matches later. InstRow
 * and NameLabel turn pointer input into a flag or signals for the owning panel.
 */
#include "multi/MultiControls.h"

#include <QMouseEvent>
#include <QPushButton>

#include "controls/ButtonClass.h"
#include "controls/KeyZoneClass.h"
#include "controls/VelZoneClass.h"
#include "multi/MultiEdits.h"
#include "ui/Migration_Module.h"

using MultiLayout::ControlRow;
using MultiLayout::Kind;

void InstRow::mousePressEvent(QMouseEvent* event)
{
    // Set before the base handler runs, so anything that press triggers reads this press's flag
    // rather than the previous one; it stays set until the next press, so the release handler
    // reads it too.
    contextualPress = event->button() == Qt::RightButton
                      || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    SimpleLabel::mousePressEvent(event);
}

void NameLabel::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void NameLabel::mousePressEvent(QMouseEvent* event)
{
    // The press position is relative to the label and truncated to whole pixels; the base label
    // handler is not called.
    const QPoint pos = event->position().toPoint();
    emit MouseDown(pos.x(), pos.y());
}

void NameLabel::enterEvent(QEnterEvent*) { emit MouseEnter(); }
void NameLabel::leaveEvent(QEvent*) { emit MouseExit(); }

namespace MultiControls {
namespace {

// Unpacks a 0xRRGGBB integer: 0x102030 gives red 16, green 32, blue 48.
QColor rgb(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QWidget* makeParameter(QWidget* owner, const ControlRow& row, const Handlers& handlers)
{
    // A negative row index, as single controls have (-1), becomes 0 for the control's own Index;
    // the "Index" property set in build still keeps the row's raw value.
    auto* p = new ParameterM(std::max(row.index, 0), owner);
    p->setGeometry(row.left, row.top, row.width, row.height);
    p->Caption = row.caption;
    p->Min = row.min;
    p->Max = row.max;
    p->CntType = row.look;
    p->ValueLabWidth = row.field;
    p->ValueLabel = row.initial;
    p->Param = row.param;
    p->Open();
    p->ValueLabIndex = row.row;
    // Rows with Edit::None, or an empty handler, connect nothing. The row is captured by copy, so
    // the lambda stays valid after the layout vector is gone.
    if (row.edit != MultiLayout::Edit::None && handlers.value)
        QObject::connect(p, &Parameter::ValueChanged, owner, [p, row, h = handlers.value] { h(p, row); });
    if (row.menu && handlers.menu)
        QObject::connect(p, &Parameter::ShowMenu, owner, [p, row, h = handlers.menu] { h(p, row); });
    return p;
}

QWidget* makeWidget(QWidget* owner, const ControlRow& row, const Handlers& handlers)
{
    switch (row.kind) {
    case MultiLayout::Kind::Parameter:
        return makeParameter(owner, row, handlers);
    case MultiLayout::Kind::Row: {
        auto* l = new InstRow(row.index, owner);
        l->setGeometry(row.left, row.top, row.width, row.height);
        l->FontSize = row.fontSize;
        l->Caption = row.caption;
        return l;
    }
    case MultiLayout::Kind::Text: {
        auto* l = new NameLabel(row.index, owner);
        l->setGeometry(row.left, row.top, row.width, row.height);
        l->setText(row.caption);
        QFont f = l->font();
        f.setPixelSize(row.fontSize);
        f.setBold(row.bold);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, rgb(row.color));
        l->setPalette(pal);
        return l;
    }
    case MultiLayout::Kind::Button: {
        auto* b = new ButtonClass(row.caption, row.field, owner);
        b->setGeometry(row.left, row.top, row.width, row.height);
        return b;
    }
    case MultiLayout::Kind::PushButton: {
        auto* b = new QPushButton(row.caption, owner);
        b->setGeometry(row.left, row.top, row.width, row.height);
        return b;
    }
    case MultiLayout::Kind::KeyZones: {
        auto* z = new KeyZoneClass(owner);
        z->setGeometry(row.left, row.top, row.width, row.height);
        // Zone editors always get 16 channels, set before Open.
        z->ChannelCount = 16;
        z->Open();
        return z;
    }
    case MultiLayout::Kind::VelZones: {
        auto* z = new VelZoneClass(owner);
        z->setGeometry(row.left, row.top, row.width, row.height);
        z->ChannelCount = 16;
        z->Open();
        return z;
    }
    }
    // Reached only for a kind outside the listed enumerators.
    return nullptr;
}

} // namespace

std::vector<QWidget*> build(QWidget* owner, const std::vector<ControlRow>& rows, const Handlers& handlers)
{
    std::vector<QWidget*> made;
    made.reserve(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const ControlRow& row = rows[k];
        QWidget* w = makeWidget(owner, row, handlers);
        w->setObjectName(row.name);
        // The raw row index (-1 for single controls) is what find compares; TabIndex is the row's
        // position in the layout.
        w->setProperty("Index", row.index);
        w->setProperty("TabIndex", int(k));
        // Only push buttons can take keyboard focus.
        if (row.kind != MultiLayout::Kind::PushButton)
            w->setFocusPolicy(Qt::NoFocus);
        made.push_back(w);
    }
    return made;
}

void valueMenu(int row, int last, int instrument)
{
    // Row 34 always gets the fixed 18-item channel menu; other rows get items 0 to last, so last 3
    // gives four items "00  ..." to "03  ...".
    const QStringList items = row == 34 ? MultiEdits::channelMenu() : MultiEdits::numberedMenu(row, last);
    const int chosen = Migration_Module::PopMeMenu(items);
    // A dismissed menu returns an index outside the list, so nothing is sent.
    if (chosen >= 0 && chosen < items.size())
        MultiEdits::applyMenu(row, instrument, items[chosen]);
}

} // namespace MultiControls
