/*
 * Builds the Midi Setup window from the Members() table and keeps it in step with the MIDI port
 * and settings globals. CreateControls makes every member, files it in members_ under its (name,
 * index) pair and connects its change handler; the constructor then runs each member's open
 * handler, Form_Open and, if globals have arrived, ShowWarnings. Each activation runs
 * Form_Activate, which copies globals into the controls, lists the ports again and reselects the
 * chosen rows, while follow_ re-lists every 500 ms only while the window is shown. Handlers that
 * test GONOT skip the writes made inside a GonotGuard scope. Win::MIDI_IO keeps one window in
 * setupWindow and makes a fresh one once the old one is closed.
 */
#include "setup/MIDI_IO.h"

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "setup/MidiSetup.h"
#include "setup/PortChoice.h"
#include "ui/ListColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

using namespace Public_Properties_Module;

namespace {

// Tab captions in page order: page(n) and a member's page n both mean pages_[n - 1], so the order
// here fixes which page is which.
const char* const PageNames[] = {"MIDI PORTS", "MIDI IN CONTROLLER", "VIRTUAL MIDI PORTS", "SETTINGS"};
// Each member carries its table index under this property, so a handler shared by a control set
// can tell which member raised it.
const char* const IndexProperty = "memberIndex";

// Pads to three digits with zeros: 7 gives "007", 127 stays "127", and 1000 is not cut, giving
// "1000".
QString ThreeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString ServiceHint()
{
    return QStringLiteral("1. Some Midi Interfaces require connections made in the ALSA or JACK connection tools");
}

// A null member gives -1. Every member built by CreateControls carries the property, so its index
// is returned as set.
int IndexOf(const QObject* member)
{
    return member ? member->property(IndexProperty).toInt() : -1;
}

// A QPointer, so it reads null once the window has been deleted.
QPointer<MIDI_IO> setupWindow;

} // namespace

MIDI_IO::MIDI_IO(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    // Closing deletes the window later through deleteLater; closed_ covers the gap until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Midi Setup"));
    setFixedSize(Width, Height + StatusRoom);
    CreateControls();
    // Open handlers run only after every member exists, in table order, because they reach other
    // members through the accessors.
    for (const Member& m : Members())
        if (m.open)
            (this->*m.open)(member(QString::fromLatin1(m.name), m.index));
    // This sets the FormOpen boxes again after Box_Open; both take the same flag value.
    Form_Open();
    // The rows of the globals received so far in this run.
    if (Global_Module::Warnings.known)
        ShowWarnings(Global_Module::Warnings);
    // Created stopped; showEvent starts it and hideEvent stops it.
    follow_ = new QTimer(this);
    follow_->setInterval(500);
    connect(follow_, &QTimer::timeout, this, &MIDI_IO::FollowPorts);
}

MIDI_IO::~MIDI_IO() = default;

void MIDI_IO::CreateControls()
{
    for (const Member& m : Members()) {
        QObject* object = nullptr;
        // Kind::Timer never reaches build; its period comes from the member's maximum field.
        if (m.kind == Kind::Timer) {
            auto* timer = new QTimer(this);
            timer->setInterval(m.maximum);
            object = timer;
        } else {
            object = build(m);
        }
        object->setObjectName(QString::fromLatin1(m.name));
        object->setProperty(IndexProperty, m.index);
        // A repeated (name, index) pair replaces the earlier entry, so only the last object built
        // under it can be found.
        members_.insert({QString::fromLatin1(m.name), m.index}, object);
        bind(m, object);
    }
    // Runs after the loop because links between members need both ends built.
    setFocusOrder();
}

