/*
 * Builds and runs the drum map window. build turns each layout row into a child widget tagged with
 * its name and an Index property, which ParD, ButtonC and GridLab look up later. Open loads the
 * current stored map or shows Par_drm, and hooks the window to the SysexViews and Drum_Module
 * signals. Edits in the grid and knobs go out through Drum_Module, and its notifier's signals come
 * back as showSlot and showEffect. Only the window held in drumEditWindow counts; release drops
 * it, the DrumEdit_ON flag and the hooks.
 */
#include "drum/DrumEdit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "controls/ButtonClassSilver.h"
#include "drum/DrumTools.h"
#include "drum/Drum_Module.h"
#include "drum/FX_Drum.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "midi/TransferTexts.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Qnew_FXPD.h"
#include "model/Records.h"
#include "ui/FitLabel.h"
#include "ui/SingleWindows.h"
#include "ui/pictures/Pictures.h"

using namespace Public_Properties_Module;

namespace DrumViews {
void Reset()
{
    // All three hooks are unset again, so their buttons and menus do nothing, and both waits
    // return to their declared defaults.
    PlayKey = {};
    ShowSoundPicker = {};
    ShowArp = {};
    ReceiveTimeoutMs = 3000;
    WheelRestMs = 300;
}
} // namespace DrumViews

namespace DrumLayout {
const std::vector<ControlRow>& window()
{
    // Built once, on first use. BackCnv must come first: each onPanel row is parented to it and
    // placed relative to its position, and back_ is null until it is built.
    static const std::vector<ControlRow> rows{
        {"BackCnv", -1, Canvas, false, 4, 40, 201, 213, "", 0, 0, 0, 0},
        {"StaticText1", -1, Label, true, 10, 78, 72, 15, "Effect 1", 0, 0, 0, 0},
        {"StaticText2", -1, Label, true, 10, 152, 72, 15, "Effect 2", 0, 0, 0, 0},
        {"ParD", 128, ParD, true, 10, 101, 124, 34, "", Parameter::ValueBox, 0, 0, 0},
        {"ParD", 144, ParD, true, 10, 177, 124, 34, "", Parameter::ValueBox, 0, 0, 0},
        {"ParD", 129, ParD, true, 139, 78, 60, 68, "Mix", Parameter::Knob, 0, 127, 30},
        {"ParD", 145, ParD, true, 139, 152, 60, 68, "Mix", Parameter::Knob, 0, 127, 30},
        {"ButtonC", 0, Button, true, 11, 50, 60, 22, "Receive", 0, 0, 0, 0},
        {"ButtonC", 1, Button, true, 75, 50, 60, 22, "Send", 0, 0, 0, 0},
        {"ButtonC", 2, Button, true, 139, 50, 60, 22, "Write", 0, 0, 0, 0},
        {"ButtonC", 29, Button, true, 139, 224, 60, 22, "Arp", 0, 0, 0, 0},
        {"PrGrid", -1, Grid, false, 208, 19, 702, 674, "", 0, 0, 0, 0},
        {"GridLab", 2, Label, false, 212, 4, 125, 14, "Instrument Name ", 0, 0, 0, 0},
        {"GridLab", 3, Label, false, 367, 4, 34, 14, "Key", 0, 0, 0, 0},
        {"GridLab", 4, Label, false, 485, 4, 29, 14, "Out ", 0, 0, 0, 0},
        {"GridLab", 5, Label, false, 595, 4, 61, 14, "Volume", 0, 0, 0, 0},
        {"GridLab", 6, Label, false, 709, 4, 24, 14, "Pan", 0, 0, 0, 0},
        {"GridLab", 7, Label, false, 789, 2, 97, 14, "Transpose", 0, 0, 0, 0},
        {"CurSndT", -1, Label, false, 64, 8, 126, 20, "Untitled", 0, 0, 0, 0},
        {"CurSndN", -1, Label, false, 20, 8, 36, 20, "001", 0, 0, 0, 0},
    };
    return rows;
}
} // namespace DrumLayout

namespace {
// The effect panel's background: dark, with a light bottom edge.
class DrumPanelCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(34, 35, 36));
        p.setPen(QColor(224, 224, 224));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

