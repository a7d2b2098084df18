/*
 * Builds the bank manager window: a fixed 828 x 670 area whose controls come from a spec table, a
 * category column placed by geometry rules, and a menu bar built from a table of entries. Two
 * lists show the bank on screen and the current library category through their models. User
 * actions become program numbers or library positions and are handed to the Library_Module
 * commands. The window follows the stores through the library notifier signals and the grid-name
 * signal, which BankManager::Install connects. Those connections reach the window only through
 * Existing(), so they do nothing while none is open. BankManager::Open keeps a single window, and
 * only while the current bank is 0-3.
 */
#include "banks/MBANK.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "banks/BankBrowsers.h"
#include "banks/BankManagerModels.h"
#include "banks/Librarian.h"
#include "banks/MesQ.h"
#include "banks/MsgTr.h"
#include "banks/RenWin.h"
#include "banks/RenameTargets.h"
#include "files/File_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;
namespace LM = Library_Module;

namespace {
// Compared with the kind argument of SetGridName, so only sound-grid name changes repaint a bank
// row.
constexpr int BankManagerSoundKind = 0; // the sound grids' kind in the grid notifications

// ---- the control inventory (content area 828 x 670)
enum class ControlKind { Label, Check, Push, Tool, List, Line, Separator };
// One row places one widget in the content area; name and index together form its lookup key (see
// controlKey).
struct BankManagerControlSpec {
    const char* name;
    int index; // -1: not in an array
    ControlKind kind;
    int left, top, width, height;
    const char* text;
};
// Entries sharing a name form a control array told apart by index: PushBB 0-7 match the cases of
// PushBB_Action, BankNo 0-3 the banks, SSCommand1 0-2 the three arrows.
constexpr BankManagerControlSpec BankManagerControls[] = {
    {"AutoA", -1, ControlKind::Check, 8, 25, 14, 14, ""},
    {"Stat", -1, ControlKind::Label, 8, 605, 320, 13, "-"},
    {"BankLab", 0, ControlKind::Label, 7, 69, 70, 13, "USER BANK:"},
    {"LbGrid", -1, ControlKind::List, 607, 180, 215, 18, ""},
    {"PrGrid", -1, ControlKind::List, 7, 90, 302, 511, ""},
    {"Separator1", -1, ControlKind::Separator, 313, 45, 3, 556, ""},
    {"PushButton1", -1, ControlKind::Push, 762, 126, 60, 20, "Edit"},
    {"AutoL", -1, ControlKind::Check, 8, 45, 14, 14, ""},
    {"PushBB", 0, ControlKind::Push, 607, 126, 138, 20, "Add Current Preset"},
    {"PushBB", 4, ControlKind::Push, 152, 1, 73, 20, "Transmit"},
    {"PushBB", 1, ControlKind::Push, 7, 1, 60, 20, "Load"},
    {"PushBB", 2, ControlKind::Push, 78, 1, 60, 20, "Save"},
    {"PushBB", 3, ControlKind::Push, 237, 1, 73, 20, "Receive"},
    {"PushBB", 7, ControlKind::Push, 607, 152, 60, 20, "New"},
    {"PushBB", 5, ControlKind::Push, 685, 152, 60, 20, "Load"},
    {"PushBB", 6, ControlKind::Push, 762, 152, 60, 20, "Save"},
    {"BankNo", 0, ControlKind::Push, 77, 63, 32, 22, "A"},
    {"BankNo", 1, ControlKind::Push, 117, 63, 32, 22, "B"},
    {"BankNo", 2, ControlKind::Push, 157, 63, 32, 22, "C"},
    {"BankNo", 3, ControlKind::Push, 197, 63, 32, 22, "X"},
    {"SSCommand1", 0, ControlKind::Tool, 317, 147, 28, 141, ""},
    {"SSCommand1", 1, ControlKind::Tool, 317, 300, 28, 141, ""},
    {"SSCommand1", 2, ControlKind::Tool, 571, 156, 30, 14, ""},
    {"EditCat", -1, ControlKind::Line, 564, 462, 80, 22, ""},
    {"AutoAL", -1, ControlKind::Label, 27, 24, 94, 16, "Use loaded data"},
    {"AutoLL", -1, ControlKind::Label, 27, 44, 94, 16, "Auto Dump"},
    {"RadioButton1L", 0, ControlKind::Label, 144, 25, 94, 16, "Drag and Drop"},
    {"RadioButton1L", 1, ControlKind::Label, 144, 44, 94, 16, "Multi Select"},
    {"RadioB", 0, ControlKind::Check, 127, 25, 14, 14, ""},
    {"RadioB", 1, ControlKind::Check, 127, 45, 14, 14, ""},
};

// ---- the category column's geometry
struct BankManagerColumnSpec {
    // Row i's name sits at nameTop + step * i and its counter at countTop + step * i; for category
    // 2 that is 154 + 32 = 186 and 156 + 32 = 188.
    int nameLeft, firstNameLeft, nameTop, step, nameWidth, nameHeight;
    int countLeft, countTop, countWidth, countHeight;
    int arrowLeft, arrowBelowName, arrowWidth, arrowHeight;
    int editHeight;
};
// Category 0's name starts one pixel further left (357) than the others (358); the arrow sits 4
// pixels below the current name's top.
constexpr BankManagerColumnSpec BankManagerColumn = {358, 357, 154, 16, 158, 15, 530, 156, 34, 13, 349, 4, 8, 10, 22};

// ---- the menu bar
struct BankManagerMenuSpec {
    const char* name;
    const char* text;
};
// One menu item: menu names the owning BankManagerMenuSpec, and name is the key runMenu and
// menuItem look it up by.
struct BankManagerMenuEntry {
    const char* menu;
    const char* name;
    const char* text; // "-" a separator
    // Empty means no shortcut; "Cmd+" is turned into "Ctrl+" by menuShortcut.
    const char* menuShortcut;
};
constexpr BankManagerMenuSpec BankManagerMenus[] = {
    {"FileMenu", "&Bank"}, {"LibrarianMenu", "Librarian"}, {"MidiMenu", "MIDI"}, {"Generator", "Generator"}, {"HelpMenu", "Help"},
};
// Entries are attached in table order to the menu whose name matches their menu field; separators
// get names too and are registered like items.
constexpr BankManagerMenuEntry BankManagerMenuEntries[] = {
    {"FileMenu", "BankNewBank", "New Bank", ""},
    {"FileMenu", "UntitledMenu8", "-", ""},
    {"FileMenu", "mnuLUD", "Load User Bank Data", "Cmd+O"},
    {"FileMenu", "mnuSUD", "Save User Bank Data As", "Cmd+S"},
    {"FileMenu", "UntitledMenu7", "-", ""},
    {"FileMenu", "mnuCopy", "Copy", "Cmd+C"},
    {"FileMenu", "mnuPaste", "Paste", "Cmd+V"},
    {"FileMenu", "mnuRen", "Rename", "Cmd+N"},
    {"FileMenu", "mnuIni", "Initialize", "Cmd+I"},
    {"FileMenu", "UntitledMenu6", "-", ""},
    {"FileMenu", "BankSingleParameterAdjustment", "Single Parameter Adjustment", ""},
    {"LibrarianMenu", "mnuNEWL", "New Library", ""},
    {"LibrarianMenu", "UntitledMenu5", "-", ""},
    // Ctrl+Alt+L locks the screen on many desktops.
    {"LibrarianMenu", "mnuLibLoad", "Load Editor File", "Ctrl+Shift+L"},
    {"LibrarianMenu", "mnuLibSave", "Save Editor File As", "Ctrl+Alt+S"},
    {"LibrarianMenu", "UntitledMenu4", "-", ""},
    {"LibrarianMenu", "mnuLFUB", "Load From User Bank Data", ""},
    {"LibrarianMenu", "mnuAFT", "Add From Top Offspring", ""},
    {"LibrarianMenu", "UntitledMenu3", "-", ""},
    {"LibrarianMenu", "mnuLCopy", "Copy", "Ctrl+Alt+C"},
    {"LibrarianMenu", "mnuLPaste", "Paste", "Ctrl+Alt+V"},
    {"LibrarianMenu", "mnuLCut", "Cut", "Ctrl+Alt+X"},
    {"LibrarianMenu", "mnuLDel", "Delete", "Cmd+D"},
    {"LibrarianMenu", "LibrarianSelectAll", "Select All", "Ctrl+Alt+A"},
    {"LibrarianMenu", "mnuLRen", "Rename Preset", "Ctrl+Alt+N"},
    {"LibrarianMenu", "UntitledMenu2", "-", ""},
    {"LibrarianMenu", "mnuRenCat", "Rename Category", ""},
    {"LibrarianMenu", "EditClearCategory", "Clear Category", ""},
    {"LibrarianMenu", "LibrarianDefaultCategoryNames", "Default Category Names", ""},
    {"MidiMenu", "mnuMS", "MIDI Setup", "Cmd+M"},
    {"MidiMenu", "UntitledMenu1", "-", ""},
    {"MidiMenu", "mnuRC", "Receive User Bank", "Cmd+R"},
    {"MidiMenu", "mnuTR", "Transmit User Bank", "Cmd+T"},
    {"MidiMenu", "UntitledMenu0", "-", ""},
    {"MidiMenu", "mnuRecC", "Receive Current Sound", "Cmd+U"},
    {"Generator", "OptionsGenetics", "Sound Genetics", "Cmd+G"},
    {"Generator", "GeneratorMorpher", "Morpher", "Cmd+Shift+G"},
    {"HelpMenu", "HelpOnLine", "On-Line", ""},
    {"HelpMenu", "FileAbout", "About", ""},
};

// Array members get "name#index" (for example "PushBB#3"); a single control uses its bare name.
QString controlKey(const QString& name, int index) { return index < 0 ? name : name + QLatin1Char('#') + QString::number(index); }

QKeySequence menuShortcut(const char* text)
{
    QString s = QString::fromLatin1(text);
    // The tables spell shortcuts with "Cmd+", which QKeySequence does not know, so it is rewritten
    // before parsing.
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(s);
}

// The arrow pictures of the three move buttons, drawn once.
QIcon moveArrowIcon(int which)
{
    // One cached icon per button index; which must be 0-2, since it indexes this array directly.
    static QIcon icons[3];
    if (!icons[which].isNull())
        return icons[which];
    // Index 2 is the small red arrow (20 x 10); 0 points right and 1 points left, both 20 x 40,
    // matching the icon sizes set in CreateControls.
    QPixmap pm(which == 2 ? QSize(20, 10) : QSize(20, 40));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(which == 2 ? QColor(0xC0, 0, 0) : QColor(0x20, 0x20, 0x20));
    const qreal w = pm.width(), h = pm.height();
    QPainterPath path;
    // The right arrow's head spans 20%-80% of the height; the left one's spans 15%-85%.
    if (which == 0) {
        path.moveTo(2, h * 0.35);
        path.lineTo(w * 0.5, h * 0.35);
        path.lineTo(w * 0.5, h * 0.2);
        path.lineTo(w - 2, h * 0.5);
        path.lineTo(w * 0.5, h * 0.8);
        path.lineTo(w * 0.5, h * 0.65);
        path.lineTo(2, h * 0.65);
    } else {
        path.moveTo(w - 2, h * 0.35);
        path.lineTo(w * 0.5, h * 0.35);
        path.lineTo(w * 0.5, h * 0.15);
        path.lineTo(2, h * 0.5);
        path.lineTo(w * 0.5, h * 0.85);
        path.lineTo(w * 0.5, h * 0.65);
        path.lineTo(w - 2, h * 0.65);
    }
    path.closeSubpath();
    p.drawPath(path);
    p.end();
    icons[which] = QIcon(pm);
    return icons[which];
}

QPointer<MBANK>& bankManagerWindow()
{
    // A guarded pointer: it goes null when the window is deleted on close, so Existing() then
    // returns null instead of a dangling pointer.
    static QPointer<MBANK> w;
    return w;
}

// Size of one sound write on the wire for the model.
qint64 soundWriteSize()
{
    // A zero image of one program is packed and wrapped the way a write is, and only the size of
    // the result is used. On the microQ the image is packed first, so the size follows the model.
    const QByteArray image(LM::BN_ProgLen, '\0');
    const QByteArray data = Q_Synth == ModelMicroQ ? Q_Midi::PackQMicro(image) : image;
    return Sysex::dump(Q_Synth, Dev_Num, Sysex::SoundDump, 0, 0, data).size();
}
} // namespace

