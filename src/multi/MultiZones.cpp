/*
 * Implements the key-zone and velocity-zone windows over the shared base ZoneWindow. The base sets
 * the caller's marker flag true when built and false on close, reloads the zones through
 * Form_Activate on every show or activation, passes printable keys to PlayKey, and turns a user's
 * drag into a stored and sent multi parameter. KZone and VZone build their controls from the
 * layout rows, connect their editor's signals to zoneChanged and read the zones back from Par_MLT.
 * Win::KZone and Win::VZone keep at most one live window of each kind.
 */
#include "multi/MultiZones.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "controls/KeyZoneClass.h"
#include "controls/VelZoneClass.h"
#include "midi/Q_Multi.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "multi/MultiControls.h"
#include "multi/MultiViews.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
// The zone fields as multi parameter numbers.
constexpr int VelBottom = MultiRecord::parameterOf(MultiRecord::VelocityBottom);
constexpr int VelTop = MultiRecord::parameterOf(MultiRecord::VelocityTop);
constexpr int KeyLow = MultiRecord::parameterOf(MultiRecord::KeyLow);
constexpr int KeyHigh = MultiRecord::parameterOf(MultiRecord::KeyHigh);

// Null when no owner seam is set, so the window is then made without a parent.
QWidget* owner() { return MultiViews::Owner ? MultiViews::Owner() : nullptr; }

void prepare(QDialog* w, const QString& title, QSize size, const QColor& background)
{
    w->setWindowTitle(title);
    w->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt deletes a closed window later; until then isClosed lets the accessors pass it over.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    w->setFixedSize(size);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
}

void bindOk(QDialog* w)
{
    // Without a PushButton1 in the layout, no OK binding is made.
    if (auto* ok = MultiControls::find<QPushButton>(w, QStringLiteral("PushButton1"))) {
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, w, &QWidget::close);
    }
}
} // namespace

ZoneWindow::ZoneWindow(bool& marker, QWidget* parent) : QDialog(parent), marker_(marker)
{
    // The marker is a reference to a global flag (Cont_kZone_ON or Cont_VZone_ON) that the SysEx
    // hooks test before they touch the window.
    marker_ = true;
}

ZoneWindow::~ZoneWindow()
{
    // A window destroyed without a close clears the marker here. After a close the marker was
    // already cleared, and a newer window of the same kind may have set it true again, so it is
    // left as it is.
    if (!closed_)
        marker_ = false;
}

QPushButton* ZoneWindow::PushButton1() const
{
    return MultiControls::find<QPushButton>(this, QStringLiteral("PushButton1"));
}

void ZoneWindow::zoneChanged(int parameter, int instrument, int value)
{
    if (instrument < 0 || instrument >= Instruments)
        return;
    // The instrument's zone is stored and sent; the current instrument stays where it is.
    Q_Multi::SEND_MLT_TIMER = true;
    Q_Multi::SendMltPar(parameter, instrument, value);
}

void ZoneWindow::activated()
{
    Form_Activate();
    setFocus();
}

void ZoneWindow::changeEvent(QEvent* event)
{
    // Only gaining activation reloads; losing it does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QDialog::changeEvent(event);
}

void ZoneWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activated();
}

void ZoneWindow::closeEvent(QCloseEvent* event)
{
    // Not QDialog's: that one goes through reject(), which closes here.
    event->accept();
    // Clearing the marker at close stops the SysEx hooks from reaching the window while it waits
    // for its deletion.
    marker_ = false;
    closed_ = true;
}

void ZoneWindow::keyPressEvent(QKeyEvent* event)
{
    // Only keys that carry printable text go to PlayKey; every key still goes on to QDialog.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && MultiViews::PlayKey)
        MultiViews::PlayKey(event);
    QDialog::keyPressEvent(event);
}

void ZoneWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0x22, 0x23, 0x24));
}

KZone::KZone(QWidget* parent) : ZoneWindow(Cont_kZone_ON, parent)
{
    prepare(this, QStringLiteral("Multi Keyboard Zones"), {623, 344}, QColor(0xB3, 0xB3, 0xB3));
    MultiControls::build(this, MultiLayout::keyZones(), {});
    parK_ = MultiControls::find<KeyZoneClass>(this, QStringLiteral("ParK"));
    // Only the user's drags: the ends pushed along by values set from code stay unbound.
    connect(parK_, &KeyZoneClass::ValueChangedL, this, [this](int n) {
        // Indices outside 0 to Instruments - 1 are dropped before the array is read.
        if (n >= 0 && n < Instruments)
            zoneChanged(KeyLow, n, parK_->ValueL[n]);
    });
    connect(parK_, &KeyZoneClass::ValueChangedR, this, [this](int n) {
        if (n >= 0 && n < Instruments)
            zoneChanged(KeyHigh, n, parK_->ValueR[n]);
    });
    bindOk(this);
}

void KZone::Form_Activate()
{
    GonotGuard quiet;
    for (int n = 0; n < Instruments; ++n) {
        // Each instrument's low and high key come from its own bytes in Par_MLT, found with
        // instrumentByte.
        parK_->SetValueL(n, Par_MLT[MultiRecord::instrumentByte(n, MultiRecord::KeyLow)]);
        parK_->SetValueR(n, Par_MLT[MultiRecord::instrumentByte(n, MultiRecord::KeyHigh)]);
    }
}

VZone::VZone(QWidget* parent) : ZoneWindow(Cont_VZone_ON, parent)
{
    prepare(this, QStringLiteral("Multi Velocity Zones"), {580, 229}, QColor(0xCC, 0xCC, 0xCC));
    MultiControls::build(this, MultiLayout::velZones(), {});
    parV_ = MultiControls::find<VelZoneClass>(this, QStringLiteral("ParV"));
    connect(parV_, &VelZoneClass::ValueChangedB, this, [this](int n) {
        if (n >= 0 && n < Instruments)
            zoneChanged(VelBottom, n, parV_->ValueB[n]);
    });
    connect(parV_, &VelZoneClass::ValueChangedT, this, [this](int n) {
        if (n >= 0 && n < Instruments)
            zoneChanged(VelTop, n, parV_->ValueT[n]);
    });
    bindOk(this);
}

void VZone::Form_Activate()
{
    GonotGuard quiet;
    for (int n = 0; n < Instruments; ++n) {
        // The velocity bottom and top are read the same way, from the instrument's bytes in
        // Par_MLT.
        parV_->SetValueB(n, Par_MLT[MultiRecord::instrumentByte(n, MultiRecord::VelocityBottom)]);
        parV_->SetValueT(n, Par_MLT[MultiRecord::instrumentByte(n, MultiRecord::VelocityTop)]);
    }
}

namespace Win {

::KZone& KZone()
{
    // The QPointer becomes null by itself once Qt deletes the window.
    static QPointer<::KZone> window;
    // A window that is closed but not yet deleted is dropped here, so SingleWindows::get makes a
    // fresh one rather than returning the dying one.
    if (window && window->isClosed())
        window.clear(); // the next one comes at once, not after the deletion
    return SingleWindows::get(window, [] { return new ::KZone(owner()); });
}

::VZone& VZone()
{
    static QPointer<::VZone> window;
    if (window && window->isClosed())
        window.clear();
    return SingleWindows::get(window, [] { return new ::VZone(owner()); });
}

} // namespace Win