QWidget* MIDI_IO::build(const Member& m)
{
    // The tab bar sits on top, a framed pane below it, and four stacked pages in the same place,
    // of which only the current tab's page is visible. This member must come before any member
    // with page 1-4 in the table, since those look up pages_.
    if (m.kind == Kind::TabPanel) {
        auto* panel = new QWidget(this);
        panel->setGeometry(m.geometry.translated(0, StatusRoom));
        bar_ = new QTabBar(panel);
        for (const char* name : PageNames)
            bar_->addTab(QString::fromLatin1(name));
        const int barHeight = bar_->sizeHint().height();
        bar_->setGeometry(0, 0, m.geometry.width(), barHeight);
        auto* pane = new QFrame(panel);
        pane->setFrameShape(QFrame::StyledPanel);
        // The pane starts one pixel up, so its top border sits under the bar's bottom edge: with a
        // bar 24 high and a member 300 high, the pane is at y 23 and is 277 high.
        pane->setGeometry(0, barHeight - 1, m.geometry.width(), m.geometry.height() - barHeight + 1);
        for (int i = 0; i < 4; ++i) {
            auto* page = new QWidget(panel);
            page->setObjectName(QString::fromLatin1(PageNames[i]));
            // The page sits one pixel inside the frame on every side but the top, so the frame
            // stays visible around it.
            page->setGeometry(1, barHeight, m.geometry.width() - 2, m.geometry.height() - barHeight - 1);
            page->setVisible(i == 0);
            pages_.append(page);
        }
        connect(bar_, &QTabBar::currentChanged, this, [this](int current) {
            for (int i = 0; i < pages_.size(); ++i)
                pages_[i]->setVisible(i == current);
        });
        return panel;
    }

    // Page 0 is the window; page n is pages_[n - 1], which at() requires to exist.
    QWidget* parent = m.page == 0 ? static_cast<QWidget*>(this) : pages_.at(m.page - 1);
    QWidget* w = nullptr;
    switch (m.kind) {
    case Kind::Label: {
        // The table marks line breaks with '\r'; QLabel breaks lines only on '\n'.
        auto* label = new QLabel(QString::fromLatin1(m.text).replace(QLatin1Char('\r'), QLatin1Char('\n')), parent);
        label->setWordWrap(m.multiLine);
        label->setAlignment((m.centred ? Qt::AlignHCenter : Qt::AlignLeft)
                            | (m.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        // -1 keeps the style's text colour; any other value is taken as 0xRRGGBB.
        if (m.color >= 0) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(m.color)));
            label->setPalette(palette);
        }
        w = label;
        break;
    }
    case Kind::CheckBox:
        w = new QCheckBox(QString::fromLatin1(m.text), parent);
        break;
    case Kind::PushButton: {
        auto* button = new QPushButton(QString::fromLatin1(m.text), parent);
        button->setDefault(m.defaultButton);
        // Off, so focusing another button never makes it the default; Return and Enter are handled
        // in keyPressEvent anyway.
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case Kind::ListBox: {
        // A list box is a two-column tree: the row number, then the port name under the member's
        // heading.
        auto* list = new QTreeWidget(parent);
        list->setColumnCount(2);
        list->setHeaderLabels({QStringLiteral(" "), QString::fromLatin1(m.heading)});
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setSortingEnabled(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->header()->setSectionsClickable(false);
        list->header()->setSectionResizeMode(QHeaderView::Fixed);
        list->setColumnWidth(0, 20);
        list->setColumnWidth(1, m.columnWidth);
        // The port names take the room the number leaves, never more than the list shows.
        ListColumns::keepInView(list);
        // Read back by DisplayDevices when it makes each row.
        list->setProperty("rowHeight", m.rowHeight);
        w = list;
        break;
    }
    case Kind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(m.minimum, m.maximum);
        slider->setSingleStep(m.lineStep);
        slider->setPageStep(m.pageStep);
        // With tracking on, valueChanged, and with it the bound handler, fires on every step of a
        // drag.
        slider->setTracking(true);
        slider->setTickPosition(QSlider::NoTicks);
        w = slider;
        break;
    }
    case Kind::ComboBox: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        // NoInsert keeps typed text from becoming a new item, so the items stay the ones added in
        // code.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        w = box;
        break;
    }
    // Both kinds are handled before this switch, so neither leaves w null here.
    case Kind::TabPanel:
    case Kind::Timer:
        break;
    }
    // Window coordinates, also for what lies on a page.
    const QPoint below(0, m.statusRow ? 0 : StatusRoom);
    w->setGeometry(m.geometry.translated(parent == this ? below : below - parent->mapTo(this, QPoint())));
    // The table's sizes were set for a narrow system font: a condensed face keeps the
    // captions inside their boxes.
    QFont font = w->font();
    // One pixel over the table's size: the default 11 gives 12 px.
    font.setPixelSize(m.fontSize + 1);
    font.setStretch(QFont::SemiCondensed);
    font.setBold(m.bold);
    w->setFont(font);
    // A caption wider than its box in this font gets the room it needs.
    if ((m.kind == Kind::Label && !m.multiLine) || m.kind == Kind::CheckBox)
        w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
    if (m.toolTip)
        w->setToolTip(QString::fromLatin1(m.toolTip));
    // A hidden member stays hidden until a handler shows it, as Captions_Open does.
    if (!m.shown)
        w->hide();
    return w;
}

