/*
 * Turns layout rows into controls on an owner window and keeps a (name, index) table to find them
 * again. make turns a Timer row into a started 1000 ms PatternTimer. Any other row becomes a
 * widget from makePatternWidget, placed on its placard or the owner, with a shared font. find
 * searches the table in creation order.
 */
#include "pattern/PatternLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "controls/KeyGridCon.h"
#include "controls/PatGridCon.h"
#include "pattern/PatBankCon.h"
#include "pattern/PatternTimer.h"
#include "ui/FitCombo.h"
#include "ui/FitLabel.h"
#include "ui/ListColumns.h"

namespace PatternLayout {

namespace {
// The period of each window's timer, so the editor's first dump comes this long after the window
// is made.
constexpr int PatternTimerPeriodMs = 1000;

QWidget* makePatternWidget(const ControlRow& row, QWidget* parent)
{
    // A row without text gets an empty caption.
    const QString text = QString::fromLatin1(row.text ? row.text : "");
    switch (row.kind) {
    case CheckBox:
        return new QCheckBox(text, parent);
    case ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setFrameShape(QFrame::StyledPanel);
        ListColumns::keepInView(list);
        return list;
    }
    case ScrollBar:
    case Slider: {
        QAbstractSlider* s = row.kind == ScrollBar ? static_cast<QAbstractSlider*>(new QScrollBar(Qt::Horizontal, parent))
                                                   : new QSlider(Qt::Horizontal, parent);
        // Scroll bars and sliders share a 0-100 range, moving 1 per step and 20 per page.
        s->setRange(0, 100);
        s->setSingleStep(1);
        s->setPageStep(20);
        return s;
    }
    case Label:
        return new FitLabel(text, parent);
    case Drawing: {
        auto* area = new QWidget(parent);
        area->setAutoFillBackground(true);
        return area;
    }
    case KeyGrid:
    case StepGrid: {
        // TextSize 12 is a default; Set_PrGrid sets the step grid's to 10. The grids take no
        // keyboard focus.
        TextGridBase* grid = row.kind == KeyGrid ? static_cast<TextGridBase*>(new KeyGridCon(parent)) : new PatGridCon(parent);
        grid->TextSize = 12;
        grid->Row = 0;
        grid->setFocusPolicy(Qt::NoFocus);
        return grid;
    }
    case Placard: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        return frame;
    }
    case Button: {
        auto* button = new QPushButton(text, parent);
        // Neither default nor auto-default, so Enter in the window does not press the button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case TextField: {
        auto* field = new QLineEdit(parent);
        field->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
        return field;
    }
    case PopUp:
        return new FitCombo(parent);
    case Container:
        return new PatBankCon(parent);
    case MultiList:
        return new PatBankCon::List(row.index, parent);
    case ListThumb: {
        auto* thumb = new BankThumb(row.index, parent);
        thumb->setFocusPolicy(Qt::NoFocus);
        return thumb;
    }
    // make builds Timer rows itself and never asks for them here.
    case Timer:
        break;
    }
    return nullptr;
}
} // namespace

QObject* Controls::find(const char* name, int index) const
{
    const QLatin1String wanted(name);
    // The first entry matching both index and name. A name made only with indices is not found
    // with NoIndex: find("qSd") gives nullptr, while find("qSd", 2) gives the "Key" label.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.index == index && e.name == wanted; });
    return it == entries.end() ? nullptr : it->control;
}

QObject* Controls::make(QWidget* owner, const ControlRow& row)
{
    QObject* made = nullptr;
    if (row.kind == Timer) {
        auto* timer = new PatternTimer(PatternTimerPeriodMs, owner);
        timer->start(); // counting from the window's creation
        made = timer;
    } else {
        // The placard is looked up among controls already made; an unknown placard, or one not
        // made yet, falls back to the owner.
        auto* parent = row.placard ? get<QWidget>(row.placard) : owner;
        if (!parent)
            parent = owner;
        QWidget* w = makePatternWidget(row, parent);
        // Rows give owner coordinates, so the parent's offset inside the owner is taken off.
        // WarCheck at (390, 361) on War at (377, 353) lands at (13, 8).
        w->setGeometry(QRect(row.left, row.top, row.width, row.height).translated(-parent->mapTo(owner, QPoint())));
        // The sizes were set for a narrow system font: a condensed face keeps the captions
        // in their boxes, and one still wider gets the room it needs.
        QFont font = w->font();
        font.setPixelSize(12);
        font.setStretch(QFont::SemiCondensed);
        w->setFont(font);
        // Labels and check boxes only grow to their text's size hint and never shrink below the
        // row's box.
        if (row.kind == Label || row.kind == CheckBox)
            w->resize(w->size().expandedTo(w->sizeHint()));
        made = w;
    }
    // Indexed controls get the name and index joined, for example "qSd4" or "Slid0".
    made->setObjectName(row.index == NoIndex ? QString::fromLatin1(row.name)
                                             : QStringLiteral("%1%2").arg(QLatin1String(row.name)).arg(row.index));
    entries.push_back({QString::fromLatin1(row.name), row.index, made});
    return made;
}

} // namespace PatternLayout
