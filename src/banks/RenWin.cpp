/*
 * Builds the rename dialog and its clickable category label, and tracks the dialog in
 * renWinInstance, which Win::RenWin hands to SingleWindows::get and which is cleared on close or
 * finish. A Show call records bank and program, then fill records kind and category, shows the
 * name and category, and the caller enables the label by kind before present shows it. OK passes
 * the Ren_ fields to RenameTargets::Apply and closes. The category menu changes Ren_Cat only to an
 * index inside the category range.
 */
#include "banks/RenWin.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "ui/Migration_Module.h"
#include "files/Library_Module.h"
#include "banks/RenameTargets.h"
#include "model/Records.h"
#include "ui/NameField.h"
#include "ui/SingleWindows.h"

namespace {

// A QPointer reads null once its dialog is deleted; it is also cleared as soon as the dialog
// closes, so a closing dialog is never handed out again.
QPointer<RenWin> renWinInstance;

// The green rounded panel behind the name field and the category label.
class RoundRect : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1));
        p.setBrush(QColor(0xCC, 0xFF, 0x66));
        // The half-pixel inset puts the 1-pixel antialiased outline inside the widget, so its edge
        // is not clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
};

// A default font with only the point size changed.
QFont pointFont(int size)
{
    QFont f;
    f.setPointSize(size);
    return f;
}

} // namespace

RenCatLabel::RenCatLabel(QWidget* parent) : QLabel(parent)
{
    // Starts near-black; leaveEvent sets plain #000000, not this value.
    setColour("#0F0F0F");
}

void RenCatLabel::setColour(const char* colour)
{
    setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

void RenCatLabel::enterEvent(QEnterEvent* event)
{
    setColour("#800000");
    QLabel::enterEvent(event);
}

void RenCatLabel::leaveEvent(QEvent* event)
{
    setColour("#000000");
    QLabel::leaveEvent(event);
}

void RenCatLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // so that the release follows
}

void RenCatLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release emits clicked wherever the pointer is, because the accepted press keeps the
    // mouse grab on the label.
    emit clicked();
}

RenWin::RenWin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(341, 80);

    round_ = new RoundRect(this);
    round_->setObjectName(QStringLiteral("RoundRectangle1"));
    round_->setGeometry(12, 8, 228, 61);

    // Children of the panel, placed in dialog coordinates less the panel's corner.
    name_ = new QLineEdit(round_);
    name_->setObjectName(QStringLiteral("RenName"));
    // The dialog coordinates less the panel's corner: 19 - 12 = 7 and 13 - 8 = 5 place the field
    // at dialog point (19, 13).
    name_->setGeometry(19 - 12, 13 - 8, 215, 22);
    name_->setFrame(false);
    name_->setFont(pointFont(14));
    name_->setStyleSheet(QStringLiteral("QLineEdit { color: #0A0A0A; background: #CCFF66; border: none; }"));
    // A stored name has 16 characters; the field takes no more and always shows them all.
    NameField::keepWhole(name_);

    cat_ = new RenCatLabel(round_);
    cat_->setObjectName(QStringLiteral("CatText"));
    cat_->setGeometry(12 - 12, 49 - 8, 134, 20);
    cat_->setText(QStringLiteral("Category"));
    cat_->setToolTip(QStringLiteral("Category"));
    cat_->setAlignment(Qt::AlignCenter);
    cat_->setFont(pointFont(11));
    cat_->setFocusPolicy(Qt::TabFocus);
    connect(cat_, &RenCatLabel::clicked, this, [this] { Cat_Menu(); });

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton1"));
    cancel_->setGeometry(252, 17, 69, 20);
    cancel_->setFont(pointFont(12));
    // With autoDefault off, focusing Cancel does not make it the default, so Enter still presses
    // OK.
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushOK"));
    ok_->setGeometry(252, 46, 69, 20);
    ok_->setFont(pointFont(12));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { PushOK_Action(); });

    // However it closes (OK, Cancel, Escape), the next rename gets a new dialog.
    connect(this, &QDialog::finished, this, [this] {
        // Checked against this dialog so that a newer dialog already stored is not dropped.
        if (renWinInstance == this)
            renWinInstance = nullptr;
    });

    setTabOrder(name_, cat_);
    setTabOrder(cat_, ok_);
    setTabOrder(ok_, cancel_);
}