// ---- category labels

CatLabel::CatLabel(int index, bool dropTarget, QWidget* parent) : FitLabel(parent), Index(index)
{
    // Counters are built with false and category names with true, so only names take drops and
    // show the hover colour.
    setAcceptDrops(dropTarget);
}

void CatLabel::enterEvent(QEnterEvent* event)
{
    // The hover colour marks only labels that take drops.
    if (acceptDrops())
        setStyleSheet(QStringLiteral("color: #000080"));
    FitLabel::enterEvent(event);
}

void CatLabel::leaveEvent(QEvent* event)
{
    if (acceptDrops())
        setStyleSheet(QStringLiteral("color: #000000"));
    FitLabel::leaveEvent(event);
}

void CatLabel::mousePressEvent(QMouseEvent* event)
{
    // Each label reports its own Index, so one handler serves every row of the column.
    emit pressed(Index);
    event->accept();
}

void CatLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(Index);
    event->accept();
}

void CatLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry a non-empty panel payload are accepted; any other drag is refused at
    // entry.
    if (!panelPayload(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CatLabel::dropEvent(QDropEvent* event)
{
    const QString payload = panelPayload(event->mimeData());
    if (payload.isEmpty())
        return event->ignore();
    event->acceptProposedAction();
    // The payload tells DropOnCategory where the carried sounds came from.
    emit dropped(Index, payload);
}

// ---- the window

MBANK::MBANK(QWidget* parent) : QMainWindow(parent)
{
    // Closing deletes the window, which clears bankManagerWindow(); the next Open builds a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order matters: Layout makes area_ and the menu items, CreateControls needs area_, and
    // AddMenuHandlers needs both menuItems_ and the PushBB buttons.
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Typed notes and Space play whichever list has the focus (the lists would search by
    // the letters); Return presses "Edit"; the category-name field keeps its keys.
    ToolWindowKeys::install(this);
}

MBANK::~MBANK() = default;

void MBANK::Layout()
{
    setWindowTitle(QStringLiteral("Bank Manager"));
    area_ = new QWidget(this);
    area_->setFixedSize(828, 670);
    // Sizes are laid out in pixels: the fonts follow in pixels too.
    QFont font = area_->font();
    font.setPixelSize(11);
    area_->setFont(font);
    // The filter paints the background and model plate and catches presses that pick the red
    // arrow's target.
    area_->installEventFilter(this);
    setCentralWidget(area_);
    auto* bar = new QMenuBar(this);
    for (const BankManagerMenuSpec& m : BankManagerMenus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(m.text));
        // Keys are stored in lower case, and the menu's own action is registered too;
        // AddMenuHandlers skips it because it has a menu.
        menuItems_.insert(QString::fromLatin1(m.name).toLower(), menu->menuAction());
        // Each time a menu opens the enabled states are worked out again, since the availability
        // hooks and the shown bank can change.
        connect(menu, &QMenu::aboutToShow, this, [this] { AddMenuHandlers(); });
        for (const BankManagerMenuEntry& e : BankManagerMenuEntries) {
            if (qstrcmp(e.menu, m.name) != 0)
                continue;
            QAction* a = qstrcmp(e.text, "-") == 0 ? menu->addSeparator() : menu->addAction(QString::fromLatin1(e.text));
            if (*e.menuShortcut) {
                a->setShortcut(menuShortcut(e.menuShortcut));
                // The shortcut works only while this window is active, so the same keys elsewhere
                // are not taken.
                a->setShortcutContext(Qt::WindowShortcut);
            }
            const QString name = QString::fromLatin1(e.name);
            menuItems_.insert(name.toLower(), a);
            connect(a, &QAction::triggered, this, [this, name] { runMenu(name); });
        }
    }
    setMenuBar(bar);
    // The window is fixed to the content area plus the menu bar's height.
    setFixedSize(828, 670 + bar->sizeHint().height());
}

void MBANK::CreateControls()
{
    // The category column, from its geometry rules.
    for (int i = 0; i < LM::Categories; ++i) {
        // Counters take no drops; pressing one moves the red arrow to that row and makes it the
        // move target.
        auto* count = new CatLabel(i, false, area_);
        count->setGeometry(BankManagerColumn.countLeft, BankManagerColumn.countTop + BankManagerColumn.step * i, BankManagerColumn.countWidth, BankManagerColumn.countHeight);
        count->setAlignment(Qt::AlignCenter);
        count->setText(QStringLiteral("-"));
        QFont f = count->font();
        f.setPixelSize(11);
        count->setFont(f);
        controls_.insert(controlKey(QStringLiteral("CatNu"), i), count);
        connect(count, &CatLabel::pressed, this, [this](int index) {
            SSCommand1(2)->move(SSCommand1(2)->x(), CatNu(index)->y());
            Cur_MoveTo = index;
        });

        auto* name = new CatLabel(i, true, area_);
        name->setGeometry(i == 0 ? BankManagerColumn.firstNameLeft : BankManagerColumn.nameLeft, BankManagerColumn.nameTop + BankManagerColumn.step * i,
                          BankManagerColumn.nameWidth, BankManagerColumn.nameHeight);
        name->setText(QStringLiteral("-"));
        name->setStyleSheet(QStringLiteral("color: #0F0F0F"));
        controls_.insert(controlKey(QStringLiteral("CatN"), i), name);
        // Any open name edit is stored first, so the typed name is kept before the current
        // category changes.
        connect(name, &CatLabel::pressed, this, [this](int index) {
            endCategoryEdit();
            LM::Libra_DisplayCat(index);
            lbGrid_->scrollToTop();
        });
        connect(name, &CatLabel::dropped, this,
                [this](int index, const QString& payload) { LM::DropOnCategory(payload, index, lbGrid_->selectedNumbers()); });
    }
    // The arrow's index lies outside every category, and only its release is used: it opens the
    // rename field of the current category.
    auto* arrow = new CatLabel(-2147483647 - 1, false, area_);
    arrow->setGeometry(BankManagerColumn.arrowLeft, BankManagerColumn.nameTop + BankManagerColumn.arrowBelowName, BankManagerColumn.arrowWidth, BankManagerColumn.arrowHeight);
    arrow->setText(QStringLiteral("\u25B8"));
    arrow->setAlignment(Qt::AlignCenter);
    controls_.insert(QStringLiteral("CatArr"), arrow);
    connect(arrow, &CatLabel::released, this, [this] { CatN_DblClick(LM::CUR_CAT); });

    // The other controls, from the inventory.
    for (const BankManagerControlSpec& c : BankManagerControls) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(QString::fromLatin1(c.text), area_);
            w = l;
            break;
        }
        case ControlKind::Check: w = new QCheckBox(area_); break;
        case ControlKind::Push: {
            auto* b = new QPushButton(QString::fromLatin1(c.text), area_);
            // Buttons do not become default on focus, so Return keeps going to "Edit", the one
            // default button.
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
            break;
        }
        case ControlKind::Tool: {
            auto* b = new QToolButton(area_);
            // The array index picks the arrow picture, so the table's SSCommand1 indices must stay
            // within 0-2.
            b->setIcon(moveArrowIcon(c.index));
            b->setIconSize(c.index == 2 ? QSize(20, 10) : QSize(20, 40));
            b->setFocusPolicy(Qt::NoFocus);
            if (c.index == 2)
                b->setStyleSheet(QStringLiteral("padding-left: 3px"));
            w = b;
            break;
        }
        case ControlKind::List: w = new PanelList(area_); break;
        case ControlKind::Line: w = new QLineEdit(area_); break;
        case ControlKind::Separator: {
            auto* f = new QFrame(area_);
            f->setFrameShape(QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        }
        w->setGeometry(c.left, c.top, c.width, c.height);
        controls_.insert(controlKey(name, c.index), w);
    }

    // Both lists are List entries of the table and so are PanelList; the line edit comes from the
    // Line entry.
    prGrid_ = qobject_cast<PanelList*>(control(QStringLiteral("PrGrid")));
    lbGrid_ = qobject_cast<PanelList*>(control(QStringLiteral("LbGrid")));
    editCat_ = qobject_cast<QLineEdit*>(control(QStringLiteral("EditCat")));
    bankModel_ = new BankListModel(this);
    libModel_ = new LibraryListModel(this);
    prGrid_->setModel(bankModel_);
    lbGrid_->setModel(libModel_);
    // Column 2 of each list is hidden, with width 0.
    const int bankWidths[] = {50, 130, 0, 100};
    for (int i = 0; i < 4; ++i)
        prGrid_->setColumnWidth(i, bankWidths[i]);
    prGrid_->setColumnHidden(2, true);
    const int libWidths[] = {50, 150, 0};
    for (int i = 0; i < 3; ++i)
        lbGrid_->setColumnWidth(i, libWidths[i]);
    lbGrid_->setColumnHidden(2, true);
    // The library list starts without a scroll bar; fitLibraryHeight turns one on when the rows
    // outgrow the list.
    lbGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // An empty string refuses the drag; otherwise the payload names the source for the drop
    // handlers.
    prGrid_->startPanelDrag = [this] { return LM::DragFromBank(prGrid_->selectedNumbers()) ? LM::PayloadBank : QString(); };
    lbGrid_->startPanelDrag = [this] {
        // A library drag carries only the current row, not the whole selection.
        return LM::DragFromLibrary(lbGrid_->numberAt(lbGrid_->currentIndex().row())) ? LM::PayloadLibrary : QString();
    };
    // A drop on the bank list passes the library selection too.
    connect(prGrid_, &PanelList::panelDropped, this,
            [this](const QString& payload) { LM::DropOnBank(payload, lbGrid_->selectedNumbers()); });
    connect(lbGrid_, &PanelList::panelDropped, this, [](const QString& payload) { LM::DropOnLibrary(payload); });
    connect(prGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Change_BankSelection(); });
    connect(lbGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Change_LibSelection(); });
    connect(prGrid_, &QAbstractItemView::doubleClicked, this, [this] { RenameB(); });
    connect(lbGrid_, &QAbstractItemView::doubleClicked, this, [this] { RenameL(); });

    // The loop counts (4, 8, 3) match the index ranges of BankNo, PushBB and SSCommand1 in the
    // table; a larger count would reach a key that is not there.
    for (int i = 0; i < 4; ++i)
        connect(BankNo(i), &QPushButton::clicked, this, [this, i] { BankNo_Action(i); });
    for (int i = 0; i < 8; ++i)
        connect(PushBB(i), &QPushButton::clicked, this, [this, i] { PushBB_Action(i); });
    for (int i = 0; i < 3; ++i)
        connect(SSCommand1(i), &QToolButton::clicked, this, [this, i] { SSCommand1_Action(i); });
    connect(PushButton1(), &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    PushButton1()->setDefault(true);

    // The two boxes act as one radio pair: a click sets the other box to the opposite state, and
    // drag is on while box 0 is checked.
    RadioB(0)->setChecked(true);
    RadioB(0)->setToolTip(QStringLiteral("Enable Drag and Drop of patches"));
    for (int i = 0; i < 2; ++i) {
        connect(RadioB(i), &QCheckBox::clicked, this, [this, i](bool on) {
            RadioB(1 - i)->setChecked(!on);
            setDragMode(RadioB(0)->isChecked());
        });
        // Presses on the two labels are caught by eventFilter so they pick their box.
        RadioButton1L(i)->installEventFilter(this);
    }
    setDragMode(true);

    editCat_->hide();
    editCat_->installEventFilter(this);
    // The name is stored as it is typed; an empty text leaves both the stored name and the label
    // as they were.
    connect(editCat_, &QLineEdit::textEdited, this, [this](const QString& text) {
        LM::SetCategoryName(RenTxTNo, text);
        if (!text.isEmpty())
            CatN(RenTxTNo)->setText(text);
    });
}

