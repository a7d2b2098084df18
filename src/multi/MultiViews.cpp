/*
 * Connects the SysEx layer's view signals to the multi windows. Install gets a context object from
 * Listeners and ties each signal of SysexViews::views() to a lambda that forwards the values to
 * whichever window exists. The panel and the strip are reached through their Instance() accessors
 * and skipped when these give null. The mixer and the zone windows are reached only when their
 * marker flags are set. Reset empties the three seams.
 */
#include "multi/MultiViews.h"

#include "controls/KeyZoneClass.h"
#include "controls/VelZoneClass.h"
#include "midi/SysexViews.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiInstCon.h"
#include "multi/MultiZones.h"

using namespace Public_Properties_Module;

namespace MultiViews {

void Install()
{
    // Every connection below uses ctx as its context, so each lasts only as long as that object
    // does.
    QObject* ctx = Listeners::Renew("MultiViews");
    SysexViews::Views* views = &SysexViews::views();
    using V = SysexViews::Views;
    // The panel's row gets the caption whenever the panel exists. The mixer is updated only while
    // Ch_Mix_W is 1.
    QObject::connect(views, &V::SetInstrumentRow, ctx, [](int instrument, const QString& caption) {
        if (MultiEditCon* panel = MultiEditCon::Instance())
            panel->SetRowCaption(instrument, caption);
        // The open mixer names the instrument as its row does (a pick made from the mixer
        // shows there at once, not only when the mixer is next activated).
        if (Ch_Mix_W == 1)
            Win::Chan_Mix().Ch_Mixer()->UpdateVoice(instrument);
    });
    QObject::connect(views, &V::SetMultiKnob, ctx, [](int index, int value) {
        if (MultiEditCon* panel = MultiEditCon::Instance())
            if (ParameterM* p = panel->ParM(index))
                p->SetValue(value);
    });
    // The strip finds the control by name and member index.
    QObject::connect(views, &V::SetStripValue, ctx, [](const QString& control, int index, int value) {
        if (MultiInstCon* strip = MultiInstCon::Instance())
            strip->SetControl(control, index, value);
    });
    QObject::connect(views, &V::ArmMultiDumpTimer, ctx, [] {
        // Armed again while pending, it starts over: one whole-multi dump after a burst.
        if (MultiInstCon* strip = MultiInstCon::Instance())
            strip->TimerPar()->start();
    });
    // The markers are tested before the accessors, so a refresh never makes a window.
    QObject::connect(views, &V::SetMixerValue, ctx, [](int field, int instrument, int value) {
        if (Ch_Mix_W == 1)
            Win::Chan_Mix().Ch_Mixer()->SetField(field, instrument, value);
    });
    QObject::connect(views, &V::SetMixerEffects, ctx, [](int instrument, int fx1, int fx2) {
        if (Ch_Mix_W == 1)
            Win::Chan_Mix().Ch_Mixer()->SetEffects(instrument, fx1, fx2);
    });
    // Only fields 12 to 15 are zone fields: 12 and 13 are velocity bottom and top, 14 and 15 key
    // low and high. Any other field is ignored, as is an instrument outside 0 to Instruments - 1.
    QObject::connect(views, &V::SetZoneValue, ctx, [](int field, int instrument, int value) {
        if (instrument < 0 || instrument >= Instruments)
            return;
        if (field == 12 && Cont_VZone_ON)
            Win::VZone().ParV()->SetValueB(instrument, value);
        else if (field == 13 && Cont_VZone_ON)
            Win::VZone().ParV()->SetValueT(instrument, value);
        else if (field == 14 && Cont_kZone_ON)
            Win::KZone().ParK()->SetValueL(instrument, value);
        else if (field == 15 && Cont_kZone_ON)
            Win::KZone().ParK()->SetValueR(instrument, value);
    });
    // A window is closed only if its marker says it exists. The mixer closes on any Ch_Mix_W above
    // 0, while the value hooks above act only on 1.
    QObject::connect(views, &V::CloseView, ctx, [](SysexViews::Window window) {
        using W = SysexViews::Window;
        if (window == W::KZone) {
            if (Cont_kZone_ON)
                Win::KZone().close();
        } else if (window == W::VZone) {
            if (Cont_VZone_ON)
                Win::VZone().close();
        } else if (window == W::Chan_Mix) {
            if (Ch_Mix_W > 0)
                Win::Chan_Mix().close();
        }
    });
}

// Puts the three seams back to empty, so calls guarded by them do nothing again.
void Reset()
{
    Owner = {};
    PlayKey = {};
    ShowProgramPicker = {};
}

} // namespace MultiViews
