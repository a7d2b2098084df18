/*
 * Breeding window for sound programs. Two parent lists show a chosen Q_SND bank each for mother
 * and father. Mix, Morph or Mutate breeds the selected pair through Breeding::Breed, using the
 * exclusion mask ExcFPar, into A_____Aq::MW_Kid, shown in "The Kids". Kids move into TopKids ("Top
 * Offspring") by the arrow or by drag and drop. FocusIndex, set by the event filter, tells Edit,
 * Copy and Rename which list to use. Kid rows are found by their number column, so sorting never
 * breaks the link to their slot.
 */
#include "genetics/SndMut.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTableWidget>

#include "banks/BankBrowsers.h"
#include "banks/BankManagerModels.h"
#include "banks/Librarian.h"
#include "banks/MBANK.h"
#include "banks/OfflineHooks.h"
#include "banks/PhanSnd.h"
#include "banks/RenWin.h"
#include "banks/RenameTargets.h"
#include "files/UserMessage.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "model/A_____Aq.h"
#include "model/Public_Properties_Module.h"
#include "sound/writesnd.h"
#include "ui/ListColumns.h"
#include "ui/SingleWindows.h"
#include "ui/pictures/Pictures.h"

using namespace Public_Properties_Module;
namespace LM = Library_Module;

