/*
 * Runs the shared effects page against the drum map while the window lives. The constructor sets
 * DrumON before building Cont_fx and subscribes to the drum notifier; release, reached from
 * closeEvent or the destructor, undoes both and clears the single-instance pointer. Stored values
 * arrive through followValue, which leaves the page alone when a type is unchanged; types picked
 * from the value menu arrive through showPage, which always rebuilds the knob page.
 */
#include "drum/FX_Drum.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "controls/ButtonClassSilver.h"
#include "controls/ParameterFX.h"
#include "controls/ParameterValues.h"
#include "drum/DrumEdit.h"
#include "drum/Drum_Module.h"
#include "model/Public_Properties_Module.h"
#include "sound/sections/Panels.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
QPointer<FX_Drum>& fxDrumWindow()
{
    static QPointer<FX_Drum> w;
    return w;
}

// An effect-2 type is accepted only when it is in fixedValueSet(144); other values never reach the
// page.
bool fxDrumEffect2Type(int v) { return ParameterValues::fixedValueSet(144).contains(v); }
} // namespace

FX_Drum::FX_Drum(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FX_Drum"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Effects"));
    setFixedSize(821, 229);
    // The page decides at build time whether it shows the sound or the drum map.
    DrumON = true;
    page_ = new Sections::Cont_fx(this);
    page_->setObjectName(QStringLiteral("CN_FX"));
    page_->setGeometry(0, 0, 830, 236);
    page_->setFocusPolicy(Qt::NoFocus);
    done_ = new ButtonClassSilver(QStringLiteral("Done"), page_);
    done_->setObjectName(QStringLiteral("OKbut"));
    done_->setGeometry(762, 188, 46, 22);
    done_->offsetL = 10;
    done_->offsetT = 15;
    connect(done_, &ButtonClassSilver::Click, this, &QWidget::close);
    // A drum map's effects are not picked from a sound bank here.
    if (ButtonClassSilver* selectFrom = page_->ButtonClassSilver1())
        selectFrom->hide();
    auto& n = Drum_Module::Notifier();
    connect(&n, &Drum_Module::DrumSignals::effectChanged, this, &FX_Drum::followValue);
    connect(&n, &Drum_Module::DrumSignals::effectPage, this, &FX_Drum::showPage);
}

FX_Drum::~FX_Drum() { release(); }

// Drum mode ends with the window, however it goes (closed, or with the drum map window).
void FX_Drum::release()
{
    // The second call does nothing: closeEvent runs release, then WA_DeleteOnClose destroys the
    // window and the destructor calls it again.
    if (released_)
        return;
    released_ = true;
    // Cleared only if it still points here, so the pointer to a newer window is left alone.
    if (fxDrumWindow() == this)
        fxDrumWindow() = nullptr;
    disconnect(&Drum_Module::Notifier(), nullptr, this, nullptr);
    DrumON = false;
}

void FX_Drum::followValue(int number, int value)
{
    if (number == 288) {
        // A type is rebuilt only when the page shows a different one, so repeating the current
        // type keeps the knobs as they are.
        if (page_->ParC(128)->Value != value)
            page_->FX_Type1(value);
    } else if (number == 304) {
        if (fxDrumEffect2Type(value) && page_->ParC(144)->Value != value)
            page_->Fx_type2(value);
    } else if (number == 289 || number == 305) {
        // Mapped back to the sound numbering by EffectOffset: 289 sets ParC(129), 305 sets
        // ParC(145).
        page_->ParC(number - Drum_Module::EffectOffset)->SetValue(value);
    } else {
        showPage(number, value);
    }
}

void FX_Drum::showPage(int number, int value)
{
    if (number == 288)
        page_->FX_Type1(value);
    else if (number == 304 && fxDrumEffect2Type(value))
        page_->Fx_type2(value);
    else if (number >= 290 && number <= 303)
        page_->ParFX(number - 290)->SetValue(value);
    else if (number >= 306 && number <= 319)
        page_->ParFX2(number - 306)->SetValue(value);
}

void FX_Drum::keyPressEvent(QKeyEvent* event)
{
    if (DrumViews::PlayKey)
        DrumViews::PlayKey(event);
    // Ignored so the key press also reaches the parent window.
    event->ignore();
}

void FX_Drum::closeEvent(QCloseEvent* event)
{
    // Drum mode ends at the close itself, before deferred deletion reaches the destructor.
    release();
    QWidget::closeEvent(event);
}

namespace Win {

FX_Drum& ShowDrumEffects(QWidget* owner)
{
    // Built only when the pointer is null, so a second open shows and raises the existing window.
    FX_Drum& w = SingleWindows::get(fxDrumWindow(), [owner] { return new FX_Drum(owner); });
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

FX_Drum* FX_DrumIfOpen() { return fxDrumWindow().data(); }

} // namespace Win
