/*
 * Builds the Load Multi and Write Arrangement windows from two control tables and keeps each
 * window's sixteen Arrange::Row records in step with its labels, name fields and tick boxes.
 * Pressing a usable row's label opens a bank pop-up and a program pop-up over that row; their
 * choices rewrite the row's bank, program and record type, and any press on a field, box or the
 * multi program pop-up closes them again. Write and Send gather the widgets into an Arrange::Plan,
 * pass it to Arrange::Write or SendToBuffers and report the outcome. Loadmlt fills its rows from a
 * file's contents, Writemlt from the editor's multi and sound memory, and Win hands out one
 * instance of each.
 */
#include "multi/ArrangeWindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "banks/MultiBankCon.h"
#include "banks/OfflineHooks.h"
#include "files/ArrangementFile.h"
#include "files/FileHooks.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "model/Actions.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "ui/NameBoxClass.h"
#include "ui/ScreenComponents.h"
#include "ui/FitCombo.h"
#include "ui/NameField.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;

// Where one window puts its controls; the row columns are the same in both windows.
struct ArrangeTable {
    QString title;
    QSize size;
    QColor background;
    QColor rowText;
    QColor fieldText;
    QColor fieldBack;
    // Each rectangle places the control it is named after; fifth is the fifth button, labelled
    // with fifthText.
    QRect combo1, sper, label1, label3, cancel, write, unselect, label11, label111, combo21, combo11, selectAll,
        multiBox, combo2, fifth;
    QString fifthText;
    // The y of each instrument row: rows are 24 pixels apart, with a wider gap after every fourth
    // row (160 to 188 in the Load table).
    std::array<int, Arrange::RowCount> tops;
};

namespace {

// Every row's bank label, name label, name field and tick share these x positions and widths;
// ArrRowHeight is the height of each row label and field.
constexpr int ArrBankLeft = 37, ArrBankWidth = 43, ArrNameLeft = 96, ArrNameWidth = 180, ArrRowHeight = 22;
constexpr int ArrFieldLeft = 285, ArrFieldWidth = 180, ArrBoxLeft = 472;
const QColor ArrHeadingText(0x08, 0x08, 0x08);
// Fills the rounded boxes painted behind the row labels, and draws the row numbers.
const QColor ArrPaint(0x11, 0x11, 0x11);

// Values follow ArrangeTable's field order. The combo21 and combo11 rectangles lie below the
// window; openMultiLine sets their x and SetCombos moves them onto a row.
const ArrangeTable ArrLoadTable{
    QStringLiteral("Load Multi"), {502, 549}, QColor(0xDD, 0xA0, 0x17), QColor(0xC5, 0xE4, 0xFC),
    QColor(0xEB, 0xEB, 0xEB), QColor(0x08, 0x08, 0x08),
    {81, 43, 180, 19}, {270, 43, 180, 22}, {95, 25, 94, 13}, {276, 24, 78, 14}, {254, 520, 100, 22},
    {368, 520, 114, 22}, {141, 492, 100, 22}, {7, 6, 62, 13}, {7, 70, 101, 13}, {20, 579, 60, 19},
    {95, 579, 180, 19}, {141, 520, 100, 22}, {457, 43, 25, 20}, {26, 43, 49, 19}, {368, 492, 114, 22},
    QStringLiteral("Send to Buffers"),
    {88, 112, 136, 160, 188, 212, 236, 260, 287, 311, 335, 359, 386, 410, 434, 458}};

// The same layout as Load with most controls 14 pixels higher (first row at 74 instead of 88).
const ArrangeTable ArrWriteTable{
    QStringLiteral("Write Arrangement"), {502, 533}, QColor(0xBE, 0x8B, 0x14), QColor(0x8A, 0xD8, 0xF4),
    QColor(0xE9, 0xE9, 0xE9), QColor(0x1D, 0x1D, 0x1D),
    {81, 29, 180, 19}, {270, 29, 180, 22}, {96, 13, 94, 13}, {278, 12, 78, 14}, {371, 476, 100, 22},
    {371, 502, 100, 22}, {256, 476, 100, 22}, {7, 4, 62, 13}, {7, 56, 101, 13}, {7, 565, 60, 19},
    {129, 565, 180, 19}, {256, 502, 100, 22}, {457, 29, 25, 20}, {26, 29, 49, 19}, {37, 478, 150, 22},
    QStringLiteral("Receive Buffers"),
    {74, 98, 122, 146, 174, 198, 222, 246, 273, 297, 321, 345, 372, 396, 420, 444}};

// QPointer turns null when WA_DeleteOnClose deletes the window, so LoadmltOpen and WritemltOpen
// return null after a close.
QPointer<Loadmlt> loadmltInstance;
QPointer<Writemlt> writemltInstance;

// Banks from DrumRowFirst up hold drum maps; the ones below hold sounds.
bool arrDrumBank(int bank) { return bank >= DrumRowFirst; }

// The multi bank grid of the main window's browser, when it is there.
BankGrid* arrMultiGrid(int bank)
{
    // Null when the browser is not on screen or the bank is out of range; fillMultiPrograms then
    // lists rows with blank names.
    auto* browser = qobject_cast<MultiBankCon*>(ScreenComponents::find(ScreenComponents::Screen::MultiBank));
    return browser && bank >= 0 && bank < MultiBankCon::Grids ? browser->MlGrid(bank) : nullptr;
}

// What the multi bar's name box shows; the stored name when there is no bar.
QString arrMultiBarName()
{
    // The bar's box comes first; without a bar, the stored name is used only while the current
    // multi bank and program are in range, otherwise the name is empty.
    if (QWidget* bar = ScreenComponents::find(ScreenComponents::Screen::mQMultiBar))
        if (auto* box = bar->findChild<NameBoxClass*>())
            return box->Text();
    if (Cur_MBn >= 0 && Cur_MBn < MultiRows && Cur_MPr >= 0 && Cur_MPr < Programs)
        return QString::fromLatin1(Q_MLT[Cur_MBn][Cur_MPr].Name());
    return {};
}

// Selects a pop-up row without raising its change handlers (they run by direct calls).
void arrSelect(QComboBox* c, int row)
{
    // Blocking signals keeps combo1_'s index change from closing the pickers. An out-of-range row
    // selects -1, which leaves the pop-up with no choice.
    const QSignalBlocker quiet(c);
    c->setCurrentIndex(row >= 0 && row < c->count() ? row : -1);
}

} // namespace