// Ren_Bank and Ren_Prog are set by the Show callers before this runs.
void RenWin::fill(const QString& kind, qint64 category, const QByteArray& name)
{
    Ren_Cat = category;
    // Latin-1 maps each name byte to one character.
    name_->setText(QString::fromLatin1(name));
    Ren_Type = kind;
    cat_->setText(Library_Module::CategoryName(Ren_Cat));
}

void RenWin::present()
{
    // Modal for the user, but no nested event loop: the command that opened it is done.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // The name field takes focus, so typing replaces the name at once.
    name_->setFocus();
}

void RenWin::ShowSND(const QString& kind, const mQ_SND& snd, qint64 bank, qint64 prog, QWidget*)
{
    Ren_Bank = bank;
    Ren_Prog = prog;
    fill(kind, snd.Cat, snd.Name());
    // Only the kinds listed change the label's enabled state; any other kind leaves it as it was.
    if (kind == QLatin1String("MBANKL")) {
        cat_->setEnabled(false); // a library sound's category is its place in the library
    } else if (kind == QLatin1String("SNAP")) {
        // An unset std::function tests false, and the dialog then stays where it is.
        if (RenWinPlacement::SnapWindowFrame) {
            const QRect snap = RenWinPlacement::SnapWindowFrame();
            // Places the dialog left of the snapshot window if it fits there, else to its right,
            // keeping y. With width 341 and snap.left() 400, x = 59; with snap.left() 300, x = 300
            // + snap width.
            move(width() < snap.left() ? snap.left() - width() : snap.left() + snap.width(), y());
        }
        cat_->setEnabled(true);
    } else if (kind == QLatin1String("SNDB") || kind == QLatin1String("SNDE") || kind == QLatin1String("MBANKB")) {
        cat_->setEnabled(true);
    }
    present();
}

void RenWin::ShowMLT(const QString& kind, const mQ_MLT& mlt, qint64 bank, qint64 prog, QWidget*)
{
    Ren_Bank = bank;
    Ren_Prog = prog;
    fill(kind, mlt.Cat, mlt.Name());
    // Other kinds leave the label's enabled state unchanged.
    if (kind == QLatin1String("MLTB") || kind == QLatin1String("MLTE"))
        cat_->setEnabled(true);
    present();
}

void RenWin::ShowGEN(const QString& kind, const mQ_SND& snd, qint64 entry, QWidget*)
{
    // A genetics entry has no bank; the entry number goes in Ren_Prog, which Apply receives as
    // prog.
    Ren_Bank = 0;
    Ren_Prog = entry;
    fill(kind, snd.Cat, snd.Name());
    cat_->setEnabled(true);
    present();
}

void RenWin::Cat_Menu()
{
    QStringList items;
    // The shown numbers are 1-based while the index is 0-based: i = 0 gives "1 - " followed by
    // category 0's name.
    for (int i = 0; i < Library_Module::Categories; ++i)
        items << QString::number(i + 1) + QStringLiteral(" - ") + Library_Module::CategoryName(i);
    const int chosen = Migration_Module::PopMeMenu(items);
    // A negative or out-of-range result leaves Ren_Cat and the label unchanged.
    if (chosen < 0 || chosen >= Library_Module::Categories)
        return;
    Ren_Cat = chosen;
    cat_->setText(Library_Module::CategoryName(Ren_Cat));
}

void RenWin::PushOK_Action()
{
    const QByteArray name = toRecordText(name_->text());
    // The category goes with every kind; Apply stores it only for the kinds that use one.
    RenameTargets::Apply(Ren_Type, name, Ren_Bank, Ren_Prog, Ren_Cat);
    // close runs closeEvent and, through WA_DeleteOnClose, deletes the dialog later.
    close();
}

void RenWin::PushButton1_Action()
{
    close();
}

void RenWin::closeEvent(QCloseEvent* event)
{
    // Deletion follows later; from now on the next rename gets a new dialog.
    if (renWinInstance == this)
        renWinInstance = nullptr;
    QDialog::closeEvent(event);
}

namespace Win {

::RenWin& RenWin()
{
    return SingleWindows::get(renWinInstance);
}

::RenWin* RenWinOpen()
{
    // Null when no dialog is open, and from the moment the open one closes.
    return renWinInstance.data();
}

} // namespace Win