void MBANK::AddMenuHandlers()
{
    // The handler table is built once; later calls only work out the enabled states again.
    if (menuHandlers_.isEmpty()) {
        auto run = [](int action) { return [action] { BankBrowsers::runAction(action); }; };
        menuHandlers_ = {
            {QStringLiteral("mnuLUD"), [] { File_Module::Load_Sound_Bank_As(LM::BN_Bank, QStringLiteral("BANK")); LM::BN_Bank_DisplayAll(LM::BN_Bank); }},
            {QStringLiteral("mnuSUD"), [] { File_Module::Save_Sound_Bank(LM::BN_Bank); }},
            {QStringLiteral("mnuLFUB"), [] { LM::LoadFromUserBank(); }},
            {QStringLiteral("mnuMS"), run(101)},
            {QStringLiteral("mnuPaste"), [this] {
                 // Without a bank selection the start is -1, and BankPaste decides what that
                 // means.
                 const QList<int> sel = prGrid_->selectedNumbers();
                 LM::BankPaste(sel.isEmpty() ? -1 : sel.first());
             }},
            {QStringLiteral("mnuLPaste"), [] { LM::LibraryPaste(); }},
            {QStringLiteral("mnuLibSave"), [] { File_Module::Save_SoundLib_as(); }},
            {QStringLiteral("mnuLibLoad"), [] { File_Module::Load_SoundLib_As(); }},
            {QStringLiteral("mnuNEWL"), [] { LM::Libra_NewLibrary(); }},
            {QStringLiteral("mnuRC"), [] { BankBrowsers::runAction(140 + LM::BN_Bank); }},
            {QStringLiteral("mnuTR"), [] { BankBrowsers::runAction(160 + LM::BN_Bank); }},
            {QStringLiteral("mnuLCopy"), [this] {
                 // Paste is enabled only when the clipboard took at least one sound.
                 if (LM::LibraryCopy(lbGrid_->selectedNumbers()))
                     enablePaste();
             }},
            {QStringLiteral("mnuLDel"), [this] { LM::LibraryDelete(lbGrid_->selectedNumbers()); }},
            {QStringLiteral("mnuLCut"), [this] {
                 // Cut runs the copy handler, then deletes the same selection whether or not the
                 // copy took anything.
                 runMenu(QStringLiteral("mnuLCopy"));
                 LM::LibraryDelete(lbGrid_->selectedNumbers());
             }},
            {QStringLiteral("mnuRecC"), [] { LM::BN_PATCH_REQUEST(); }},
            {QStringLiteral("mnuRenCat"), [this] { CatN_DblClick(LM::CUR_CAT); }},
            {QStringLiteral("mnuCopy"), [this] {
                 if (LM::BankCopy(prGrid_->selectedNumbers()))
                     enablePaste();
             }},
            {QStringLiteral("mnuLRen"), [this] { RenameL(); }},
            {QStringLiteral("mnuIni"), [] { LM::InitializeProgram(); }},
            {QStringLiteral("mnuRen"), [this] { RenameB(); }},
            {QStringLiteral("mnuAFT"), [this] {
                 LM::CopyFromTopToLib();
                 // The window is brought back to the front after adding from Top Offspring, but
                 // only while Win_GENE is nonzero and the current bank is 0-3.
                 if (Win_GENE != 0 && Cur_SBn <= 3)
                     raise();
             }},
            {QStringLiteral("BankNewBank"), [] { LM::NewBank(); }},
            {QStringLiteral("OptionsGenetics"), run(117)},
            {QStringLiteral("EditClearCategory"), [] {
                 // An empty category is left alone.
                 if (LM::LIB_SIZE[LM::CUR_CAT] > 0)
                     LM::Libra_ClearCat(LM::CUR_CAT);
             }},
            {QStringLiteral("LibrarianSelectAll"), [this] { lbGrid_->selectAll(); }},
            {QStringLiteral("FileAbout"), [] {
                 if (BankManager::ShowAbout)
                     BankManager::ShowAbout();
             }},
            {QStringLiteral("HelpOnLine"), [] {
                 if (BankManager::OpenHelp)
                     BankManager::OpenHelp();
             }},
            {QStringLiteral("LibrarianDefaultCategoryNames"), [this] {
                 // The loop starts at 1, so category 0 keeps the "Library (Not Assigned)" label
                 // that Event_Open gives it.
                 LM::InitCat();
                 for (int i = 1; i < LM::Categories; ++i)
                     CatN(i)->setText(LM::CAT_LABEL[i]);
             }},
        };
    }
    // Commands of windows not present are offered only once they can run.
    const auto available = [](int action) { return !BankManager::ActionAvailable || BankManager::ActionAvailable(action); };
    // Any item whose name has no handler is disabled, matched in lower case since menuItems_ keys
    // are lower case. Nothing here enables such an item again.
    for (auto it = menuItems_.cbegin(); it != menuItems_.cend(); ++it) {
        QAction* a = it.value();
        if (a->isSeparator() || a->menu())
            continue;
        bool has = false;
        for (auto h = menuHandlers_.cbegin(); h != menuHandlers_.cend(); ++h)
            has = has || h.key().toLower() == it.key();
        if (!has)
            a->setEnabled(false);
    }
    menuItem(QStringLiteral("FileAbout"))->setEnabled(bool(BankManager::ShowAbout));
    menuItem(QStringLiteral("HelpOnLine"))->setEnabled(bool(BankManager::OpenHelp));
    menuItem(QStringLiteral("mnuMS"))->setEnabled(available(101));
    menuItem(QStringLiteral("OptionsGenetics"))->setEnabled(available(117));
    // Receive and transmit are actions 140 and 160 plus the bank; for bank C (2) they are 142 and
    // 162, and buttons 3 and 4 follow the same test.
    menuItem(QStringLiteral("mnuRC"))->setEnabled(available(140 + LM::BN_Bank));
    menuItem(QStringLiteral("mnuTR"))->setEnabled(available(160 + LM::BN_Bank));
    PushBB(3)->setEnabled(available(140 + LM::BN_Bank));
    PushBB(4)->setEnabled(available(160 + LM::BN_Bank));
}