// Grid column of a slot field shown on a slider, and back.
int drumSliderField(int column)
{
    // Only the slider columns 5-7 map to a field; -1 tells gridChanged to send nothing.
    return column == 5 ? DrumRecord::Volume : column == 6 ? DrumRecord::Pan : column == 7 ? DrumRecord::Transpose : -1;
}

QFont drumLabelFont(int pixels, bool bold)
{
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
} // namespace

DrumEdit::DrumEdit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Closing destroys the window, so the QPointer accessor turns null and Win::DrumEdit builds a
    // new one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Drum Map "));
    resize(930, 697);
    setMinimumSize(64, 64);
    // Strong focus here, with every child set to NoFocus in build, keeps typed keys coming to
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    build();
    // Restarting a single-shot timer pushes its timeout back, so a run of wheel steps sends the
    // whole map once, 300 ms after the last step by default.
    wheelRest_.setSingleShot(true);
    connect(&wheelRest_, &QTimer::timeout, this, [] { Drum_Module::SendMap(); });
    receiveWait_.setSingleShot(true);
    // Receive sets awaitingDump_ and setLabels clears it, so the status message appears only when
    // no labels came before the wait ran out.
    connect(&receiveWait_, &QTimer::timeout, this, [this] {
        if (awaitingDump_)
            emit SysexViews::views().MainStatus(QStringLiteral("No answer to the drum map request"));
        awaitingDump_ = false;
    });
    auto& n = Drum_Module::Notifier();
    connect(&n, &Drum_Module::DrumSignals::slotChanged, this, &DrumEdit::showSlot);
    connect(&n, &Drum_Module::DrumSignals::effectChanged, this, &DrumEdit::showEffect);
}

DrumEdit::~DrumEdit() { release(); }

void DrumEdit::build()
{
    for (const DrumLayout::ControlRow& row : DrumLayout::window()) {
        // Panel rows are children of back_, so their window position is shifted by the panel's own
        // position.
        QWidget* parent = row.onPanel ? back_ : this;
        const QPoint origin = row.onPanel ? back_->pos() : QPoint(0, 0);
        const QRect place(QPoint(row.left, row.top) - origin, QSize(row.width, row.height));
        QWidget* w = nullptr;
        switch (row.kind) {
        case DrumLayout::Canvas:
            w = back_ = new DrumPanelCanvas(parent);
            break;
        case DrumLayout::Label: {
            QLabel* label = new FitLabel(parent); // fixed size: its text is fitted, never cut
            label->setText(QString::fromLatin1(row.text));
            label->setFont(drumLabelFont(12, false));
            if (row.onPanel) {
                label->setFont(drumLabelFont(13, true));
                // Light on the panel's dark ground, so the titles read.
                label->setStyleSheet(QStringLiteral("color: rgb(224,224,224)"));
            }
            w = label;
            break;
        }
        case DrumLayout::ParD: {
            auto* p = new ParameterD(row.index, parent);
            p->setGeometry(place);
            p->CntType = row.look;
            p->Min = row.min;
            p->Max = row.max;
            p->Caption = QString::fromLatin1(row.text);
            p->ValueLabWidth = row.labelWidth;
            p->Open();
            // The parameter number is the ParD index plus EffectOffset; showEffect subtracts the
            // same offset to find the control again.
            connect(p, &Parameter::ValueChanged, this, [p] { Drum_Module::Drum_Parameter(p->Index + Drum_Module::EffectOffset, p->Value); });
            connect(p, &Parameter::ShowMenu, this, [this, p] {
                // Only the two value boxes, 128 and 144, open the effect chooser.
                if (p->Index == 128 || p->Index == 144)
                    Win::ShowDrumEffects(this);
            });
            w = p;
            break;
        }
        case DrumLayout::Button: {
            auto* b = new ButtonClassSilver(QString::fromLatin1(row.text), parent);
            const int index = row.index;
            connect(b, &ButtonClassSilver::Click, this, [this, index] { buttonClicked(index); });
            w = b;
            break;
        }
        case DrumLayout::Grid:
            w = grid_ = new Drum_Grid(parent);
            connect(grid_, &Drum_Grid::ShowMenu, this, &DrumEdit::gridMenu);
            connect(grid_, &Drum_Grid::ValueChanged, this, &DrumEdit::gridChanged);
            break;
        }
        // drumMember matches on the name and on the Index property. Indices repeat across names
        // (button 2 and heading 2), so both are needed.
        w->setObjectName(QString::fromLatin1(row.name));
        w->setProperty("Index", row.index);
        w->setGeometry(place);
        w->setFocusPolicy(Qt::NoFocus);
    }
    // Both labels must be in the layout under these names, because they are used without a null
    // test.
    name_ = findChild<QLabel*>(QStringLiteral("CurSndT"));
    number_ = findChild<QLabel*>(QStringLiteral("CurSndN"));
    name_->setFont(drumLabelFont(12, true));
    number_->setFont(drumLabelFont(12, true));
    number_->setStyleSheet(QStringLiteral("color: rgb(0,0,255)"));
    // Each heading stands at the left edge of its column.
    for (int k = 2; k <= 7; ++k)
        if (QLabel* heading = GridLab(k))
            heading->move(grid_->x() + grid_->ColLeft(k), heading->y());
}

