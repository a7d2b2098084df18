#include "sound/Q_Sound.h"
#include "model/Listeners.h"

#include <algorithm>
#include <exception>

#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "sound/PanelRegistry.h"
#include "sound/SNDdsp.h"
#include "sound/SoundViews.h"
#include "sound/ValueMenuApply.h"
#include "sound/sections/ArpPanel.h"
#include "sound/sections/SectionWindows.h"

using namespace Public_Properties_Module;

namespace Q_Sound {

namespace {

bool validRow()
{
    return CUR_INS >= 0 && CUR_INS < Instruments;
}

// What is stored is exactly what is sent: a data byte, and effect 2 has no types 10-31
// (the synth takes them as 32).
int storedValue(int p, int v)
{
    v = std::clamp(v, 0, 127);
    return p == 144 && v >= 10 && v <= 31 ? 32 : v;
}

// Stores the value; true when the number is one that is also refreshed (and sent).
bool store(int p, int v)
{
    if (p < 0 || p > LastParameter || !validRow())
        return false;
    Par_SND[CUR_INS][p] = v;
    return p >= 1 && p <= LastSentParameter;
}

// A view that fails must not cost the store or the message.
void tellViews(int p, int v)
{
    try {
        emit Notifier().parameterChanged(CUR_INS, p, v);
    } catch (const std::exception&) {
    } catch (...) {
    }
}

} // namespace

SoundSignals& Notifier()
{
    static SoundSignals s;
    return s;
}

void Sound_Parameter(int p, int v)
{
    v = storedValue(p, v);
    if (!store(p, v))
        return;
    tellViews(p, v);
    try {
        Send_Sound_Param(p, v);
    } catch (...) {
    }
}

void Sound_ParameterRec(int p, int v)
{
    v = storedValue(p, v);
    if (store(p, v))
        tellViews(p, v);
}

void Send_Sound_Param(int p, int v)
{
    // The builder moves the microQ's numbers above 244 down one and clamps every byte.
    Q_Midi::SendSoundParameter(p, v);
}

int SubOctave(int value)
{
    if (value >= 16 && value <= 112 && (value - 16) % 12 == 0)
        return (value - 16) / 12;
    return 0;
}

int SubOctave_R(int index)
{
    return index >= 0 && index <= 8 ? 16 + 12 * index : 0;
}

int SubOctave_RR(int raw)
{
    if (raw <= 16)
        return 16;
    if (raw > 100)
        return 112;
    return 16 + 12 * ((raw - 16 + 11) / 12);
}

void Show_CNR(int number)
{
    if (number != 23 && number != 27 && number != 29)
        return;
    if (PanelRegistry::Opener open = PanelRegistry::FindOpener(number))
        open(number);
}

void Install()
{
    for (int k = 0; k < int(SMEnv.size()); ++k)
        if (SMEnv[k].Pic.isNull())
            SMEnv[k].Initialize(307 + 124 * k, 18);
    QObject* ctx = Listeners::Renew("Q_Sound");
    SysexViews::Views* views = &SysexViews::views();
    using V = SysexViews::Views;
    QObject::connect(views, &V::SoundParameter, ctx, Sound_Parameter);
    QObject::connect(views, &V::SoundParameterRec, ctx, Sound_ParameterRec);
    SysexViews::SoundEditorActive = [] { return InstrumentON; };
    QObject::connect(views, &V::EnvelopesPaintOff, ctx, [](bool off) {
        for (EnvelSmClass& thumb : SMEnv) {
            thumb.PaintOFF = off;
            if (!off)
                thumb.Paint();
        }
    });
    PopUP_Module::Sound_Parameter = Sound_Parameter;
    PopUP_Module::Apply = PopUP_Module::Pop_Action_Snd;
    // The sound editor's page and the sound map follow the sound being edited.
    SoundViews::Install();

    // The mode switch hides the sound editor window and the section windows.
    QObject::connect(views, &V::HideView, ctx, [](SysexViews::Window window) {
        using W = SysexViews::Window;
        if (window == W::SNDdsp)
            Win::hideSNDdsp();
        else if (window == W::CNT_ARP)
            Win::hideArp();
        else if (window == W::CNT_Slot)
            Win::hideSlotWindow();
        else if (window == W::CNT_Mod)
            Win::hideModWindow();
    });
}

void ResetState()
{
    InstrumentON = false;
    for (EnvelSmClass& thumb : SMEnv)
        thumb = EnvelSmClass{};
}

} // namespace Q_Sound