void ArrangeLabel::mousePressEvent(QMouseEvent* event)
{
    // The callback runs before the base handler; in both windows it opens the pickers for row
    // Index.
    if (MouseDown)
        MouseDown(Index);
    FitLabel::mousePressEvent(event);
}

void ArrangeLabel::enterEvent(QEnterEvent* event)
{
    // In both windows this sets the name label's tooltip.
    if (MouseEnter)
        MouseEnter(Index);
    FitLabel::enterEvent(event);
}

void ArrangeField::mousePressEvent(QMouseEvent* event)
{
    // Closes the pickers before the field takes the press.
    if (Touched)
        Touched();
    QLineEdit::mousePressEvent(event);
}

void ArrangeField::keyPressEvent(QKeyEvent* event)
{
    // Closes the pickers before the key is typed.
    if (Touched)
        Touched();
    QLineEdit::keyPressEvent(event);
}

ArrangeWindow::ArrangeWindow(const ArrangeTable& t)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Closing deletes the window, which is what clears the Win pointers.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(t.title);
    ToolWindowKeys::install(this);
    setFixedSize(t.size);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, t.background);
    setPalette(bg);
    setAutoFillBackground(true);

    // Index -1 marks the multi's name field; the rows use 0 to 15.
    auto field = [&](int index, const QRect& at) {
        auto* f = new ArrangeField(index, this);
        f->setGeometry(at);
        QPalette p = f->palette();
        p.setColor(QPalette::Text, t.fieldText);
        p.setColor(QPalette::Base, t.fieldBack);
        f->setPalette(p);
        f->Touched = [this] { KillCombos(); };
        NameField::keepWhole(f);
        return f;
    };
    auto button = [&](const QString& text, const QRect& at) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };
    // boxes_ has RowCount + 1 slots: 0 to 15 for the rows, RowCount for the multi. Both pressed
    // and toggled close the pickers, so a tick set by Select All also closes them.
    auto box = [&](int index, const QRect& at, bool ticked) {
        auto* c = new QCheckBox(this);
        c->setGeometry(at);
        c->setChecked(ticked);
        connect(c, &QAbstractButton::pressed, this, [this] { KillCombos(); });
        connect(c, &QAbstractButton::toggled, this, [this] { KillCombos(); });
        boxes_[size_t(index)] = c;
    };
    auto rowLabel = [&](int index, int left, int width) {
        auto* l = new ArrangeLabel(index, this);
        l->setText(QStringLiteral("---"));
        l->setGeometry(left, t.tops[size_t(index)], width, ArrRowHeight);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, t.rowText);
        l->setPalette(p);
        // A press on either label of a row opens the pickers for that row.
        l->MouseDown = [this](int i) { SetCombos(i); };
        return l;
    };
    auto combo = [&](const QRect& at, const QString& item) {
        auto* c = new FitCombo(this);
        c->setGeometry(at);
        if (!item.isEmpty())
            c->addItem(item);
        return c;
    };

    // Creation order is the tab order.
    combo1_ = combo(t.combo1, {});
    // Fires on user choices; the fill and select calls block it with a QSignalBlocker.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { KillCombos(); });
    sper_ = field(-1, t.sper);
    Arrange::makeLabel(this, QStringLiteral("Destination"), t.label1, ArrHeadingText);
    Arrange::makeLabel(this, QStringLiteral("New Name"), t.label3, ArrHeadingText);
    buttons_[0] = button(QStringLiteral("Cancel"), t.cancel);
    buttons_[1] = button(QStringLiteral("Write"), t.write);
    for (int r = 0; r < Arrange::RowCount; ++r)
        fields_[size_t(r)] = field(r, {ArrFieldLeft, t.tops[size_t(r)], ArrFieldWidth, ArrRowHeight});
    buttons_[2] = button(QStringLiteral("Unselect All"), t.unselect);
    Arrange::makeLabel(this, QStringLiteral("Multi:"), t.label11, ArrHeadingText, true);
    Arrange::makeLabel(this, QStringLiteral("Instruments:"), t.label111, ArrHeadingText, true);
    for (int r = 0; r < Arrange::RowCount; ++r)
        box(r, {ArrBoxLeft, t.tops[size_t(r)], 25, 20}, false);
    // The placeholder items are cleared by SetCombos before these pop-ups are first shown.
    combo21_ = combo(t.combo21, QStringLiteral("Combo2"));
    combo11_ = combo(t.combo11, QStringLiteral("Combo1"));
    combo21_->hide();
    combo11_->hide();
    // activated fires only on a user choice, not on setCurrentIndex, so the handlers' own direct
    // calls do not run again.
    connect(combo21_, &QComboBox::activated, this, [this] { Combo21_Change(); });
    connect(combo11_, &QComboBox::activated, this, [this] { Combo11_Change(); });
    for (int r = 0; r < Arrange::RowCount; ++r) {
        names_[size_t(r)] = rowLabel(r, ArrNameLeft, ArrNameWidth);
        names_[size_t(r)]->MouseEnter = [this](int i) { SName_MouseEnter(i); };
    }
    for (int r = 0; r < Arrange::RowCount; ++r)
        banks_[size_t(r)] = rowLabel(r, ArrBankLeft, ArrBankWidth);
    buttons_[3] = button(QStringLiteral("Select All"), t.selectAll);
    // The multi tick starts ticked; Loadmlt unticks and disables it until a file holds a multi.
    box(Arrange::RowCount, t.multiBox, true);
    combo2_ = combo(t.combo2, {});
    combo2_->hide();
    connect(combo2_, &QComboBox::activated, this, [this] { Combo2_Change(); });
    // Gets no handler here; each subclass connects its own.
    buttons_[4] = button(t.fifthText, t.fifth);

    connect(buttons_[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons_[1], &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { UnselectAll(); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { SelectAll(); });
}

void ArrangeWindow::openMultiLine()
{
    sper_->setText(arrMultiBarName());
    {
        const QSignalBlocker quiet(combo2_);
        combo2_->clear();
        // combo2_ is shown only for the ModelQ. For the microQ it holds "A" and stays hidden; for
        // any other model it stays empty, so its index, and the plan's multiBank, is -1.
        if (Q_Synth == ModelQ) {
            combo2_->addItems({QStringLiteral("A"), QStringLiteral("X")});
            combo2_->show();
        } else if (Q_Synth == ModelMicroQ) {
            combo2_->addItem(QStringLiteral("A"));
        }
    }
    // The microQ has multi bank A alone.
    const int bank = Q_Synth == ModelMicroQ ? 0 : Cur_MBn;
    // The bank must be selected and its programs filled before Cur_MPr is selected, because
    // fillMultiPrograms clears combo1_ and leaves it with no choice.
    arrSelect(combo2_, bank);
    fillMultiPrograms(bank);
    arrSelect(combo1_, Cur_MPr);
    KillCombos();
    // The pickers sit 3 pixels left of the bank and name columns they cover.
    combo21_->move(ArrBankLeft - 3, combo21_->y());
    combo11_->move(ArrNameLeft - 3, combo11_->y());
}

// One entry per program, built from grid columns 1 and 2 joined by two spaces. It ends with no
// selection, so the plan's multiProgram stays -1 until a program is chosen.
void ArrangeWindow::fillMultiPrograms(int bank)
{
    const QSignalBlocker quiet(combo1_);
    combo1_->clear();
    const BankGrid* grid = arrMultiGrid(bank);
    for (int r = 0; r < Programs; ++r)
        combo1_->addItem((grid ? grid->Cell.at(r, 1) : QString()) + QStringLiteral("  ")
                         + (grid ? grid->Cell.at(r, 2) : QString()));
    combo1_->setCurrentIndex(-1);
}

void ArrangeWindow::Combo2_Change()
{
    KillCombos();
    // A cleared bank choice leaves the program list as it was.
    if (combo2_->currentIndex() < 0)
        return;
    fillMultiPrograms(combo2_->currentIndex());
}

void ArrangeWindow::SetCombos(int n)
{
    // Rows without a known place get no pickers.
    if (n < 0 || n >= Arrange::RowCount || !rows_[size_t(n)].usable)
        return;
    for (int i = 0; i < Arrange::RowCount; ++i) {
        // Only row n's labels are hidden; the pickers take their place, and the other rows show
        // again.
        banks_[size_t(i)]->setVisible(i != n);
        names_[size_t(i)]->setVisible(i != n);
    }
    // CurI tells Combo21_Change and Combo11_Change which row to rewrite.
    CurI = n;
    const int bank = rows_[size_t(n)].bank;
    const bool micro = Q_Synth == ModelMicroQ;
    {
        const QSignalBlocker quiet(combo21_);
        combo21_->clear();
        // A drum row is offered only drum banks (D, plus E), a sound row only sound banks (A to C,
        // plus X); the microQ lacks the last one.
        if (arrDrumBank(bank)) {
            combo21_->addItem(QStringLiteral("D"));
            if (!micro)
                combo21_->addItem(QStringLiteral("E"));
        } else {
            combo21_->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
            if (!micro)
                combo21_->addItem(QStringLiteral("X"));
        }
    }
    // The row's position in that list. Drum bank DrumRowFirst + 1 selects E. Sound bank 3 on a
    // microQ (three entries) falls back to 0, and Combo21_Change then sets the row's bank to 0, so
    // just opening the pickers can change the place.
    const int row = arrDrumBank(bank) ? bank - DrumRowFirst : bank;
    arrSelect(combo21_, row < combo21_->count() ? row : 0);
    Combo21_Change();
    const int top = banks_[size_t(n)]->y();
    combo21_->move(combo21_->x(), top);
    combo11_->move(combo11_->x(), top);
    combo21_->show();
    combo11_->show();
}

void ArrangeWindow::Combo21_Change()
{
    Arrange::Row& row = rows_[size_t(CurI)];
    combo11_->hide();
    // No choice counts as the first entry.
    const int chosen = std::max(0, combo21_->currentIndex());
    const bool drum = arrDrumBank(row.bank);
    // The row keeps its kind; the record's Type follows it, 1 for drum maps and 0 for sounds.
    row.bank = drum ? chosen + DrumRowFirst : chosen;
    row.sound.Type = drum ? 1 : 0;
    {
        const QSignalBlocker quiet(combo11_);
        combo11_->clear();
        for (int k = 0; k < (drum ? DrumPrograms : Programs); ++k)
            combo11_->addItem(Q_Midi::SoundFormat(row.bank, k));
    }
    // Keeps the row's program; Combo11_Change then relabels the row with it.
    arrSelect(combo11_, row.program);
    Combo11_Change();
    banks_[size_t(CurI)]->setText(BankSName[row.bank]);
    combo11_->show();
}

void ArrangeWindow::Combo11_Change()
{
    Arrange::Row& row = rows_[size_t(CurI)];
    // With no choice, the previous program stays.
    if (combo11_->currentIndex() >= 0)
        row.program = combo11_->currentIndex();
    names_[size_t(CurI)]->setText(Q_Midi::SoundFormat(row.bank, row.program));
}

void ArrangeWindow::KillCombos()
{
    combo11_->hide();
    combo21_->hide();
    for (int i = 0; i < Arrange::RowCount; ++i) {
        banks_[size_t(i)]->show();
        names_[size_t(i)]->show();
    }
}

void ArrangeWindow::SName_MouseEnter(int index)
{
    const Arrange::Row& row = rows_[size_t(index)];
    // Raw numbers, e.g. "4 : 7" for bank 4, program 7.
    names_[size_t(index)]->setToolTip(QStringLiteral("%1 : %2").arg(row.bank).arg(row.program));
}

void ArrangeWindow::SelectAll()
{
    KillCombos();
    // Only enabled boxes are ticked, so rows without a place stay unticked; the multi's box, at
    // index RowCount, is left alone.
    for (int r = 0; r < Arrange::RowCount; ++r)
        if (boxes_[size_t(r)]->isEnabled())
            boxes_[size_t(r)]->setChecked(true);
}

void ArrangeWindow::UnselectAll()
{
    KillCombos();
    // Rows only; the multi's tick keeps its state.
    for (int r = 0; r < Arrange::RowCount; ++r)
        boxes_[size_t(r)]->setChecked(false);
}

void ArrangeWindow::showRow(int r, const QString& emptyText)
{
    const Arrange::Row& row = rows_[size_t(r)];
    QCheckBox* tick = boxes_[size_t(r)];
    // An empty row is unticked and disabled, so neither the user nor Select All can tick it.
    if (!row.usable) {
        banks_[size_t(r)]->setText(emptyText);
        names_[size_t(r)]->setText(emptyText);
        fields_[size_t(r)]->clear();
        tick->setChecked(false);
        tick->setEnabled(false);
        return;
    }
    banks_[size_t(r)]->setText(BankSName[row.bank]);
    names_[size_t(r)]->setText(Q_Midi::SoundFormat(row.bank, row.program));
    fields_[size_t(r)]->setText(QString::fromLatin1(row.sound.Name()));
    // Enables the tick but leaves its checked state to the caller.
    tick->setEnabled(true);
}

void ArrangeWindow::clearRows(const QString& emptyText)
{
    KillCombos();
    for (int r = 0; r < Arrange::RowCount; ++r) {
        // A default Row is not usable, so every row shows emptyText until it is filled again.
        rows_[size_t(r)] = Arrange::Row{};
        showRow(r, emptyText);
    }
}

Arrange::Plan ArrangeWindow::plan() const
{
    Arrange::Plan p;
    for (int r = 0; r < Arrange::RowCount; ++r) {
        Arrange::Row row = rows_[size_t(r)];
        // A row without a place never counts as ticked, whatever its box shows.
        row.ticked = row.usable && boxes_[size_t(r)]->isChecked();
        row.name = fields_[size_t(r)]->text();
        p.rows[size_t(r)] = row;
    }
    p.multiTicked = boxes_[Arrange::RowCount]->isChecked();
    p.multiName = sper_->text();
    // Pop-up indexes, -1 when nothing is chosen.
    p.multiBank = combo2_->currentIndex();
    p.multiProgram = combo1_->currentIndex();
    p.fromFile = fromFile_;
    p.fileMulti = fileMulti_;
    return p;
}

void ArrangeWindow::keep(const Arrange::Plan& p)
{
    // Only the sounds and the file's multi come back; places and names stay as they are.
    for (int r = 0; r < Arrange::RowCount; ++r)
        rows_[size_t(r)].sound = p.rows[size_t(r)].sound;
    fileMulti_ = p.fileMulti;
}

void ArrangeWindow::PushButton2_Action()
{
    Arrange::Plan p = plan();
    // Write works on a copy; the window's rows change only through keep, which this path never
    // calls.
    switch (Arrange::Write(p, Ask)) {
    case Arrange::Outcome::Done:
        // Closing deletes the window.
        close();
        return;
    case Arrange::Outcome::NoDestination:
        UserMessage::tell(Arrange::NoDestinationText);
        return;
    case Arrange::Outcome::Declined:
        return;
    case Arrange::Outcome::NotSent:
        // The window stays open: the user can choose an output and write again.
        UserMessage::tell(A_____Aq::NotSentText(p.sent, p.toSend));
        return;
    }
}

void ArrangeWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter g(this);
    g.setPen(ArrPaint);
    g.setBrush(ArrPaint);
    QFont f = g.font();
    f.setBold(true);
    g.setFont(f);
    const QLabel* bank0 = banks_[0];
    const QLabel* name0 = names_[0];
    for (int i = 0; i < Arrange::RowCount; ++i) {
        // Uses each row's own y, with x and width taken from row 0's labels, so the boxes are also
        // painted under the pickers.
        const int t = banks_[size_t(i)]->y();
        g.drawText(5, t + 12, QString::number(i + 1) + QLatin1Char('.'));
        g.drawRoundedRect(QRectF(bank0->x() - 3, t, bank0->width() + 3, bank0->height()), 1.5, 1.5);
        g.drawRoundedRect(QRectF(name0->x() - 3, t, name0->width() + 3, bank0->height()), 1.5, 1.5);
    }
}