namespace {
// The one window; QPointer turns null when it is deleted, which is how SndMutOpen reports that no
// window exists.
QPointer<SndMut> sndMutWindow;

constexpr int GeneticsWidth = 710;
constexpr int GeneticsHeight = 550;
constexpr int KidRowHeight = 15;
constexpr int KidHeadingHeight = 18;
// The height of an opened kid list, and of the top list once its rows no longer fit.
constexpr int KidListOpenHeight = 336;
// The top list grows with its rows below this height. Eighteen rows need 18 + 15 × 18 = 288 and
// still grow it; nineteen need 303 and switch it to 336 with a scroll bar.
constexpr int TopListScrollFrom = 292;
// Menu row k picks bank row k, so the order must match the Q_SND rows.
const char* const BankMenuRows[] = {"Bank A", "Bank B", "Bank C", "Bank X"};

// Zero-padded to three digits, 7 giving "007"; numberAt reads the number back with toInt.
QString kidNumber(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// -1 when there is no selection model or nothing is selected.
int selectedRowOf(const QAbstractItemView* view)
{
    if (!view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Appends the row of sound number `number`: "001" and its name.
void appendKidRow(QStandardItemModel* rows, int number, const QByteArray& name)
{
    auto* n = new QStandardItem(kidNumber(number));
    auto* s = new QStandardItem(QString::fromLatin1(name));
    n->setEditable(false);
    s->setEditable(false);
    rows->appendRow({n, s});
}
} // namespace

SndMut::SndMut(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("SndMut"));
    setWindowTitle(QStringLiteral("Program Genetics"));
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("GeneticsArea"));
    area->setFixedSize(GeneticsWidth, GeneticsHeight);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setAutoFillBackground(true);
    QPalette grey = area->palette();
    grey.setColor(QPalette::Window, QColor(185, 185, 185));
    area->setPalette(grey);
    // The system font at the size the layout was drawn for.
    QFont font = area->font();
    font.setPixelSize(12);
    area->setFont(font);
    setCentralWidget(area);
    // The window follows the fixed size of its central area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildControls(area);
}

void SndMut::buildControls(QWidget* area)
{
    const char* const methods[] = {"Mix", "Morph", "Mutate"};
    const int methodLeft[] = {7, 98, 188};
    for (int i = 0; i < 3; ++i) {
        genR_[i] = new QPushButton(QString::fromLatin1(methods[i]), area);
        genR_[i]->setObjectName(QStringLiteral("GenR"));
        genR_[i]->setProperty("Index", i);
        genR_[i]->setGeometry(methodLeft[i], 3, 76, 20);
        // The button index is passed on as the Breeding::Method.
        connect(genR_[i], &QPushButton::clicked, this, [this, i] { GenR_Action(i); });
    }
    reset_ = new QPushButton(QStringLiteral("Reset"), area);
    reset_->setObjectName(QStringLiteral("ResetC"));
    reset_->setGeometry(621, 3, 60, 20);
    connect(reset_, &QPushButton::clicked, this, &SndMut::ResetC_Action);

    autoA_ = new QCheckBox(QStringLiteral("Auto Audition"), area);
    autoA_->setObjectName(QStringLiteral("AutoA"));
    autoA_->setGeometry(489, 32, 90, 18);
    autoA_->setToolTip(QStringLiteral("Sends selected Sound to the synth's edit buffer for auditioning"));
    autoA_->setChecked(true);
    // Widened past 90 when the caption needs more room.
    autoA_->resize(std::max(90, autoA_->sizeHint().width()), 18); // the caption in full

    for (const Breeding::ExclusionBox& box : Breeding::ExclusionBoxes()) {
        auto* b = new QCheckBox(QString::fromLatin1(box.caption), area);
        b->setObjectName(QStringLiteral("EXCL"));
        b->setProperty("Index", box.index);
        b->setGeometry(Breeding::BoxLeft[box.column], box.top, 115, 15);
        const int index = box.index;
        // Each box reports its table index, which is also the key in excl_.
        connect(b, &QCheckBox::toggled, this, [this, index] { EXCL_Action(index); });
        excl_.insert(box.index, b);
    }

    const char* const tips[] = {"Source 1", "Source 2"};
    const int listLeft[] = {7, 241};
    for (int i = 0; i < 2; ++i) {
        auto* list = new QTableWidget(0, 2, area);
        list->setObjectName(QStringLiteral("PrList"));
        list->setProperty("Index", i);
        list->setGeometry(listLeft[i], 50, 200, 135);
        list->setToolTip(QString::fromLatin1(tips[i]));
        list->horizontalHeader()->hide();
        list->setColumnWidth(0, 38);
        list->verticalHeader()->hide();
        list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        list->verticalHeader()->setMinimumSectionSize(16);
        list->verticalHeader()->setDefaultSectionSize(16);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setWordWrap(false);
        ListColumns::keepInView(list); // a long name shows whole, drawn narrower
        // Cyan on black; the selected row shows black text on the highlight.
        list->setStyleSheet(QStringLiteral("QTableWidget { background: #000000; color: #00FFFF; gridline-color: "
                                           "#505050; selection-background-color: #9CF0FF; selection-color: #000000; }"));
        // The filter watches FocusIn to keep FocusIndex.
        list->installEventFilter(this);
        // pressed rather than a selection signal, so clicking the already selected parent plays it
        // again. Keyboard moves do not play.
        connect(list, &QTableWidget::pressed, this,
                [this, i](const QModelIndex& index) { PrList_CellClick(i, index.row()); });
        prList_[i] = list;
    }

    label_ = new QLabel(QStringLiteral("Exclude Sound Parameters:"), area);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(496, 61, 204, 15);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);

    auto bankButton = [this, area](const char* caption, int left, int list) {
        auto* b = new QPushButton(QString::fromLatin1(caption), area);
        b->setGeometry(left, 31, 200, 18);
        auto* menu = new QMenu(b);
        connect(menu, &QMenu::triggered, this, [this, menu, list](QAction* a) {
            // The chosen action's position in the menu is the bank row; the menus are filled in
            // Event_Open.
            bankChosen(list, int(menu->actions().indexOf(a)));
        });
        b->setMenu(menu);
        return b;
    };
    mbSelect_ = bankButton("Mommy: Bank A", 7, 0);
    mbSelect_->setObjectName(QStringLiteral("MBSelect"));
    dbSelect_ = bankButton("Daddy: Bank A", 241, 1);
    dbSelect_->setObjectName(QStringLiteral("DBSelect"));