namespace {
template <typename T>
T* drumMember(const QWidget* owner, const char* name, int index)
{
    // findChildren searches all descendants, so controls on the panel are found as well. The first
    // match wins, and nullptr is returned when nothing matches.
    for (T* w : owner->findChildren<T*>(QString::fromLatin1(name)))
        if (w->property("Index").toInt() == index)
            return w;
    return nullptr;
}
} // namespace

ParameterD* DrumEdit::ParD(int index) const { return drumMember<ParameterD>(this, "ParD", index); }
ButtonClassSilver* DrumEdit::ButtonC(int index) const { return drumMember<ButtonClassSilver>(this, "ButtonC", index); }
QLabel* DrumEdit::GridLab(int index) const { return drumMember<QLabel>(this, "GridLab", index); }

void DrumEdit::setLabels(const QString& label, const QByteArray& name)
{
    // Labels have arrived, so a pending Receive wait ends without a message.
    awaitingDump_ = false;
    number_->setText(label);
    name_->setText(QString::fromLatin1(name));
}

void DrumEdit::Open()
{
    Q_Declar::DrumEdit_ON = true;
    SysexViews::Views* views = &SysexViews::views();
    // Dropping this window's earlier connections first keeps a repeated Open from connecting every
    // handler twice.
    QObject::disconnect(views, nullptr, this, nullptr);
    connect(views, &SysexViews::Views::DrumEditorLabels, this, &DrumEdit::setLabels);
    QObject::disconnect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::Drum_Grid_Setlabel, this, nullptr);
    connect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::Drum_Grid_Setlabel, this,
            [this](int row, int column, bool show) { grid_->Setlabel(row, column, show); });
    // Picking a sound instrument on the multi screen closes the drum map's window.
    connect(views, &SysexViews::Views::CloseView, this, [this](SysexViews::Window window) {
        if (window == SysexViews::Window::DrumEdit)
            close();
    });
    // A drum-map write names the map edited here only when it wrote this map (the name
    // is the map's own); a program stored at the place the window names shows its name.
    connect(views, &SysexViews::Views::SetDrumEditorName, this, [this](const QByteArray& name) {
        if (name == editedName())
            name_->setText(QString::fromLatin1(name));
    });
    connect(views, &SysexViews::Views::SetSoundBarProgramName, this, &DrumEdit::placeNamed);
    connect(views, &SysexViews::Views::SetGridName, this,
            [this](int kind, int row, int program, const QByteArray& name) {
                if (kind == SysexViews::SoundGrid)
                    placeNamed(row, program, name);
            });
    // The microQ has a single drum bank row; other models have two.
    const int lastDrumRow = Q_Synth == ModelMicroQ ? DrumRowFirst : DrumRowFirst + 1;
    if (Cur_SBn >= DrumRowFirst && Cur_SBn <= lastDrumRow && Cur_SPr >= 0 && Cur_SPr < DrumPrograms
        && Q_SND[Cur_SBn][Cur_SPr].Data.size() == 384) {
        // Only a stored program of exactly 384 bytes is loaded. The two-byte literal needs its
        // explicit length because it starts with a zero byte that would otherwise end it. F7
        // closes a MIDI system-exclusive message.
        const QByteArray message = QHEAD + QByteArray("edit") + Q_SND[Cur_SBn][Cur_SPr].Data + QByteArray("\x00\xF7", 2);
        Q_Midi::Drum_Dump(message);
    } else {
        // Nothing is requested; the grid shows Par_drm as it stands.
        ShowAll();
    }
}