void MIDI_IO::bind(const Member& m, QObject* object)
{
    const Handler h = m.change;
    // Members without a change handler get no connection.
    if (!h)
        return;
    // The lambda captures the member, so a handler shared by a set gets the control that raised
    // it.
    auto run = [this, h, object] { (this->*h)(object); };
    // The first type that matches decides the signal. Each of these signals also fires on changes
    // made in code, such as setChecked or setValue, which is why the handlers test GONOT.
    if (auto* box = qobject_cast<QCheckBox*>(object))
        connect(box, &QCheckBox::toggled, this, run);
    else if (auto* button = qobject_cast<QPushButton*>(object))
        connect(button, &QPushButton::clicked, this, run);
    else if (auto* list = qobject_cast<QTreeWidget*>(object))
        connect(list, &QTreeWidget::itemSelectionChanged, this, run);
    else if (auto* slider = qobject_cast<QSlider*>(object))
        connect(slider, &QSlider::valueChanged, this, run);
    else if (auto* combo = qobject_cast<QComboBox*>(object))
        connect(combo, &QComboBox::currentIndexChanged, this, run);
    else if (auto* timer = qobject_cast<QTimer*>(object))
        connect(timer, &QTimer::timeout, this, run);
}

void MIDI_IO::setFocusOrder()
{
    // Each page, and the window, keeps its own order.
    for (int page = 0; page <= 4; ++page) {
        QList<const Member*> chain;
        for (const Member& m : Members())
            if (m.page == page && m.kind != Kind::Timer)
                chain.append(&m);
        // The sort is stable, so members with equal tab values keep their table order.
        std::stable_sort(chain.begin(), chain.end(), [](const Member* a, const Member* b) { return a->tab < b->tab; });
        // Links neighbours in sorted order: tabs 3, 1, 2 give the links 1 to 2 and 2 to 3.
        for (int i = 1; i < chain.size(); ++i) {
            auto* a = qobject_cast<QWidget*>(member(QString::fromLatin1(chain[i - 1]->name), chain[i - 1]->index));
            auto* b = qobject_cast<QWidget*>(member(QString::fromLatin1(chain[i]->name), chain[i]->index));
            if (a && b)
                setTabOrder(a, b);
        }
    }
}

QObject* MIDI_IO::member(const QString& name, int index) const
{
    // A pair not in members_ gives nullptr.
    return members_.value({name, index});
}

// The handlers dereference these results without checks, so each name and index used must exist in
// the table with the matching kind, or as<T> gives null.
QLabel* MIDI_IO::Captions(int i) const { return as<QLabel>(QStringLiteral("Captions"), i); }
QTreeWidget* MIDI_IO::Cbo(int i) const { return as<QTreeWidget>(QStringLiteral("Cbo"), i); }
QLabel* MIDI_IO::qGw(int i) const { return as<QLabel>(QStringLiteral("qGw"), i); }
QLabel* MIDI_IO::qGd(int i) const { return as<QLabel>(QStringLiteral("qGd"), i); }
QSlider* MIDI_IO::qGv(int i) const { return as<QSlider>(QStringLiteral("qGv"), i); }
QLabel* MIDI_IO::qGp(int i) const { return as<QLabel>(QStringLiteral("qGp"), i); }
QCheckBox* MIDI_IO::qGk(int i) const { return as<QCheckBox>(QStringLiteral("qGk"), i); }
QSlider* MIDI_IO::Par(int i) const { return as<QSlider>(QStringLiteral("Par"), i); }
QTreeWidget* MIDI_IO::cbi() const { return as<QTreeWidget>(QStringLiteral("cbi")); }
QTreeWidget* MIDI_IO::cbk() const { return as<QTreeWidget>(QStringLiteral("cbk")); }
QCheckBox* MIDI_IO::MCEnable() const { return as<QCheckBox>(QStringLiteral("MCEnable")); }
QCheckBox* MIDI_IO::CheckMS() const { return as<QCheckBox>(QStringLiteral("CheckMS")); }
QComboBox* MIDI_IO::MidiBox() const { return as<QComboBox>(QStringLiteral("MidiBox")); }
QSlider* MIDI_IO::SliderVol() const { return as<QSlider>(QStringLiteral("SliderVol")); }
QLabel* MIDI_IO::LabVol() const { return as<QLabel>(QStringLiteral("LabVol")); }
QLabel* MIDI_IO::Stat() const { return as<QLabel>(QStringLiteral("Stat")); }
QLabel* MIDI_IO::LabWarning() const { return as<QLabel>(QStringLiteral("LabWarning")); }
QTimer* MIDI_IO::WarTime() const { return as<QTimer>(QStringLiteral("WarTime")); }
QPushButton* MIDI_IO::Welcl() const { return as<QPushButton>(QStringLiteral("Welcl")); }
QPushButton* MIDI_IO::Preff() const { return as<QPushButton>(QStringLiteral("Preff")); }
QPushButton* MIDI_IO::ResBut() const { return as<QPushButton>(QStringLiteral("ResBut")); }
// The bar itself, not the TabPanel member's container.
QTabBar* MIDI_IO::TabPanel1() const { return bar_; }
// QList::value gives nullptr for any number outside 1-4.
QWidget* MIDI_IO::page(int number) const { return pages_.value(number - 1); }