    arrow_ = new QPushButton(area);
    arrow_->setObjectName(QStringLiteral("BevelButton3"));
    arrow_->setGeometry(208, 213, 30, 316);
    arrow_->setIcon(Pictures::get(QStringLiteral("Arrowleft")));
    arrow_->setIconSize(Pictures::get(QStringLiteral("Arrowleft")).size());
    arrow_->setToolTip(QStringLiteral("Add Selected Kid to Top Offspring"));
    // Shown after the first breeding, when there is a kid to add.
    arrow_->hide();
    connect(arrow_, &QPushButton::clicked, this, &SndMut::BevelButton3_Action);

    kids_ = makeKidList(area, 241, QStringLiteral("The Kids"), "#FFCC66");
    kids_->setObjectName(QStringLiteral("Kids"));
    kids_->setDragDropMode(QAbstractItemView::DragOnly);
    // The cast holds because makeKidList always sets a QStandardItemModel.
    kidRows_ = static_cast<QStandardItemModel*>(kids_->model());
    // Drags the kid last selected, whose slot kidListChanged kept in kdrow.
    kids_->startPanelDrag = [this] { return kidDrag(A_____Aq::MW_Kid[size_t(kdrow)], LM::PayloadKid); };

    top_ = makeKidList(area, 7, QStringLiteral("Top Offspring"), "#00FFFF");
    top_->setObjectName(QStringLiteral("TopList"));
    topRows_ = static_cast<QStandardItemModel*>(top_->model());
    top_->startPanelDrag = [this] {
        // An out-of-range torow gives an empty payload.
        return torow >= 0 && torow <= TopKidsBound ? kidDrag(TopKids[size_t(torow)], LM::PayloadTop) : QString();
    };
    connect(top_, &PanelList::panelDropped, this, &SndMut::TopList_DropObject);

    edit_ = new QPushButton(QStringLiteral("Edit"), area);
    edit_->setObjectName(QStringLiteral("PushButton1"));
    edit_->setGeometry(479, 3, 60, 20);
    edit_->setDefault(true);
    connect(edit_, &QPushButton::clicked, this, &SndMut::PushButton1_Action);
    write_ = new QPushButton(QStringLiteral("Write"), area);
    write_->setObjectName(QStringLiteral("PushButton2"));
    write_->setGeometry(551, 3, 60, 20);
    connect(write_, &QPushButton::clicked, this, &SndMut::PushButton2_Action);

    // Keyboard order: breeding buttons, Reset, Auto Audition, the boxes of tab 8-15, the
    // parent lists, bank buttons, arrow, kid lists, Edit, Write, the boxes of tab 26-45.
    QList<std::pair<int, QWidget*>> order{{0, genR_[0]}, {1, genR_[1]}, {2, genR_[2]}, {5, reset_}, {6, autoA_},
                                          {16, prList_[1]}, {17, prList_[0]}, {19, mbSelect_}, {20, dbSelect_},
                                          {21, arrow_}, {22, kids_}, {23, top_}, {24, edit_}, {25, write_}};
    for (const Breeding::ExclusionBox& box : Breeding::ExclusionBoxes())
        order.append({box.tab, excl_.value(box.index)});
    // Sorting by tab number places the exclusion boxes between the fixed controls. Each
    // setTabOrder then links a widget to the next.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1].second, order[k].second);
}

PanelList* SndMut::makeKidList(QWidget* area, int left, const QString& heading, const char* textColour)
{
    auto* list = new PanelList(area);
    auto* rows = new QStandardItemModel(0, 2, list);
    rows->setHorizontalHeaderLabels({QStringLiteral("No."), heading});
    list->setModel(rows);
    // Starts only as tall as its heading, so an empty list shows just the column titles.
    list->setGeometry(left, 193, 200, KidHeadingHeight);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->verticalHeader()->setMinimumSectionSize(KidRowHeight);
    list->verticalHeader()->setDefaultSectionSize(KidRowHeight);
    list->horizontalHeader()->setSectionsClickable(true);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->setStyleSheet(QStringLiteral("QTableView { background: #000000; color: %1; gridline-color: #505050; "
                                       "selection-background-color: #9CF0FF; selection-color: #000000; }")
                            .arg(QLatin1String(textColour)));
    list->installEventFilter(this);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, list](int column) { headerPressed(list, column); });
    // Selection changes, not presses, drive audition and the remembered kid slot, so keyboard
    // moves count too.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] { kidListChanged(list); });
    return list;
}

