/*
 * Builds the parts that the bars share and runs their buttons. The helpers place labels, a title,
 * push buttons and a name box at fixed positions. A button press looks up its command by the first
 * two letters of its caption and either runs it as an editor action or hands it to performOther.
 * Each bar listens for editor action changes so the enabled state of its buttons follows what can
 * run.
 */
#include "app/bars/mQBarCon.h"

#include <QApplication>

#include "app/EditorActions.h"
#include "app/Menu_Module.h"

namespace {
// The bars' sizes are laid out for 72 dpi points: one point per pixel keeps the
// captions inside their controls.
QFont systemFont(int points, bool bold)
{
    // Pixel size stands in for point size, one pixel per point.
    QFont f = QApplication::font();
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, QRect r, int points, QColor colour)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(systemFont(points, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}
}

mQBarCon::mQBarCon(QSize designed, QWidget* parent) : QWidget(parent)
{
    resize(designed);
    setAttribute(Qt::WA_TranslucentBackground);
    // From construction on, every change to the editor actions refreshes this bar's buttons.
    EditorActions::addChangedListener(this, [this] { refreshButtons(); });
}

QLabel* mQBarCon::addNumber(const QString& text, int width)
{
    return label(this, text, {68, 2, width, 20}, 12, QColor(200, 237, 249));
}

QLabel* mQBarCon::addTitle(const QString& text, int width, int grey)
{
    title_ = label(this, text, {4, 0, width, 20}, 16, QColor(grey, grey, grey));
    title_->setObjectName(QStringLiteral("StaticText1"));
    return title_;
}

// Buttons are keyed by index. A repeated index replaces the stored pointer, and the earlier button
// stays a child that Comm and refreshButtons no longer reach. The buttons are refreshed once all
// are added.
void mQBarCon::addButtons(std::initializer_list<Button> buttons)
{
    for (const Button& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), this);
        p->setObjectName(QStringLiteral("Comm%1").arg(b.index));
        p->setGeometry(b.left, 2, 80, 20);
        p->setFont(systemFont(12, false));
        if (b.tooltip)
            p->setToolTip(QString::fromLatin1(b.tooltip));
        p->setVisible(b.visible);
        connect(p, &QPushButton::clicked, this, [this, p] { Comm_Action(p); });
        buttons_.insert(b.index, p);
    }
    refreshButtons();
}

NameBoxClass* mQBarCon::addNameBox()
{
    auto* box = new NameBoxClass(this);
    box->setGeometry(106, 3, 136, 22);
    box->Bold = true;
    box->TextSize = 12;
    box->setAttribute(Qt::WA_TranslucentBackground);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A caption of "Edit" gives the key "ed". A key whose action number is 0 goes to performOther.
void mQBarCon::Comm_Action(QPushButton* button)
{
    if (!button)
        return;
    const QString key = keyOf(button->text());
    if (const qint64 n = actionOf(key))
        Menu_Module::EditorAction(n);
    else
        performOther(key);
}

// A button whose key maps to 0 always stays enabled; any other follows
// Menu_Module::ActionAvailable.
void mQBarCon::refreshButtons()
{
    for (QPushButton* p : std::as_const(buttons_)) {
        const qint64 n = actionOf(keyOf(p->text()));
        p->setEnabled(n == 0 || Menu_Module::ActionAvailable(n));
    }
}