// Refresh and lists.

void MIDI_IO::Form_Activate()
{
    {
        // The block ends the guard before the port work below, which takes its own guard in
        // DisplayDevices.
        GonotGuard quiet;
        Par(37)->setValue(Dev_Num);
        qGp(37)->setText(ThreeDigits(Dev_Num));
        CheckMS()->setChecked(Midi_Module::CCMapActive);
        SliderVol()->setValue(MidiVolume);
        LabVol()->setText(QString::number(MidiVolume));
        // A channel outside 0-15 clears the combo's selection: Midi_CH 16 leaves no item chosen.
        MidiBox()->setCurrentIndex(Midi_CH >= 0 && Midi_CH < 16 ? Midi_CH : -1);
    }
    // Listing the ports again can move rows, so the keyboard pick is dropped before the lists are
    // rebuilt.
    PortChoice::Relist();
    kbdPick_ = -1;
    DisplayDevices();
    ShowService();
    Midi_Module::POLL();
}

void MIDI_IO::Form_Open()
{
    // Only FormOpen boxes are set here; each name must be a check box in the table.
    for (const FlagBox& b : FlagBoxes())
        if (b.setBy == SetBy::FormOpen)
            as<QCheckBox>(QString::fromLatin1(b.name))->setChecked(*b.flag);
}

void MIDI_IO::DisplayDevices()
{
    GonotGuard quiet;
    const PortChoice::Lists lists = PortChoice::Current();
    // Rows are numbered from 1 and take the UTF-8 port name; a row height of 0 or less leaves the
    // style's height.
    const auto fill = [](QTreeWidget* list, const QList<QByteArray>& names) {
        list->clear();
        const int height = list->property("rowHeight").toInt();
        for (int i = 0; i < names.size(); ++i) {
            auto* row = new QTreeWidgetItem(list, {QString::number(i + 1), QString::fromUtf8(names[i])});
            if (height > 0)
                row->setSizeHint(0, QSize(20, height));
        }
    };
    // The controller list and the input list both show the input ports.
    fill(cbk(), lists.inputs);
    fill(cbi(), lists.inputs);
    fill(Cbo(0), lists.outputs);
    // clear() drops the selection, so the chosen rows are selected again after the refill.
    showSelections();
}

void MIDI_IO::showSelections()
{
    GonotGuard quiet;
    const PortChoice::Lists lists = PortChoice::Current();
    selectRow(cbi(), lists.input);
    selectRow(Cbo(0), lists.output);
    // A keyboard pick on the synth's own input row is dropped.
    if (kbdPick_ == lists.input)
        kbdPick_ = -1;
    // With the controller switch on, the list shows the stored controller; with it off, it shows
    // the pick made while off, or nothing when that is -1.
    selectRow(cbk(), lists.controllerOn ? lists.controller : kbdPick_);
    MCEnable()->setChecked(lists.controllerOn);
    Midi_Module::MC_Enabled = lists.controllerOn;
}

int MIDI_IO::selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // The first selected top-level row, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

void MIDI_IO::selectRow(QTreeWidget* list, int row)
{
    // An unchanged row is left alone, so no selection signal fires. An out-of-range or -1 row ends
    // with nothing selected.
    if (row == selectedRow(list))
        return;
    list->clearSelection();
    if (QTreeWidgetItem* item = list->topLevelItem(row)) {
        item->setSelected(true);
        list->scrollToItem(item);
    }
}

void MIDI_IO::FollowPorts()
{
    // The lists are rebuilt only when Relist reports true.
    if (!PortChoice::Relist())
        return;
    kbdPick_ = -1; // rows have moved
    DisplayDevices();
}