// Each accessor answers only its own indices and null for any other; Label1 answers only index 4.
QPushButton* SndMut::GenR(int index) const { return index >= 0 && index < 3 ? genR_[index] : nullptr; }
QPushButton* SndMut::ResetC(int index) const { return index == 0 ? reset_ : nullptr; }
QCheckBox* SndMut::EXCL(int index) const { return excl_.value(index, nullptr); }
QTableWidget* SndMut::PrList(int index) const { return index == 0 || index == 1 ? prList_[index] : nullptr; }
QLabel* SndMut::Label1(int index) const { return index == 4 ? label_ : nullptr; }

void SndMut::Event_Open()
{
    Win_GENE = 1;
    // Both parent lists start on bank row 0.
    BnkM_Click(0);
    BnkD_Click(0);
    // Menu row k names bank row k; the microQ has no bank X.
    const int banks = Q_Synth == ModelMicroQ ? 3 : 4;
    // Called from the factory in Win::SndMut; calling it again would add a second set of menu
    // rows.
    for (QPushButton* b : {mbSelect_, dbSelect_})
        for (int k = 0; k < banks; ++k)
            b->menu()->addAction(QString::fromLatin1(BankMenuRows[k]));
    for (PanelList* list : {top_, kids_})
        list->setColumnWidth(0, 45);
}

// ---- breeding and exclusions

void SndMut::GenR_Action(int index)
{
    if (index < 0 || index > 2)
        return;
    // The random source is taken first, the test hook NewRandomSource winning over a fresh one,
    // even when the run is then refused.
    const Breeding::Draw draw = NewRandomSource ? NewRandomSource() : Breeding::freshSource();
    const int r1 = selectedRowOf(prList_[0]), r2 = selectedRowOf(prList_[1]);
    if (r1 < 0 || r2 < 0) {
        UserMessage::tell(QStringLiteral("Please select Parent 1 and 2!"));
        return;
    }
    // Both parents are tested before anything changes, so a refused run leaves the kids.
    const mQ_SND& mother = Q_SND[size_t(GemBankM)][size_t(r1)];
    const mQ_SND& father = Q_SND[size_t(GemBankD)][size_t(r2)];
    if (!mother.isValid() || !father.isValid()) {
        UserMessage::tell(QStringLiteral("No Data, Dump Sounds first!"));
        return;
    }
    const auto images = Breeding::Breed(mother.Data, father.Data, Breeding::Method(index), ExcFPar, draw);
    {
        // sorting_ stays true until the block ends, so removing and refilling rows does not
        // audition or move kdrow.
        QScopedValueRollback quiet(sorting_, true);
        kidRows_->removeRows(0, kidRows_->rowCount());
        for (int i = 0; i < Breeding::Kids; ++i) {
            mQ_SND kid;
            kid.Data = images[size_t(i)];
            A_____Aq::MW_Kid[size_t(i)] = kid;
            // Kids are numbered from 1, so row number n is MW_Kid slot n - 1.
            appendKidRow(kidRows_, i + 1, kid.Name());
        }
    }
    kids_->show();
    kids_->resize(kids_->width(), KidListOpenHeight);
    kids_->setFocus(Qt::OtherFocusReason);
    arrow_->show();
}

void SndMut::ResetC_Action()
{
    // Each ticked box clears its own range through its change event.
    for (QCheckBox* b : std::as_const(excl_))
        b->setChecked(false);
}

void SndMut::EXCL_Action(int index)
{
    if (QCheckBox* b = EXCL(index))
        Breeding::ApplyBox(ExcFPar, index, b->isChecked());
}

// ---- parents