void MBANK::runMenu(const QString& name)
{
    // The name is matched without regard to case; a name with no handler does nothing.
    for (auto it = menuHandlers_.cbegin(); it != menuHandlers_.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value()();
            return;
        }
}

void MBANK::Event_Open()
{
    // A current bank outside 0-3 shows bank A (0).
    LM::BN_Bank_DisplayAll(Cur_SBn >= 0 && Cur_SBn <= 3 ? Cur_SBn : 0);
    // The fourth bank button is hidden for the microQ.
    BankNo(3)->setVisible(Q_Synth != ModelMicroQ);
    menuItem(QStringLiteral("mnuPaste"))->setEnabled(false);
    menuItem(QStringLiteral("mnuLPaste"))->setEnabled(false);
    // The same lazy fill as CategoryName, so the labels never show an empty table.
    if (LM::CAT_LABEL[0].isEmpty())
        LM::InitCat();
    for (int i = 0; i < LM::Categories; ++i)
        CatN(i)->setText(LM::CAT_LABEL[i]);
    // Row 0's label is set after the loop, so it replaces the stored name on screen.
    CatN(0)->setText(QStringLiteral("Library (Not Assigned)"));
    LM::Libra_DisplayCat(LM::CUR_CAT);
    showCounts();
    // Both switches are laid out off and come up on.
    AutoA()->setChecked(!AutoA()->isChecked());
    AutoL()->setChecked(!AutoL()->isChecked());
}