void MIDI_IO::ShowService()
{
    // The reason is used only when there is no MIDI client.
    const QString reason = MidiSession::client ? QString() : MidiSession::NoClientReason;
    Captions(1)->setText(QStringLiteral("Midi System: ") + MidiSession::ServiceName());
    Captions(2)->setText(reason.isEmpty() ? ServiceHint() : reason);
    // Reset Midi shows only with a non-empty reason; with no client and an empty reason, the hint
    // shows and the button stays hidden.
    ResBut()->setVisible(!reason.isEmpty());
}

void MIDI_IO::ShowWarnings(const Global_Module::WarningRows& rows)
{
    GonotGuard quiet;
    // The blockers keep the two sliders and the check box from emitting while rows are written;
    // the labels emit nothing.
    const QSignalBlocker b14(qGv(14)), b21(qGv(21)), b15(qGk(15));
    qGp(14)->setText(rows.text14);
    qGv(14)->setValue(rows.slider14);
    qGk(15)->setChecked(rows.checked15);
    qGv(21)->setValue(rows.slider21);
    qGp(21)->setText(rows.text21);
    for (QWidget* w : std::initializer_list<QWidget*>{qGp(14), qGv(14), qGw(14), qGd(14)})
        w->setVisible(rows.show14);
    for (QWidget* w : std::initializer_list<QWidget*>{qGk(15), qGw(15)})
        w->setVisible(rows.show15);
    for (QWidget* w : std::initializer_list<QWidget*>{qGp(21), qGv(21), qGw(21), qGd(21)})
        w->setVisible(rows.show21);
    // While any row is shown, WarTime toggles LabWarning on every tick; with none shown, it stays
    // hidden.
    LabWarning()->hide();
    if (rows.anyShown())
        WarTime()->start();
    else
        WarTime()->stop();
    // The window's height follows the rows shown, plus the status room.
    setFixedSize(Width, rows.windowHeight() + StatusRoom);
}

// Handlers.

void MIDI_IO::cbi_Change(QObject*)
{
    const int row = selectedRow(cbi());
    // Returns when the change came from the window's own writes or from a cleared selection.
    if (GONOT || row < 0)
        return;
    PortChoice::ChooseInput(row);
    // The lists then show what PortChoice kept, which may differ from the row clicked.
    showSelections();
}

void MIDI_IO::Cbo_Change(QObject* member)
{
    // Uses the raising member rather than Cbo(0), so any Cbo member bound to this works.
    const int row = selectedRow(qobject_cast<QTreeWidget*>(member));
    if (GONOT || row < 0)
        return;
    PortChoice::ChooseOutput(row);
    showSelections();
}

void MIDI_IO::cbk_Change(QObject*)
{
    const int row = selectedRow(cbk());
    if (GONOT || row < 0)
        return;
    // Only an accepted row is stored as the keyboard pick.
    if (PortChoice::ChooseController(row, MCEnable()->isChecked()))
        kbdPick_ = row;
    showSelections(); // a refused row gives way to the one before
}

void MIDI_IO::MCEnable_Action(QObject*)
{
    if (GONOT)
        return;
    const bool on = MCEnable()->isChecked();
    PortChoice::SetControllerEnabled(on, selectedRow(cbk()));
    // Switching off drops the pick, so the controller list shows nothing until a row is chosen
    // again.
    if (!on)
        kbdPick_ = -1;
    showSelections();
}

void MIDI_IO::Gtt_Action(QObject*)
{
    Midi_Module::POLL();
}

void MIDI_IO::ResBut_Action(QObject*)
{
    // The MIDI session is restarted, then the boxes and the whole window are refreshed as on
    // opening and on activation.
    MidiSession::KillMidi_OSX();
    MidiSession::Initialize_Midi_OSX();
    Form_Open();
    Form_Activate();
}

void MIDI_IO::Box_Action(QObject* member)
{
    const QString name = member->objectName();
    // The first FlagBox with this member's name decides. A guarded box is ignored under GONOT, and
    // a box with no flag or with writes off changes nothing.
    for (const FlagBox& b : FlagBoxes()) {
        if (name != QLatin1String(b.name))
            continue;
        if ((b.guarded && GONOT) || !b.flag || !b.writes)
            return;
        *b.flag = qobject_cast<QCheckBox*>(member)->isChecked();
        return;
    }
}