void DrumEdit::ShowAll()
{
    // Walks the fields from Bank to Volume in enum order, so each field in that span is shown for
    // each slot.
    for (int s = 0; s < DrumRecord::Slots; ++s)
        for (int f = DrumRecord::Bank; f <= DrumRecord::Volume; ++f)
            showSlot(f, s, Par_drm[DrumRecord::slotByte(s, f)]);
    // The two effect value boxes and the two mix knobs.
    for (int n : {288, 289, 304, 305})
        showEffect(n, Par_drm[n]);
    grid_->update();
}

void DrumEdit::showSlot(int field, int slot, int value)
{
    // Slots outside the grid are ignored.
    if (slot < 0 || slot >= DrumRecord::Slots)
        return;
    auto& cell = grid_->Cell[slot];
    switch (field) {
    // Bank and program both change the sound, so each rewrites the label and name columns.
    case DrumRecord::Bank:
    case DrumRecord::Program:
        cell[1] = Drum_Module::SoundLabel(slot);
        cell[2] = QString::fromLatin1(Drum_Module::SoundName(slot));
        for (QChar& c : cell[2])
            if (c.unicode() < 0x20)
                c = QLatin1Char(' '); // an empty record's name is zero bytes
        grid_->Setlabel(slot, 1, true);
        grid_->Setlabel(slot, 2, true);
        break;
    case DrumRecord::Output:
        cell[4] = Drum_Module::OutputText(value);
        grid_->Setlabel(slot, 4, true);
        break;
    case DrumRecord::Pan:
        cell[6] = Qnew::PanSet(value);
        grid_->mValue[slot][6] = -1; // the label may have changed with an equal value
        grid_->SetValue(value, slot, 6, true);
        break;
    case DrumRecord::Key:
        cell[3] = Drum_Module::KeyText(value);
        grid_->Setlabel(slot, 3, true);
        break;
    case DrumRecord::Transpose:
        cell[7] = Drum_Module::TransposeText(value);
        grid_->mValue[slot][7] = -1;
        grid_->SetValue(value, slot, 7, true);
        break;
    case DrumRecord::Volume:
        cell[5] = QString::number(value);
        grid_->mValue[slot][5] = -1;
        grid_->SetValue(value, slot, 5, true);
        break;
    default:
        break;
    }
}

QByteArray DrumEdit::editedName()
{
    // The collected map is wrapped in a type-1 record so its name can be taken and compared with
    // the name a drum-map write reports.
    mQ_SND map;
    map.Type = 1;
    map.Data = Drum_Module::Collect_DRM();
    return map.Name();
}

void DrumEdit::placeNamed(int row, int program, const QByteArray& name)
{
    // The plate is renamed only when its number text equals SoundPlace for that row and program.
    if (number_->text() == TransferTexts::SoundPlace(row, program))
        name_->setText(QString::fromLatin1(name));
    // The slots that play that sound name it anew.
    for (int s = 0; s < DrumRecord::Slots; ++s) {
        // Bank bytes outside 0-3 are clamped, so a 5 counts as row 3.
        const int bank = std::clamp(Par_drm[DrumRecord::slotByte(s, DrumRecord::Bank)], 0, 3);
        if (bank == row && Par_drm[DrumRecord::slotByte(s, DrumRecord::Program)] == program)
            showSlot(DrumRecord::Program, s, program);
    }
}

void DrumEdit::showEffect(int number, int value)
{
    // A number with no matching control is ignored.
    if (ParameterD* p = ParD(number - Drum_Module::EffectOffset)) {
        p->SetValue(value);
        p->update();
    }
}