void SndMut::fillParentList(int list, int bank)
{
    QTableWidget* t = prList_[list];
    t->setRowCount(0);
    // A negative or drum bank leaves the list empty, so drum maps never become parents.
    if (bank < 0 || bank >= DrumRowFirst)
        return;
    t->setRowCount(Programs);
    for (int p = 0; p < Programs; ++p) {
        t->setItem(p, 0, new QTableWidgetItem(Q_Midi::SoundFormat(bank, p).left(4)));
        t->setItem(p, 1, new QTableWidgetItem(QString::fromLatin1(Q_SND[size_t(bank)][size_t(p)].Name())));
    }
}

void SndMut::BnkM_Click(int bank)
{
    GemBankM = bank;
    fillParentList(0, bank);
}

void SndMut::BnkD_Click(int bank)
{
    GemBankD = bank;
    fillParentList(1, bank);
}

void SndMut::bankChosen(int list, int row)
{
    QPushButton* b = list == 0 ? mbSelect_ : dbSelect_;
    const QList<QAction*> rows = b->menu()->actions();
    // Guards rows outside the menu, such as an index of -1.
    if (row < 0 || row >= rows.size())
        return;
    if (list == 0)
        BnkM_Click(row);
    else
        BnkD_Click(row);
    // From the first choice the caption reads "MOMMY:" or "DADDY:" in capitals.
    b->setText((list == 0 ? QStringLiteral("MOMMY: ") : QStringLiteral("DADDY: ")) + rows[row]->text());
}


void SndMut::PrList_CellClick(int list, int row)
{
    if (row < 0 || row >= Programs || !autoA_->isChecked())
        return;
    const int bank = list == 0 ? GemBankM : GemBankD;
    // The bank is checked again because GemBankM and GemBankD are set outside this method too.
    if (bank < 0 || bank >= DrumRowFirst)
        return;
    GonotGuard quiet;
    A_____Aq::Send_Bfr_Snd(Q_SND[size_t(bank)][size_t(row)], CUR_INS);
}

// ---- offspring lists

int SndMut::numberAt(const PanelList* list, int row)
{
    const QAbstractItemModel* m = list->model();
    // Row -1 (no selection) and rows past the end give 0. Kid numbers start at 1, so 0 never names
    // a slot.
    if (row < 0 || row >= m->rowCount())
        return 0;
    return m->index(row, 0).data().toString().toInt();
}

int SndMut::rowOfNumber(const PanelList* list, int number)
{
    // A linear search, since sorting may have put the number on any row.
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (numberAt(list, r) == number)
            return r;
    return -1;
}

void SndMut::kidListChanged(PanelList* list)
{
    // A heading click re-sorts: the selection moves with its row and is not played again.
    if (sorting_)
        return;
    const int n = numberAt(list, selectedRowOf(list));
    const bool kids = list == kids_;
    // Kid numbers run from 1 to Breeding::Kids and top numbers from 1 to TopKidsBound + 1.
    // Anything else changes nothing.
    if (n <= 0 || n - 1 > (kids ? Breeding::Kids - 1 : TopKidsBound))
        return;
    (kids ? kdrow : torow) = n - 1;
    const mQ_SND& snd = kids ? A_____Aq::MW_Kid[size_t(n - 1)] : TopKids[size_t(n - 1)];
    if (!snd.isValid() || !autoA_->isChecked())
        return;
    GonotGuard quiet;
    A_____Aq::Send_Bfr_Snd(snd, CUR_INS);
}

void SndMut::headerPressed(PanelList* list, int column)
{
    // The first click on a column sorts it ascending, the next one descending, and so on.
    auto& [lastColumn, order] = sortedBy_.try_emplace(list, -1, Qt::DescendingOrder).first->second;
    order = lastColumn == column && order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    lastColumn = column;
    // Keeps the moved selection from playing again during the sort.
    QScopedValueRollback quiet(sorting_, true);
    list->sortByColumn(column, order);
}

void SndMut::BevelButton3_Action()
{
    if (kdrow >= 0 && kdrow < Breeding::Kids)
        AddToTopOf(A_____Aq::MW_Kid[size_t(kdrow)]);
}