void MIDI_IO::Box_Open(QObject* member)
{
    const QString name = member->objectName();
    // Sets only OwnOpen and FormOpen boxes; Activation and Never boxes keep their state.
    for (const FlagBox& b : FlagBoxes())
        if (name == QLatin1String(b.name) && b.flag && (b.setBy == SetBy::OwnOpen || b.setBy == SetBy::FormOpen))
            qobject_cast<QCheckBox*>(member)->setChecked(*b.flag);
}

void MIDI_IO::Captions_Open(QObject* member)
{
    // Shows the member even when the table built it hidden.
    qobject_cast<QWidget*>(member)->show();
}

void MIDI_IO::SliderVol_ValueChanged(QObject*)
{
    // Has no GONOT test; the guarded setValue in Form_Activate writes back the same value.
    MidiVolume = SliderVol()->value();
    LabVol()->setText(QString::number(MidiVolume));
}

void MIDI_IO::qGv_ValueChanged(QObject* member)
{
    // Only the ModelQ and ModelMicroQ synths take these rows; the row number is the member's
    // index.
    if (GONOT || (Q_Synth != ModelQ && Q_Synth != ModelMicroQ))
        return;
    Global_Module::Warning_Row_Changed(IndexOf(member), qobject_cast<QSlider*>(member)->value());
}

void MIDI_IO::qGk_Action(QObject* member)
{
    if (GONOT || (Q_Synth != ModelQ && Q_Synth != ModelMicroQ))
        return;
    // The check box is sent as 1 when checked and 0 when not.
    Global_Module::Warning_Row_Changed(IndexOf(member), qobject_cast<QCheckBox*>(member)->isChecked() ? 1 : 0);
}

void MIDI_IO::Par_ValueChanged(QObject* member)
{
    // Writes Dev_Num and the label with the same index: Par(37) at 5 shows "005" in qGp(37).
    Dev_Num = qobject_cast<QSlider*>(member)->value();
    qGp(IndexOf(member))->setText(ThreeDigits(Dev_Num));
}

void MIDI_IO::Welcl_Action(QObject*)
{
    close();
}

void MIDI_IO::Stat_Open(QObject* member)
{
    qobject_cast<QLabel*>(member)->setText(
        QStringLiteral("Important: Some MIDI Interfaces may require device connections in the ALSA or JACK "
                       "connection tools"));
}

void MIDI_IO::MidiBox_Change(QObject*)
{
    const int row = MidiBox()->currentIndex();
    // An index of -1, as after the combo's selection is cleared, leaves Midi_CH unchanged.
    if (row >= 0)
        Midi_CH = row;
}

void MIDI_IO::MidiBox_Open(QObject*)
{
    // Filled quietly: the first row added would otherwise become the channel.
    const QSignalBlocker quiet(MidiBox());
    // Item n - 1 is channel n; an out-of-range Midi_CH selects the first item here.
    for (int n = 1; n <= 16; ++n)
        MidiBox()->addItem(QStringLiteral("Channel %1").arg(n));
    MidiBox()->setCurrentIndex(Midi_CH >= 0 && Midi_CH < 16 ? Midi_CH : 0);
}

void MIDI_IO::Preff_Action(QObject*)
{
    // RunAction may be unset, in which case nothing happens.
    if (MidiSetup::RunAction)
        MidiSetup::RunAction(700);
}

void MIDI_IO::WarTime_Action(QObject*)
{
    // Tests the label's own visibility flag, so the blinking keeps going while another tab is
    // shown.
    LabWarning()->setVisible(!LabWarning()->isVisibleTo(page(4)));
}

// Window events.

void MIDI_IO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Runs each time the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void MIDI_IO::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Ports are followed only while the window is visible.
    follow_->start();
}

void MIDI_IO::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    follow_->stop();
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // Always closes; the window is deleted and the accessor builds the next one.
    closed_ = true;
    QWidget::closeEvent(event);
}

void MIDI_IO::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter act as the close button; other keys get the default handling.
        Welcl()->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace Win {

::MIDI_IO& MIDI_IO()
{
    // A new window has no parent and is not shown here.
    if (!setupWindow || setupWindow->isClosed())
        setupWindow = new ::MIDI_IO();
    return *setupWindow;
}

bool MIDI_IOExists()
{
    return setupWindow && !setupWindow->isClosed();
}

void destroyMIDI_IO()
{
    // Deletes at once rather than later; the pointer is cleared explicitly, and delete on null
    // does nothing.
    delete setupWindow.data();
    setupWindow = nullptr;
}

} // namespace Win