// ---- Load Multi

Loadmlt::Loadmlt() : ArrangeWindow(ArrLoadTable)
{
    // Set before the first plan() so every plan from this window carries the file's multi.
    fromFile_ = true;
    openMultiLine();
    clearRows(QString());
    // The multi's tick means something only while a multi is held.
    Cbox(Arrange::RowCount)->setChecked(false);
    Cbox(Arrange::RowCount)->setEnabled(false);
    connect(PushButton5(), &QPushButton::clicked, this, [this] { PushButton5_Action(); });
}

void Loadmlt::GetMultiData(const ArrangementFile::Contents& c)
{
    // Nothing of an earlier file stays.
    openMultiLine();
    // openMultiLine resets the multi name, bank and program, and clearRows empties all rows.
    clearRows(QString());
    QCheckBox* multiTick = Cbox(Arrange::RowCount);
    fileMulti_ = mQ_MLT{};
    if (c.multi.present) {
        fileMulti_.Data = c.multi.image;
        // A stored program out of range leaves the destination unchosen. The bank stays what
        // openMultiLine chose.
        arrSelect(Combo1(), c.multiProgram >= 0 && c.multiProgram < Programs ? c.multiProgram : -1);
        sper()->setText(QString::fromLatin1(fileMulti_.Name()));
    }
    multiTick->setEnabled(c.multi.present);
    multiTick->setChecked(c.multi.present);
    for (int r = 0; r < Arrange::RowCount; ++r) {
        const ArrangementFile::Block& b = c.sounds[size_t(r)];
        // Absent blocks and places the model lacks stay as empty, disabled rows.
        if (!b.present || !Arrange::placeKnown(b.bank, b.program))
            continue;
        Arrange::Row& row = rows_[size_t(r)];
        row.sound = Arrange::recordFor(b.image, b.bank);
        row.bank = b.bank;
        row.program = b.program;
        row.usable = true;
        showRow(r, QString());
        // Rows read from the file start ticked.
        Cbox(r)->setChecked(true);
    }
    KillCombos();
}