// An unknown key gives null, and every accessor below then returns null too.
QWidget* MBANK::control(const QString& name, int index) const { return controls_.value(controlKey(name, index)); }
QCheckBox* MBANK::AutoA() const { return qobject_cast<QCheckBox*>(control(QStringLiteral("AutoA"))); }
QCheckBox* MBANK::AutoL() const { return qobject_cast<QCheckBox*>(control(QStringLiteral("AutoL"))); }
QLabel* MBANK::CatN(int i) const { return qobject_cast<QLabel*>(control(QStringLiteral("CatN"), i)); }
QLabel* MBANK::CatNu(int i) const { return qobject_cast<QLabel*>(control(QStringLiteral("CatNu"), i)); }
QLabel* MBANK::CatArr() const { return qobject_cast<QLabel*>(control(QStringLiteral("CatArr"))); }
QLabel* MBANK::Stat() const { return qobject_cast<QLabel*>(control(QStringLiteral("Stat"))); }
QPushButton* MBANK::PushButton1() const { return qobject_cast<QPushButton*>(control(QStringLiteral("PushButton1"))); }
QPushButton* MBANK::PushBB(int i) const { return qobject_cast<QPushButton*>(control(QStringLiteral("PushBB"), i)); }
QPushButton* MBANK::BankNo(int i) const { return qobject_cast<QPushButton*>(control(QStringLiteral("BankNo"), i)); }
QToolButton* MBANK::SSCommand1(int i) const { return qobject_cast<QToolButton*>(control(QStringLiteral("SSCommand1"), i)); }
QCheckBox* MBANK::RadioB(int i) const { return qobject_cast<QCheckBox*>(control(QStringLiteral("RadioB"), i)); }
QLabel* MBANK::RadioButton1L(int i) const { return qobject_cast<QLabel*>(control(QStringLiteral("RadioButton1L"), i)); }