bool SndMut::AddToTopOf(const mQ_SND& snd)
{
    // The top list holds TopKidsBound + 1 sounds, and a full list refuses more.
    if (!snd.isValid() || A_____Aq::TopKidsCount < 0 || A_____Aq::TopKidsCount > TopKidsBound)
        return false;
    // Only the image is kept; every other field of the copy keeps its default.
    mQ_SND kept;
    kept.Data = snd.Data;
    TopKids[size_t(A_____Aq::TopKidsCount)] = kept;
    ++A_____Aq::TopKidsCount;
    // Row number n names TopKids slot n - 1 only while the row count equals TopKidsCount.
    // EditClearTopKits keeps this by clearing both.
    appendKidRow(topRows_, topRows_->rowCount() + 1, kept.Name());
    sizeTopList();
    return true;
}

void SndMut::sizeTopList()
{
    const int h = KidHeadingHeight + KidRowHeight * topRows_->rowCount();
    if (h < TopListScrollFrom) {
        top_->resize(top_->width(), h);
        top_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        top_->resize(top_->width(), KidListOpenHeight);
        top_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

QString SndMut::kidDrag(const mQ_SND& snd, const QString& payload)
{
    // When DragProgram refuses the sound, the empty payload means no drag starts.
    if (!A_____Aq::DragProgram(snd))
        return {};
    // The drag list is cleared first, so it ends up holding this one sound.
    LM::DRAG_PATCH_COUNT = 0;
    LM::DRAG_PATCH_FUN(snd);
    return payload;
}

void SndMut::TopList_DropObject(const QString& payload)
{
    if (payload == LM::PayloadKid) {
        AddToTopOf(A_____Aq::drag_Prg);
    } else if (payload == LM::PayloadBank) {
        // The bank list's drag: every dragged program, in row order.
        for (int i = 0; i < LM::DRAG_PATCH_COUNT && i <= Library_Module::CopyPatchBound; ++i)
            AddToTopOf(LM::DRAG_PATCH[size_t(i)]);
    } else if (payload == LM::PayloadLibrary) {
        // The library list's drag appends its sound last.
        const int last = LM::DRAG_PATCH_COUNT - 1;
        if (last >= 0 && last <= Library_Module::CopyPatchBound)
            AddToTopOf(LM::DRAG_PATCH[size_t(last)]);
    }
}

// ---- commands

const mQ_SND* SndMut::selectedSound(int* entry) const
{
    // FocusIndex 0 and 1 are the parent lists, 2 the top list and 3 the kids. entry receives the
    // row or slot, or -1 with a null result.
    int index = -1;
    const mQ_SND* snd = nullptr;
    if (FocusIndex == 0 || FocusIndex == 1) {
        const int row = selectedRowOf(prList_[FocusIndex]);
        const int bank = FocusIndex == 0 ? GemBankM : GemBankD;
        if (row >= 0 && row < Programs && bank >= 0 && bank < DrumRowFirst) {
            index = row;
            snd = &Q_SND[size_t(bank)][size_t(row)];
        }
    } else if (FocusIndex == 2 || FocusIndex == 3) {
        // A kid row is known by its number, wherever a sort has put it.
        const PanelList* list = FocusIndex == 2 ? top_ : kids_;
        const int n = numberAt(list, selectedRowOf(list));
        if (FocusIndex == 2 && n >= 1 && n - 1 <= TopKidsBound) {
            index = n - 1;
            snd = &TopKids[size_t(index)];
        } else if (FocusIndex == 3 && n >= 1 && n <= Breeding::Kids) {
            index = n - 1;
            snd = &A_____Aq::MW_Kid[size_t(index)];
        }
    }
    if (entry)
        *entry = index;
    return snd;
}

void SndMut::PushButton1_Action()
{
    const mQ_SND* snd = selectedSound();
    if (!snd)
        return;
    BankBrowsers::editSound(*snd, true);
    hide();
}

void SndMut::PushButton2_Action()
{
    writesnd& w = Win::writesnd();
    w.show();
    w.raise();
    w.activateWindow();
}

void SndMut::FileQuit() { hide(); }

void SndMut::FileLibrarian()
{
    // The bank manager opens only when the current sound bank is row 3 or lower.
    if (Cur_SBn <= 3)
        BankManager::Open();
}

void SndMut::FilePhantomProgramBanks()
{
    ::PhanSnd& w = Win::PhanSnd();
    w.show();
    w.raise();
    w.activateWindow();
}

void SndMut::EditCopy()
{
    if (const mQ_SND* snd = selectedSound())
        LM::Copy_PATCH_FUN(*snd, true);
}

void SndMut::EditRename()
{
    int entry = -1;
    // Only the kid lists can be renamed here. RenWin reports the result by entry through the
    // signals that Install connects.
    const mQ_SND* snd = FocusIndex >= 2 ? selectedSound(&entry) : nullptr;
    if (!snd)
        return;
    Win::RenWin().ShowGEN(FocusIndex == 2 ? QStringLiteral("TOP") : QStringLiteral("OFF"), *snd, entry, this);
}

void SndMut::EditClearTopKits()
{
    // Both the count and the rows are cleared, so numbers start again at 1 and keep matching their
    // slots.
    A_____Aq::TopKidsCount = 0;
    topRows_->removeRows(0, topRows_->rowCount());
}

// ---- window events

bool SndMut::event(QEvent* event)
{
    // Each activation takes the focus from the controls, so typed keys play notes.
    if (event->type() == QEvent::WindowActivate)
        centralWidget()->setFocus(Qt::ActiveWindowFocusReason);
    return QMainWindow::event(event);
}

bool SndMut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only FocusIn is handled. Clicking Edit or Write moves focus to the button but leaves
        // FocusIndex on the last list.
        if (watched == prList_[0])
            FocusIndex = 0;
        else if (watched == prList_[1])
            FocusIndex = 1;
        else if (watched == top_)
            FocusIndex = 2;
        else if (watched == kids_)
            FocusIndex = 3;
    }
    return QMainWindow::eventFilter(watched, event);
}