void Loadmlt::PushButton5_Action()
{
    Arrange::Plan p = plan();
    const Arrange::Outcome outcome = Arrange::SendToBuffers(p, Ask);
    if (outcome == Arrange::Outcome::NotSent)
        UserMessage::tell(A_____Aq::NotSentText(p.sent, p.toSend));
    // The records are kept after a full send, or after a partial one, so the window keeps what
    // went to the buffers.
    if (outcome == Arrange::Outcome::Done || (outcome == Arrange::Outcome::NotSent && p.sent > 0))
        keep(p);
}

void Loadmlt::keyPressEvent(QKeyEvent* event)
{
    // Keys play notes before the base handler sees them.
    OfflineHooks::playNote(event->text(), event->key());
    QWidget::keyPressEvent(event);
}

// ---- Write Arrangement

Writemlt::Writemlt() : ArrangeWindow(ArrWriteTable)
{
    openMultiLine();
    // Programs are numbered from 1 in the title: Cur_MPr 0 gives "Write Multi 1 to -Q-.".
    setWindowTitle(QStringLiteral("Write Multi %1 to -Q-.").arg(Cur_MPr + 1));
    for (int r = 0; r < Arrange::RowCount; ++r) {
        Arrange::Row& row = rows_[size_t(r)];
        // Instrument r's place comes from its bank and program bytes in the multi record.
        row.bank = Par_MLT[MultiRecord::bankByte(r)];
        row.program = Par_MLT[MultiRecord::programByte(r)];
        row.usable = Arrange::placeKnown(row.bank, row.program);
        if (row.usable)
            row.sound = Arrange::recordFor(Q_SND[row.bank][row.program].Data, row.bank);
        showRow(r, QStringLiteral("---"));
    }
    // Asks the editor for the edit buffer; this window's rows are filled only by the constructor
    // and do not change here.
    connect(PushButton5(), &QPushButton::clicked, this, [] {
        emit FileHooks::views().EditorAction(Actions::RequestEditBuffer);
    });
}