void MBANK::showBank()
{
    bankModel_->refill();
    AddMenuHandlers();
}

void MBANK::refreshBankRow(int prog) { bankModel_->refreshRow(prog); }

// The current name is bold and 13 px and the rest are 12 px; the arrow follows the name's row. The
// list is refilled, its counter updated and the list height fitted.
void MBANK::showCategory(int cat)
{
    for (int i = 0; i < LM::Categories; ++i) {
        QFont f = CatN(i)->font();
        f.setBold(i == cat);
        f.setPixelSize(i == cat ? 13 : 12);
        CatN(i)->setFont(f);
    }
    CatArr()->move(BankManagerColumn.arrowLeft, CatN(cat)->y() + BankManagerColumn.arrowBelowName);
    libModel_->refill();
    CatNu(cat)->setText(LM::CountText(cat));
    fitLibraryHeight();
}

void MBANK::showCounts()
{
    for (int i = 0; i < LM::Categories; ++i)
        CatNu(i)->setText(LM::CountText(i));
}

void MBANK::fitLibraryHeight()
{
    const int rows = LM::LIB_SIZE[LM::CUR_CAT];
    // 16 pixels per row plus an 18 pixel header; for example 29 rows give 482 and no scroll bar,
    // and 30 rows give 498, so the list is capped at 486 with a scroll bar.
    const int h = 16 * rows + 18;
    const bool scroll = h > 485;
    lbGrid_->resize(lbGrid_->width(), scroll ? 486 : h);
    lbGrid_->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MBANK::setDragMode(bool on)
{
    prGrid_->setDragEnabled(on);
    lbGrid_->setDragEnabled(on);
}

void MBANK::Change_BankSelection()
{
    // An empty selection or a negative number leaves the bank commands with no program (-1).
    const QList<int> sel = prGrid_->selectedNumbers();
    if (sel.isEmpty() || sel.first() < 0) {
        // Nothing picked is shown: the bank commands have no program to act on.
        LM::CUR_IN_BANK = -1;
        return;
    }
    const int n = sel.first();
    LM::CUR_IN_BANK = n;
    // With AutoA off the pick moves the current program and the browser's selection; with it on,
    // the picked program is sent to the synth instead.
    if (!AutoA()->isChecked()) {
        Cur_SPr = n;
        if (BankManager::SelectInBrowser)
            BankManager::SelectInBrowser(LM::BN_Bank, n);
    } else {
        LM::BN_Send_Preset(Q_SND[LM::BN_Bank][n]);
    }
}

void MBANK::Change_LibSelection()
{
    const QList<int> sel = lbGrid_->selectedNumbers();
    if (sel.isEmpty() || sel.first() < 0)
        return;
    // With AutoL on, each picked library sound is sent to the synth.
    LM::Cur_InLib = sel.first();
    if (AutoL()->isChecked())
        LM::BN_Send_Preset(LM::LIB_PATCH[LM::CUR_CAT][LM::Cur_InLib]);
}

void MBANK::BankNo_Action(int index)
{
    // The picked bank becomes the current sound bank; the current program is selected again only
    // if it lies within 0-PatchInBank.
    Cur_SBn = index;
    LM::BN_Bank_DisplayAll(index);
    prGrid_->clearSelection();
    if (Cur_SPr >= 0 && Cur_SPr <= LM::PatchInBank)
        prGrid_->selectRow(Cur_SPr);
}

void MBANK::PushBB_Action(int index)
{
    switch (index) {
    case 0:
        // Adding the current preset happens only while the current bank is below 3.
        if (Cur_SBn < 3)
            LM::Libra_AddCurrent();
        break;
    case 1:
        File_Module::Load_Sound_Bank_As(LM::BN_Bank, QStringLiteral("BANK"));
        LM::BN_Bank_DisplayAll(LM::BN_Bank);
        break;
    case 2: File_Module::Save_Sound_Bank(LM::BN_Bank); break;
    case 3: BankBrowsers::runAction(140 + LM::BN_Bank); break;
    case 4: BankBrowsers::runAction(160 + LM::BN_Bank); break;
    case 5: File_Module::Load_SoundLib_As(); break;
    case 6: File_Module::Save_SoundLib_as(); break;
    case 7: LM::Libra_NewLibrary(); break;
    default: break;
    }
}

void MBANK::PushButton1_Action()
{
    // Only the first selected library sound is opened, and the window hides after the editor takes
    // it.
    const QList<int> sel = lbGrid_->selectedNumbers();
    if (sel.isEmpty() || sel.first() < 0 || sel.first() >= LM::LIB_SIZE[LM::CUR_CAT])
        return;
    BankBrowsers::editSound(LM::LIB_PATCH[LM::CUR_CAT][sel.first()], true);
    hide();
}

void MBANK::SSCommand1_Action(int index)
{
    // All three arrows need a bank selection, even the red one, which only moves library sounds
    // between categories.
    const QList<int> bank = prGrid_->selectedNumbers();
    if (bank.isEmpty())
        return;
    switch (index) {
    case 0: LM::BankToLibrary(bank); break;
    case 1: LM::LibraryToBank(lbGrid_->selectedNumbers(), bank.first()); break;
    case 2: LM::MoveToCategory(lbGrid_->selectedNumbers(), Cur_MoveTo); break;
    default: break;
    }
}

void MBANK::CatN_DblClick(int cat)
{
    if (cat < 0 || cat >= LM::Categories)
        return;
    QLabel* label = CatN(cat);
    // The field covers the category's label at the edit height (22), and RenTxTNo remembers which
    // category it renames.
    editCat_->setGeometry(label->x(), label->y(), label->width(), BankManagerColumn.editHeight);
    RenTxTNo = cat;
    editCat_->setText(LM::CategoryName(cat).trimmed());
    editCat_->show();
    editCat_->raise();
    editCat_->setFocus();
}

void MBANK::endCategoryEdit()
{
    // Once the field is hidden, further calls (focus leaving after Return, a category press) do
    // nothing, so the name is stored once per edit.
    if (!editCat_->isVisible())
        return;
    const QString text = editCat_->text();
    LM::SetCategoryName(RenTxTNo, text);
    if (!text.isEmpty())
        CatN(RenTxTNo)->setText(text);
    editCat_->hide();
}

void MBANK::RenameB()
{
    const QList<int> sel = prGrid_->selectedNumbers();
    if (sel.isEmpty() || sel.first() < 0)
        return;
    // The program's bank and number go with the dialog; its answer comes back through
    // RenameTargets::RenamePanel to LM::RenamePanel.
    Win::RenWin().ShowSND(QStringLiteral("MBANKB"), Q_SND[LM::BN_Bank][sel.first()], LM::BN_Bank, sel.first(), this);
}

void MBANK::RenameL()
{
    const QList<int> sel = lbGrid_->selectedNumbers();
    if (sel.isEmpty() || sel.first() < 0 || sel.first() >= LM::LIB_SIZE[LM::CUR_CAT])
        return;
    // A library sound has no bank, so 0 is passed and the number is its position in the current
    // category.
    Win::RenWin().ShowSND(QStringLiteral("MBANKL"), LM::LIB_PATCH[LM::CUR_CAT][sel.first()], 0, sel.first(), this);
}

void MBANK::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only activation matters; deactivation and other changes stop here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // A current bank above 3 is not shown by this window, so it hides itself.
    if (Cur_SBn > 3) {
        hide();
        return;
    }
    // One shown bank: the list follows the current sound bank.
    if (Cur_SBn != LM::BN_Bank)
        LM::BN_Bank_DisplayAll(Cur_SBn);
}

