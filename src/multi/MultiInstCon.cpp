/*
 * Builds the instrument strip from the strip layout and routes its edits to the current
 * instrument: value changes go to MultiEdits::apply with CUR_INS, and a menu request records the
 * instrument and value-text row before popping the menu. FormActivate reloads the controls from
 * the stored multi bytes and effect sends. A single-shot 150 ms timer calls
 * Q_Multi::TimerParAction when it fires. The last strip constructed is reachable through Instance.
 */
#include "multi/MultiInstCon.h"

#include <QPainter>
#include <QPointer>

#include "midi/Q_Multi.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "multi/MultiEdits.h"

using namespace Public_Properties_Module;

namespace {
QPointer<MultiInstCon>& currentStrip()
{
    static QPointer<MultiInstCon> strip;
    return strip;
}
} // namespace

MultiInstCon::MultiInstCon(QWidget* parent) : ScreenContainer({0, -50, 20, 10}, {802, 84}, std::nullopt, parent)
{
    setFocusPolicy(Qt::NoFocus);
    MultiControls::Handlers handlers;
    handlers.value = [](ParameterM* p, const MultiLayout::ControlRow& row) {
        // CUR_INS is read when the edit happens, so the edit goes to whichever instrument is
        // current then.
        MultiEdits::apply(row, CUR_INS, p->Index, p->Value);
    };
    handlers.menu = [this](ParameterM* p, const MultiLayout::ControlRow&) { showMenu(p); };
    MultiControls::build(this, MultiLayout::strip(), handlers);

    timerPar_ = new QTimer(this);
    timerPar_->setObjectName(QStringLiteral("TimerPar"));
    timerPar_->setSingleShot(true);
    // Each start of a QTimer restarts its countdown, so a run of starts within 150 ms ends in a
    // single timeout.
    timerPar_->setInterval(150);
    connect(timerPar_, &QTimer::timeout, this, [] { Q_Multi::TimerParAction(); });
    currentStrip() = this;
}

MultiInstCon* MultiInstCon::Instance() { return currentStrip(); }

ParameterM* MultiInstCon::control(const QString& name, int index) const
{
    return MultiControls::find<ParameterM>(this, name, index);
}

QLabel* MultiInstCon::InstNo() const { return MultiControls::find<QLabel>(this, QStringLiteral("InstNo")); }

void MultiInstCon::SetControl(const QString& name, int index, int value)
{
    // Only InsFlt is looked up by index; every other name matches its single control (index -1),
    // whatever index is passed.
    if (ParameterM* p = control(name, name == QLatin1String("InsFlt") ? index : -1))
        p->SetValue(value);
}

void MultiInstCon::FormActivate()
{
    const int i = CUR_INS;
    // For an out-of-range CUR_INS nothing is loaded and the label keeps its old text.
    if (i < 0 || i >= Instruments)
        return;
    InstNo()->setText(QStringLiteral("Inst. %1").arg(i + 1));
    GonotGuard quiet;
    // Each byte stored again refreshes every open view of it, this strip included.
    for (int offset = 0; offset < MultiRecord::InstrumentBytes; ++offset) {
        const int at = MultiRecord::instrumentByte(i, offset);
        // Re-storing each byte of instrument i's range makes every control showing it display the
        // stored value.
        Q_Multi::Multi_Parameter(at, Par_MLT[at]);
    }
    const bool drum = MultiEdits::drumInstrument(i);
    // Effect sends are not multi bytes: a drum instrument shows drum-map parameters 289 and 305,
    // any other its sound's 129 and 145.
    control(QStringLiteral("insFX1"))->SetValue(drum ? Par_drm[289] : Par_SND[i][129]);
    control(QStringLiteral("insFX2"))->SetValue(drum ? Par_drm[305] : Par_SND[i][145]);
}

void MultiInstCon::showMenu(ParameterM* p)
{
    // Recorded before the menu pops, so CIndex and C_Type name the menu on screen; the control's
    // Max is the last numbered item.
    CIndex = CUR_INS;
    C_Type = p->ValueLabIndex;
    MultiControls::valueMenu(C_Type, p->Max, CIndex);
}

void MultiInstCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}