void DrumEdit::buttonClicked(int index)
{
    switch (index) {
    // Receive: asks for the dump and starts the wait that receiveWait_'s timeout reports on.
    case 0:
        awaitingDump_ = true;
        qmidi::Dump_reqest(2, 0x20, 0);
        receiveWait_.start(DrumViews::ReceiveTimeoutMs);
        break;
    case 1:
        Drum_Module::SendMap();
        break;
    case 2:
        DrumTools::ShowWriteDialog(this);
        break;
    // Arp opens a window only when the app has set the hook.
    case 29:
        if (DrumViews::ShowArp)
            DrumViews::ShowArp();
        break;
    default:
        break;
    }
}

void DrumEdit::gridMenu(int row, int column)
{
    switch (column) {
    case 1:
    case 2:
        if (DrumViews::ShowSoundPicker)
            DrumViews::ShowSoundPicker(row);
        break;
    case 3:
        DrumTools::ShowKeyPicker(this, row, Par_drm[DrumRecord::slotByte(row, DrumRecord::Key)]);
        break;
    case 4: {
        // Output steps 0, 1, 2 and back to 0: a stored 2 gives 3, which wraps to 0.
        int v = Par_drm[DrumRecord::slotByte(row, DrumRecord::Output)] + 1;
        if (v > 2)
            v = 0;
        Drum_Module::SendDrmPar(DrumRecord::Output, row, v);
        break;
    }
    case 5:
    case 6:
    case 7:
        // Any pending wheel send is dropped, and this slot's field goes out now with the grid's
        // current value.
        wheelRest_.stop();
        Drum_Module::SendDrmPar(drumSliderField(column), row, grid_->Value[row][column]);
        break;
    default:
        break;
    }
}

void DrumEdit::gridChanged(int row, int column)
{
    const int field = drumSliderField(column);
    if (field < 0)
        return;
    {
        // Each step is sent at once as a single parameter; the whole map follows from the wheel
        // timer only when no drag is running.
        GonotGuard quiet;
        Drum_Module::SendDrmPar(field, row, grid_->Value[row][column]);
    }
    // A wheel step is sent once the wheel has rested; a drag is sent at its release.
    if (!grid_->dragging())
        wheelRest_.start(DrumViews::WheelRestMs);
}

void DrumEdit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The name plate picture sits 5 pixels left of the name label and under it, since children
    // paint over their parent.
    p.drawPixmap(name_->x() - 5, name_->y(), Pictures::get(QStringLiteral("NameImg.bmp")));
}

void DrumEdit::keyPressEvent(QKeyEvent* event)
{
    // The hook sees the key first; ignoring the event afterwards lets it travel on to the parent
    // too.
    if (DrumViews::PlayKey)
        DrumViews::PlayKey(event);
    event->ignore();
}

void DrumEdit::closeEvent(QCloseEvent* event)
{
    // release runs here and again in the destructor; the second call finds the accessor already
    // cleared and returns.
    release();
    DrumTools::CloseTools();
    QWidget::closeEvent(event);
}

namespace {
QPointer<DrumEdit>& drumEditWindow()
{
    // A QPointer turns null when its window is destroyed, so the accessor never hands out a dead
    // window.
    static QPointer<DrumEdit> window;
    return window;
}
} // namespace

// A closed window no longer counts: the flag, the hooks and the accessor let go of it.
void DrumEdit::release()
{
    // Only the registered window releases, so another instance going away leaves the live window's
    // flag and hooks in place.
    if (drumEditWindow() != this)
        return;
    drumEditWindow() = nullptr;
    Q_Declar::DrumEdit_ON = false;
    QObject::disconnect(&SysexViews::views(), nullptr, this, nullptr);
    QObject::disconnect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::Drum_Grid_Setlabel, this, nullptr);
}

namespace Win {

::DrumEdit& DrumEdit()
{
    auto& window = drumEditWindow();
    // Open runs only when a new window is made, so an existing one keeps what it shows.
    if (!window) {
        ::DrumEdit& w = SingleWindows::get(window);
        w.Open();
    }
    return *window;
}

// True only while a window is held and Open has set the flag that release clears.
bool DrumEditExists() { return !drumEditWindow().isNull() && Q_Declar::DrumEdit_ON; }

void ShowDrumEdit()
{
    ::DrumEdit& w = DrumEdit();
    // Shows the window, lifts it above others and gives it focus.
    w.show();
    w.raise();
    w.activateWindow();
}
} // namespace Win