void SndMut::closeEvent(QCloseEvent* event)
{
    // Hiding instead of closing keeps the kids and the top list for the next opening, except when
    // the application is ending.
    if (SingleWindows::appEnding() || QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    hide();
    event->ignore();
}

void SndMut::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter without modifiers runs Edit; every other key is offered as a note and then
    // handled as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        PushButton1_Action(); // the default button
        return;
    }
    OfflineHooks::playNote(event->text(), event->key());
    QMainWindow::keyPressEvent(event);
}

void SndMut::Install()
{
    // The connections use ctx as context, so they end when ctx is deleted.
    QObject* ctx = Listeners::Renew("SndMut");
    RenameTargets::RenameSignals* renames = &RenameTargets::Notifier();
    QObject::connect(renames, &RenameTargets::RenameSignals::TopRowRenamed, ctx, [](int entry, const QByteArray& name) {
        // Renames are ignored while no window exists. The entry is a slot, so its row number is
        // entry + 1.
        if (SndMut* w = Win::SndMutOpen())
            if (const int row = rowOfNumber(w->top_, entry + 1); row >= 0)
                w->topRows_->item(row, 1)->setText(QString::fromLatin1(name));
    });
    QObject::connect(renames, &RenameTargets::RenameSignals::KidsRowRenamed, ctx, [](int entry, const QByteArray& name) {
        if (SndMut* w = Win::SndMutOpen())
            if (const int row = rowOfNumber(w->kids_, entry + 1); row >= 0)
                w->kidRows_->item(row, 1)->setText(QString::fromLatin1(name));
    });
}

namespace Win {
::SndMut& SndMut()
{
    // The factory installs the menu bar if a hook is set, fills the menus through Event_Open and
    // shows the new window.
    return SingleWindows::get(sndMutWindow, [] {
        auto* w = new ::SndMut;
        if (::SndMut::InstallMenuBar)
            ::SndMut::InstallMenuBar(*w);
        w->Event_Open();
        w->show();
        return w;
    });
}
::SndMut* SndMutOpen() { return sndMutWindow.data(); }
} // namespace Win