void MBANK::enablePaste()
{
    menuItem(QStringLiteral("mnuPaste"))->setEnabled(true);
    menuItem(QStringLiteral("mnuLPaste"))->setEnabled(true);
}

bool MBANK::eventFilter(QObject* watched, QEvent* event)
{
    // The paint is done whole here and returns true, so the area's own paint never runs; the plate
    // is 60 high at y 40 for the microQ, otherwise 96 high at y 4.
    if (watched == area_ && event->type() == QEvent::Paint) {
        QPainter p(area_);
        p.fillRect(area_->rect(), QColor(0xA8, 0xA8, 0xA8));
        // The model's picture: a plate with its name.
        const QRect plate(385, Q_Synth == ModelMicroQ ? 40 : 4, 210, Q_Synth == ModelMicroQ ? 60 : 96);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x30, 0x30, 0x38));
        p.setPen(QColor(0x10, 0x10, 0x10));
        p.drawRoundedRect(plate, 6, 6);
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        QFont f = p.font();
        f.setPointSize(18);
        f.setBold(true);
        p.setFont(f);
        p.drawText(plate, Qt::AlignCenter, Q_Synth == ModelMicroQ ? QStringLiteral("microQ") : QStringLiteral("Q"));
        return true;
    }
    if (watched == area_ && event->type() == QEvent::MouseButtonPress) {
        // A press in the red arrow's column at a counter's height picks the move target.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        QToolButton* red = SSCommand1(2);
        // x must lie strictly inside the red arrow's span, and y within the 16 pixels below a
        // counter's top, the column step.
        if (pos.x() > red->x() && pos.x() < red->x() + red->width())
            for (int i = 0; i < LM::Categories; ++i)
                if (pos.y() > CatNu(i)->y() && pos.y() < CatNu(i)->y() + 16) {
                    red->move(red->x(), CatNu(i)->y());
                    Cur_MoveTo = i;
                    break;
                }
        // False lets the press go on to normal handling.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 2; ++i)
            if (watched == RadioButton1L(i)) {
                // A press on a radio label acts like a click on its box and is consumed.
                RadioB(i)->setChecked(true);
                RadioB(1 - i)->setChecked(false);
                setDragMode(RadioB(0)->isChecked());
                return true;
            }
    // Leaving the field stores the name, just as Return does.
    if (watched == editCat_ && event->type() == QEvent::FocusOut)
        endCategoryEdit();
    // Return ends a category name here and goes no further, so it does not press "Edit".
    if (watched == editCat_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            endCategoryEdit();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- the accessor and the wiring

namespace BankManager {

// Null whenever no window is open, which is what makes every listener below do nothing.
MBANK* Existing() { return bankManagerWindow().data(); }

MBANK* Open()
{
    // Banks outside 0-3 open nothing, and the caller gets null.
    if (Cur_SBn < 0 || Cur_SBn > 3)
        return nullptr;
    // Read once per run: reopening keeps what was edited in memory.
    File_Module::Load_SoundLib_Stored();
    MBANK* w = bankManagerWindow();
    if (!w) {
        w = &SingleWindows::get(bankManagerWindow());
        w->Event_Open(); // after the accessor knows it: the listeners fill it through Existing()
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void Reset()
{
    // Deleting a null pointer does nothing, so Reset works with or without a window; the hooks are
    // then cleared.
    delete Existing();
    SelectInBrowser = {};
    ActionAvailable = {};
    ShowAbout = {};
    OpenHelp = {};
}

void Install()
{
    // Every connection below uses ctx as its context object, so Qt drops them all when ctx is
    // destroyed.
    QObject* ctx = Listeners::Renew("BankManager");
    LM::LibrarySignals* library = &LM::Notifier();
    // Each listener looks the window up again, so signals sent while none is open are ignored.
    QObject::connect(library, &LM::LibrarySignals::OnBankAll, ctx, [] {
        if (MBANK* w = Existing())
            w->showBank();
    });
    QObject::connect(library, &LM::LibrarySignals::OnBankRow, ctx, [](int prog) {
        if (MBANK* w = Existing())
            w->refreshBankRow(prog);
    });
    QObject::connect(library, &LM::LibrarySignals::OnDisplayCat, ctx, [](int cat) {
        if (MBANK* w = Existing())
            w->showCategory(cat);
    });
    QObject::connect(library, &LM::LibrarySignals::OnCountsChanged, ctx, [] {
        if (MBANK* w = Existing())
            w->showCounts();
    });
    // A program stored from outside the window (a bank receive, whichever Receive started
    // it; a dump or a write): its row is repainted, so the list never names a sound the
    // bank no longer holds while drags and auditions already use the new one.
    QObject::connect(&SysexViews::views(), &SysexViews::Views::SetGridName, ctx,
                     [](int kind, int bank, int program, const QByteArray&) {
                         MBANK* w = Existing();
                         if (w && kind == BankManagerSoundKind && bank == LM::BN_Bank)
                             w->refreshBankRow(program);
                     });
    // The question box is installed here, so library commands ask the user through MesQ.
    LM::MesQAsker = [](const QString& text) { return MesQ::Ask(text); };
    QObject::connect(library, &LM::LibrarySignals::OnTransferStarted, ctx, [](const QList<int>& programs) {
        // Each program is taken to cost one write of the same size. What is already waiting, less
        // this batch, is the backlog ahead of it, never below 0: three programs of size S with 5S
        // pending leave 2S ahead.
        const qint64 size = soundWriteSize();
        const qint64 waiting = MidiSession::outport ? MidiSession::outport->pendingBytes() : 0;
        const QList<qint64> sizes(programs.size(), size);
        MsgTr::Follow(programs, sizes, std::max<qint64>(0, waiting - size * programs.size()), Existing());
    });
    // The fourth argument is not used.
    RenameTargets::RenamePanel = [](const QByteArray& name, int kind, qint64 number, qint64) {
        LM::RenamePanel(name, kind, number);
    };
}

} // namespace BankManager
