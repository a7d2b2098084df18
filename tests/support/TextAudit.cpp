#include "support/TextAudit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>

#include "controls/BCGridSimple.h"
#include "controls/TextGridBase.h"
#include "ui/DrawnCanvas.h"
#include "ui/FitCombo.h"
#include "ui/FitDelegate.h"
#include "ui/FitLabel.h"
#include "ui/FitText.h"

namespace TextAudit {

namespace {

// One text a control shows: where it may go, and in which font it is drawn.
struct Item {
    QWidget* widget;
    QString text;
    QRect room; // in the widget's coordinates
    QFont font; // the font it is drawn in
    int flags;
    bool wrap;
    bool drawn = false;  // drawn through FitText by a drawn control
    bool fitted = false; // placed by FitText (a drawn text, a FitLabel), not by Qt
};

QString nameOf(const QWidget* w)
{
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

QString describe(const Item& item)
{
    return nameOf(item.widget) + QStringLiteral(" \"") + item.text + QLatin1Char('"');
}

// The text as shown: "&&" shows "&", any other "&" marks a shortcut and is not shown.
QString shownText(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool isRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

QList<Item> itemsOf(QWidget& window)
{
    QList<Item> items;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : std::as_const(widgets)) {
        if (w->window() != &window || !w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
                continue;
            QString text = label->text();
            if (isRichText(*label)) {
                QTextDocument doc;
                doc.setHtml(text);
                text = doc.toPlainText();
            }
            const int m = label->margin();
            QRect room = label->contentsRect().adjusted(m, m, -m, -m);
            int indent = label->indent();
            if (indent < 0 && label->frameWidth() > 0)
                indent = int(QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char('x')) / 2);
            if (indent > 0) {
                if (label->alignment() & Qt::AlignLeft)
                    room.adjust(indent, 0, 0, 0);
                else if (label->alignment() & Qt::AlignRight)
                    room.adjust(0, 0, -indent, 0);
            }
            const int flags = int(label->alignment());
            QFont font = label->font();
            const bool fitted = dynamic_cast<FitLabel*>(label) && !label->wordWrap() && !isRichText(*label);
            if (fitted)
                font = FitText::fitting(font, room, flags, text);
            items.append({label, text, room, font, flags, label->wordWrap(), false, fitted});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = shownText(button->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            QRect room;
            int flags = Qt::AlignLeft | Qt::AlignVCenter;
            if (qobject_cast<QCheckBox*>(button)) {
                room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
            } else if (qobject_cast<QRadioButton*>(button)) {
                room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
            } else if (auto* push = qobject_cast<QPushButton*>(button)) {
                if (push->isFlat())
                    opt.features |= QStyleOptionButton::Flat;
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
                if (!button->icon().isNull())
                    room.adjust(button->iconSize().width() + 4, 0, 0, 0);
                flags = Qt::AlignCenter;
            } else {
                room = button->contentsRect();
                flags = Qt::AlignCenter;
            }
            items.append({button, text, room, button->font(), flags, false});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A closed picker's row; a picker that fits its row draws it through FitText
            // (read with the drawn texts), an editable one shows it in its own field.
            if (combo->isEditable() || dynamic_cast<FitCombo*>(combo) || combo->currentText().trimmed().isEmpty())
                continue;
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = false;
            opt.frame = combo->hasFrame();
            opt.currentText = combo->currentText();
            opt.subControls = QStyle::SC_All;
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
            items.append({combo, combo->currentText(), field.adjusted(1, 0, -1, 0), combo->font(),
                          int(Qt::AlignLeft | Qt::AlignVCenter), false});
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (!header->model())
                continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const bool across = header->orientation() == Qt::Horizontal;
            for (int i = 0; i < header->count(); ++i) {
                const QString text = header->model()->headerData(i, header->orientation()).toString();
                if (header->isSectionHidden(i) || text.trimmed().isEmpty())
                    continue;
                const int at = header->sectionViewportPosition(i);
                const QRect section = across ? QRect(at, 0, header->sectionSize(i), header->height())
                                             : QRect(0, at, header->width(), header->sectionSize(i));
                if (!section.intersects(header->viewport()->rect()))
                    continue;
                const QVariant a = header->model()->headerData(i, header->orientation(), Qt::TextAlignmentRole);
                const int flags = a.isValid() ? a.toInt() : int(header->defaultAlignment());
                items.append({header->viewport(), text, section.adjusted(margin, 0, -margin, 0), header->font(), flags,
                              false});
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A cell of a view whose delegate fits its texts is measured where it is drawn.
            if (!view->model() || dynamic_cast<FitDelegate*>(view->itemDelegate()))
                continue;
            QWidget* port = view->viewport();
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    // A row the view shows only in part is scrolled, not cut; a column
                    // past the view's right edge is cut unless the view scrolls sideways.
                    QRect cell = view->visualRect(index);
                    if (!cell.isValid() || cell.top() < 0 || cell.bottom() > port->height() - 1
                        || cell.left() >= port->width())
                        continue;
                    if (!view->horizontalScrollBar()->isVisible())
                        cell.setRight(std::min(cell.right(), port->width() - 1));
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.trimmed().isEmpty())
                        continue;
                    const QVariant f = index.data(Qt::FontRole);
                    const QFont font = f.isValid() ? f.value<QFont>() : view->font();
                    const QVariant a = index.data(Qt::TextAlignmentRole);
                    const int flags = a.isValid() ? a.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
                    QRect room = cell.adjusted(margin, 0, -margin, 0);
                    if (!index.data(Qt::DecorationRole).isNull())
                        room.adjust(view->iconSize().width() + margin, 0, 0, 0);
                    items.append({port, text, room, font, flags, false});
                }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (group->isCheckable())
                opt.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect room = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
            items.append({group, shownText(group->title()), room, group->font(), Qt::AlignLeft | Qt::AlignVCenter,
                          false});
        }
    }
    return items;
}

// The texts the window's drawn controls drew through FitText while it was painted, each
// with the control it shows on (a control draws on itself or on its drawing buffer). A
// label's own text is already an item.
QList<Item> drawnItemsOf(QWidget& window, const QList<FitText::Drawn>& drawn)
{
    QHash<const QPaintDevice*, QWidget*> owners;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : std::as_const(widgets)) {
        if (w->window() != &window || !w->isVisible() || qobject_cast<QLabel*>(w))
            continue;
        owners.insert(w, w);
        if (auto* canvas = qobject_cast<DrawnCanvas*>(w))
            owners.insert(&canvas->buffer(), w);
    }
    QList<Item> items;
    for (const FitText::Drawn& d : drawn) {
        // A blank text has no ink to show or cut.
        QWidget* w = owners.value(d.device);
        if (!w || d.text.trimmed().isEmpty() || !d.room.intersects(w->rect()))
            continue;
        // A list's row drawn partly past its bottom is scrolled, not cut: the next row
        // down shows whole when the list is scrolled to it.
        const auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        const bool list = qobject_cast<TextGridBase*>(w) || qobject_cast<BCGridSimple*>(w)
            || (area && area->viewport() == w);
        if (list && (d.room.top() < 0 || d.room.bottom() > w->rect().bottom()))
            continue;
        const bool again = std::any_of(items.cbegin(), items.cend(), [&](const Item& i) {
            return i.widget == w && i.text == d.text && i.room == d.room;
        });
        if (!again)
            items.append({w, d.text, d.room, d.font, d.flags, false, true, true});
    }
    return items;
}

// Where the item's ink lands, in its widget's coordinates.
bool manyLines(const Item& item)
{
    return item.wrap || item.text.contains(QLatin1Char('\n'));
}

QRectF inkOf(const Item& item)
{
    if (!manyLines(item))
        return item.fitted ? FitText::inkRect(item.font, item.room, item.flags, item.text)
                           : FitText::alignedInk(item.font, item.room, item.flags, item.text);
    const QRect big(item.room.topLeft(), QSize(item.room.width(), 100000));
    const int flags = (item.flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop | (item.wrap ? Qt::TextWordWrap : 0);
    QRectF need = QFontMetricsF(item.font).boundingRect(big, flags, item.text);
    // The lines stand in the room as its vertical alignment puts them.
    if (item.flags & Qt::AlignBottom)
        need.moveBottom(item.room.top() + item.room.height());
    else if (!(item.flags & Qt::AlignTop))
        need.moveTop(item.room.top() + (item.room.height() - need.height()) / 2);
    return need;
}

// The box of the text's line (advance by ascent and descent) inside its room: where its
// ink and what is behind it are.
QRect lineBoxOf(const Item& item)
{
    if (manyLines(item))
        return inkOf(item).toAlignedRect();
    return FitText::lineRect(item.font, item.room, item.flags, item.text).toAlignedRect().intersected(item.room);
}

QString cutByItself(const Item& item)
{
    if (manyLines(item)) {
        const QRectF need = inkOf(item);
        if (need.width() <= item.room.width() && need.height() <= item.room.height())
            return {};
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(std::ceil(need.width()))
            .arg(std::ceil(need.height()))
            .arg(item.room.width())
            .arg(item.room.height());
    }
    const QRectF ink = inkOf(item);
    const QFontMetricsF fm(item.font);
    if (fm.horizontalAdvance(item.text) <= item.room.width() + 0.5
        && QRectF(item.room).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
        return {};
    return QStringLiteral("needs %1x%2 (ink %3..%4 x %5..%6), has %7x%8 at %9,%10")
        .arg(std::ceil(fm.horizontalAdvance(item.text)))
        .arg(std::ceil(fm.ascent() + fm.descent()))
        .arg(ink.left(), 0, 'f', 1)
        .arg(ink.right(), 0, 'f', 1)
        .arg(ink.top(), 0, 'f', 1)
        .arg(ink.bottom(), 0, 'f', 1)
        .arg(item.room.width())
        .arg(item.room.height())
        .arg(item.room.x())
        .arg(item.room.y());
}

bool isScrolledViewport(const QWidget* w)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// The first parent (up to the window) that cuts the item's ink, or null.
QWidget* cuttingParent(const Item& item, QWidget& window)
{
    if (item.drawn && !QRectF(item.widget->rect()).adjusted(-0.01, -0.01, 0.01, 0.01).contains(inkOf(item)))
        return item.widget;
    const QRectF ink = inkOf(item).intersected(QRectF(item.widget->rect()));
    if (ink.isEmpty())
        return nullptr;
    const QWidget* below = item.widget;
    for (QWidget* p = item.widget->parentWidget(); p; below = p, p = p->parentWidget()) {
        // A parent that shows only part of what it holds (a viewport, a page larger than its
        // window that the window moves) scrolls it: what it does not show is not cut.
        if (isScrolledViewport(p) || below->width() > p->width() || below->height() > p->height())
            return nullptr;
        const QRectF there = ink.translated(item.widget->mapTo(p, QPoint(0, 0)));
        // A text wholly outside a parent is out of sight (a page scrolled past), not cut.
        if (!there.intersects(QRectF(p->rect())))
            return nullptr;
        if (!QRectF(p->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(there))
            return p;
        if (p == &window)
            break;
    }
    return nullptr;
}

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent);
}

bool related(const QWidget* a, const QWidget* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Whether `above` is painted after (over) `below`: compares the stacking order of their
// branches under the nearest parent both share.
bool paintedOver(const QWidget* above, const QWidget* below)
{
    QList<const QWidget*> chainBelow;
    for (const QWidget* w = below; w; w = w->parentWidget())
        chainBelow.prepend(w);
    QList<const QWidget*> chainAbove;
    for (const QWidget* w = above; w; w = w->parentWidget())
        chainAbove.prepend(w);
    int i = 0;
    while (i < chainBelow.size() && i < chainAbove.size() && chainBelow[i] == chainAbove[i])
        ++i;
    if (i == 0 || i >= chainBelow.size() || i >= chainAbove.size())
        return false;
    const QObjectList& siblings = chainBelow[i - 1]->children();
    return siblings.indexOf(const_cast<QWidget*>(chainAbove[i])) > siblings.indexOf(const_cast<QWidget*>(chainBelow[i]));
}

double luminance(QColor c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of the picture: the commonest colour there is
// what lies behind the text, the colour furthest from it the text's own.
double contrastIn(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    if (counts.isEmpty())
        return 21;
    QRgb back = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(back))
            back = it.key();
    const double lb = luminance(QColor(back));
    QRgb text = back;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (std::abs(luminance(QColor(it.key())) - lb) > std::abs(luminance(QColor(text)) - lb))
            text = it.key();
    return contrast(QColor(back), QColor(text));
}

QString drawnProblem(const FitText::Drawn& d)
{
    if (FitText::fits(d.font, d.room, d.flags, d.text))
        return {};
    const QFontMetricsF fm(d.font);
    return QStringLiteral("drawn \"%1\" needs %2x%3, has %4x%5")
        .arg(d.text)
        .arg(std::ceil(fm.horizontalAdvance(d.text)))
        .arg(std::ceil(fm.ascent() + fm.descent()))
        .arg(d.room.width())
        .arg(d.room.height());
}

// The widgets of the window (itself included) a user sees.
QList<QWidget*> shownWidgets(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    widgets.removeIf([&](const QWidget* w) { return w->window() != &window || !w->isVisible(); });
    return widgets;
}

// A list whose columns reach past its view, or that can be moved sideways: a click, a key
// or a selection near its right scrolls its first columns out of sight.
QStringList listProblems(QWidget& window)
{
    QStringList found;
    for (QWidget* w : shownWidgets(window)) {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view || !view->model())
            continue;
        const QString what = nameOf(view);
        const QScrollBar* sideways = view->horizontalScrollBar();
        if (sideways->maximum() > 0 || sideways->value() != 0)
            found << what + QStringLiteral(" moves sideways: %1 px more than its view of %2 px, scrolled by %3")
                                .arg(sideways->maximum())
                                .arg(view->viewport()->width())
                                .arg(sideways->value());
        const QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        if (!header || header->count() == 0)
            continue;
        // The room the columns have when the rows need the vertical scroll bar.
        int room = view->viewport()->width();
        if (!view->verticalScrollBar()->isVisible() && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            room -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
        int last = -1;
        for (int i = header->count() - 1; i >= 0 && last < 0; --i)
            if (!header->isSectionHidden(header->logicalIndex(i)))
                last = header->logicalIndex(i);
        if (last < 0)
            continue;
        // A last column that takes the room left needs no more than its least width.
        const int need = header->length() - header->sectionSize(last)
            + (header->stretchLastSection() ? header->minimumSectionSize() : header->sectionSize(last));
        if (need > room)
            found << what + QStringLiteral(" columns need %1 px, its view has %2 px with its scroll bar").arg(need).arg(room);
    }
    return found;
}

// A field whose text does not show whole: the field scrolls it sideways, so its start or
// its end is out of sight. Measured by the field itself: with its cursor at the end and
// then at the start, its text moves when it scrolls.
QStringList fieldProblems(QWidget& window)
{
    QStringList found;
    for (QWidget* w : shownWidgets(window)) {
        auto* field = qobject_cast<QLineEdit*>(w);
        if (!field || field->text().isEmpty() || field->echoMode() != QLineEdit::Normal)
            continue;
        const QSignalBlocker quiet(field);
        const int cursor = field->cursorPosition();
        const int selectionStart = field->selectionStart();
        const int selectionLength = field->selectionLength();
        field->end(false);
        field->grab();
        const int atEnd = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        field->home(false);
        field->grab();
        const int atStart = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        const qreal width = QFontMetricsF(field->font()).horizontalAdvance(field->text());
        if (atEnd - atStart < width - 0.5)
            found << nameOf(field) + QStringLiteral(" \"") + field->text()
                    + QStringLiteral("\" scrolls: it shows %1 of the %2 px the text needs").arg(atEnd - atStart).arg(std::ceil(width));
        if (selectionStart >= 0)
            field->setSelection(selectionStart, selectionLength);
        else
            field->setCursorPosition(cursor);
    }
    return found;
}

} // namespace

QByteArray widestName(const QFont& font)
{
    const QFontMetricsF fm(font);
    char widest = ' ';
    for (char c = 0x20; c < 0x7F; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(QLatin1Char(widest)))
            widest = c;
    return QByteArray(16, widest);
}

QStringList drawnProblems(const std::function<void()>& paint)
{
    FitText::Recorder recorder;
    paint();
    QStringList found;
    for (const FitText::Drawn& d : std::as_const(recorder.drawn))
        if (const QString p = drawnProblem(d); !p.isEmpty() && !found.contains(p))
            found << p;
    return found;
}

QStringList problems(QWidget& window)
{
    QStringList found;
    QImage picture;
    QList<FitText::Drawn> drawn;
    found << drawnProblems([&] {
        FitText::Recorder recorder;
        picture = window.grab().toImage();
        drawn = recorder.drawn;
    });
    found << listProblems(window) << fieldProblems(window);
    const QString where = window.windowTitle().isEmpty() ? nameOf(&window) : window.windowTitle();
    for (QString& p : found)
        p = where + QStringLiteral(": ") + p;

    QList<Item> items = itemsOf(window);
    items << drawnItemsOf(window, drawn);
    QList<QRectF> inks;
    for (const Item& item : items)
        inks << inkOf(item).translated(item.widget->mapTo(&window, QPoint(0, 0)));

    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window && w->isVisible() && isControl(w))
            controls << w;

    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const QString what = where + QStringLiteral(": ") + describe(item);
        // A drawn text that does not fit its room is listed above.
        if (const QString cut = item.drawn ? QString() : cutByItself(item); !cut.isEmpty())
            found << what + QStringLiteral(" cut: ") + cut;
        else if (QWidget* p = cuttingParent(item, window))
            found << what + QStringLiteral(" cut by ") + (p == item.widget ? QStringLiteral("its own control") : nameOf(p));
        for (int j = i + 1; j < items.size(); ++j) {
            // Texts a control draws side by side on itself must not meet either.
            const bool apart = !related(item.widget, items[j].widget)
                || (item.drawn && items[j].drawn && item.widget == items[j].widget && item.room != items[j].room);
            if (apart && inks[i].intersects(inks[j]))
                found << what + QStringLiteral(" runs into ") + describe(items[j]);
        }
        for (QWidget* c : std::as_const(controls)) {
            const QRectF cover(c->mapTo(&window, QPoint(0, 0)), c->size());
            if (cover.intersects(inks[i]) && !related(c, item.widget) && paintedOver(c, item.widget))
                found << what + QStringLiteral(" covered by ") + nameOf(c);
        }
        if (!item.drawn && item.widget->isEnabled() && !qobject_cast<QPushButton*>(item.widget)) {
            const double ratio = contrastIn(picture, lineBoxOf(item).translated(item.widget->mapTo(&window, QPoint(0, 0))));
            if (ratio < LeastContrast)
                found << what + QStringLiteral(" hard to read: contrast %1").arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

} // namespace TextAudit