namespace Win {

::Loadmlt& Loadmlt() { return SingleWindows::get(loadmltInstance); }
::Writemlt& Writemlt() { return SingleWindows::get(writemltInstance); }
::Loadmlt* LoadmltOpen() { return loadmltInstance.data(); }
::Writemlt* WritemltOpen() { return writemltInstance.data(); }

} // namespace Win

namespace Arrange {

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& at, const QColor& colour, bool bold)
{
    // FitLabel, so the text is fitted to its rectangle.
    auto* l = new FitLabel(text, parent);
    l->setGeometry(at);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void LoadFile(const QString& path)
{
    QString error;
    const QByteArray bytes = ZAV_FileM_Module::Load_File(path, &error);
    const QString name = QFileInfo(path).fileName();
    // A non-empty error means the read failed; the messages name the file without its directory.
    if (!error.isEmpty()) {
        UserMessage::tell(QStringLiteral("Could not read \"%1\": %2").arg(name, error));
        return;
    }
    const ArrangementFile::Contents contents = ArrangementFile::Read(bytes);
    // The window opens only for files that hold an arrangement.
    if (!contents.arrangement) {
        UserMessage::tell(QStringLiteral("\"%1\" holds no multi arrangement.").arg(name));
        return;
    }
    ::Loadmlt& w = Win::Loadmlt();
    // The contents are filled in before showing, so an earlier file's rows are never shown.
    w.GetMultiData(contents);
    w.show();
    w.raise();
}

void OpenWriteWindow()
{
    ::Writemlt& w = Win::Writemlt();
    // Rows are filled only in Writemlt's constructor, so a window that is already open keeps the
    // places and sounds it read when it was made.
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace Arrange
