/*
 * Provides the shared test harness for the routing tests: a call log, spy controls and panels that
 * write into it, a fixture that resets the editor's globals, and a helper that turns integers into
 * bytes. RoutingTest::reset() installs a fresh fake synth, taps every outgoing message into `sent`
 * and passes it on to the synth, and registers one SpyPanel per view, so a test can read what was
 * sent, what the synth applied and which view calls happened. Each SpyPanel creates its controls
 * on first request and keeps them as child widgets.
 */
#pragma once
// A spy view for the routing tests: it registers under any view name, answers every entry
// point of the panel interface, and writes each call into one shared log as
// "<view> <call>", e.g. "CN_osc1 ParC(17)=2" or "InstE box(388)=1".
#include "support/EditorTest.h"
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "controls/BCGridSimple.h"
#include "controls/Parameter.h"
#include "controls/ParameterFX.h"
#include "controls/SliderBar.h"
#include "global/Global_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"
#include "support/FakeSynth.h"

namespace soundtest {

// Function-local static shared by every spy in the process; reset() clears it, so entries carry
// over between tests unless reset() runs.
inline QStringList& log()
{
    static QStringList entries;
    return entries;
}

// Wraps any control whose constructor takes (index, parent), logging each SetValue as "<view>
// <kind>(<index>)=<value>" before passing it on, so the control still holds the value.
template <typename Base>
class Spy : public Base {
public:
    Spy(QString view, QString kind, int index, QWidget* parent)
        : Base(index, parent), view_(std::move(view)), kind_(std::move(kind)), index_(index)
    {
    }
    void SetValue(int v) override
    {
        // The entry is logged before Base::SetValue runs, so it is recorded even if the base call
        // fails.
        log() << QStringLiteral("%1 %2(%3)=%4").arg(view_, kind_).arg(index_).arg(v);
        Base::SetValue(v);
    }

private:
    QString view_, kind_;
    int index_;
};

class SpyPanel : public QWidget, public SoundPanel {
public:
    explicit SpyPanel(PanelRegistry::View view, QWidget* parent = nullptr)
        : QWidget(parent), name(PanelRegistry::Name(view)), patlen(new QWidget(this))
    {
        for (SliderBar** bar : {&stepS, &stepL, &stepT, &stepA})
            *bar = new SliderBar(this);
        // Starts at 30 pixels wide, the width the arpeggiator test expects for a pattern length
        // value of 0.
        patlen->resize(30, 8);
    }

    // Under GONOT the entry is tagged "(quiet)", which lets tests tell loads apart from ordinary
    // activations.
    void Form_Activate() override { log() << name + (Public_Properties_Module::GONOT ? " Form_Activate(quiet)" : " Form_Activate"); }
    void DisplayCNT() override { log() << name + " DisplayCNT"; }

    // The same index always returns the same control, created on first use with this panel as its
    // Qt parent, so it is deleted together with the panel.
    Parameter* ParC(int p) override
    {
        auto& c = parc[p];
        if (!c)
            c = new Spy<Parameter>(name, QStringLiteral("ParC"), p, this);
        return c;
    }
    BCGridSimple* List(int n) override
    {
        auto& l = lists[n];
        if (!l)
            l = new BCGridSimple(this);
        return l;
    }
    void ShowValue(int p, int v) override { log() << QStringLiteral("%1 ShowValue(%2)=%3").arg(name).arg(p).arg(v); }
    void FX_Type1(int t) override { log() << QStringLiteral("%1 FX_Type1(%2)").arg(name).arg(t); }
    void Fx_type2(int t) override { log() << QStringLiteral("%1 Fx_type2(%2)").arg(name).arg(t); }
    ParameterFX* ParFX(int i) override { return knob(fx1, i, QStringLiteral("ParFX")); }
    ParameterFX* ParFX2(int i) override { return knob(fx2, i, QStringLiteral("ParFX2")); }
    void PATTERN_TYPE(int n) override { log() << QStringLiteral("%1 PATTERN_TYPE(%2)").arg(name).arg(n); }
    QWidget* Patlen() override { return patlen; }
    SliderBar* StepS() override { return stepS; }
    SliderBar* StepL() override { return stepL; }
    SliderBar* StepT() override { return stepT; }
    SliderBar* StepA() override { return stepA; }
    void Aggg(int i, bool lit) override { log() << QStringLiteral("%1 Aggg(%2)=%3").arg(name).arg(i).arg(lit ? "lit" : "unlit"); }
    // A trailing "!" in the entry marks a call that asked for a redraw.
    void qSp_draw(int p, int v, bool redraw) override
    {
        log() << QStringLiteral("%1 box(%2)=%3%4").arg(name).arg(p).arg(v).arg(redraw ? "!" : "");
    }
    void PaintEnv(int k, bool redraw) override
    {
        log() << QStringLiteral("%1 PaintEnv(%2)%3").arg(name).arg(k).arg(redraw ? "!" : "");
    }

    QString name;
    std::map<int, Parameter*> parc;
    std::map<int, BCGridSimple*> lists;
    std::map<int, ParameterFX*> fx1, fx2;
    QWidget* patlen;
    SliderBar *stepS = nullptr, *stepL = nullptr, *stepT = nullptr, *stepA = nullptr;

private:
    // Shared by ParFX and ParFX2; each has its own map, so one index gives separate knobs under
    // the two kinds.
    ParameterFX* knob(std::map<int, ParameterFX*>& m, int i, const QString& kind)
    {
        auto& k = m[i];
        if (!k)
            k = new Spy<ParameterFX>(name, kind, i, this);
        return k;
    }
};

// Clean global state, every view of the routing registered as a spy, and the synth on
// the other end of the sender.
class RoutingTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        reset(Public_Properties_Module::ModelQ);
    }
    void TearDown() override
    {
        // The tap captures this fixture; clearing it keeps later sends from reaching a destroyed
        // test.
        Q_Midi::SendTap = {};
        SysexViews::Reset();
        PanelRegistry::Reset();
        QObject::disconnect(&Global_Module::Notifier(), nullptr, nullptr, nullptr);
        EditorTest::TearDown();
    }

    // Puts every global the router reads back to a known start, including the edit mode, the
    // current instrument, GONOT and all view flags; QHEAD gets the model byte that the expected
    // messages contain.
    void reset(int model, int device = 0)
    {
        using namespace Public_Properties_Module;
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E").append(char(model));
        Dev_Num = device;
        QMODE = 0;
        CUR_INS = 0;
        Cur_SBn = Cur_SPr = 0;
        GONOT = false;
        Cont_InstE_ON = Cont_Arp_ON = Cont_Slt_ON = Cont_Mod_ON = false;
        Q_Sound::InstrumentON = false;
        Global_Module::Global_ON = false;
        Global_Module::Warnings = {};
        Midi_CH = 0;
        for (auto& row : Par_SND)
            row.fill(0);
        Par_GLB.fill(0);
        for (auto* a : {&ARP_AC, &ARP_GT, &ARP_ST, &ARP_TM, &ARP_LN})
            a->fill(0);
        for (auto& thumb : Q_Sound::SMEnv)
            thumb = EnvelSmClass{};
        // The synth is replaced before the tap is set, so messages captured later reach only the
        // new synth.
        synth = std::make_unique<FakeSynth>(model, device);
        sent.clear();
        Q_Midi::SendTap = [this](const QByteArray& m) {
            sent << m;
            synth->receive(m);
        };
        SysexViews::Reset();
        // The registry is emptied before views.clear destroys the old spies, so the registry never
        // points at a deleted panel.
        PanelRegistry::Reset();
        Q_Sound::Install();
        Global_Module::Install();
        views.clear();
        // Every view index up to ViewCount gets a spy, so any view the router looks up is both
        // present and logged.
        for (int v = 0; v < PanelRegistry::ViewCount; ++v) {
            auto view = PanelRegistry::View(v);
            views.push_back(std::make_unique<SpyPanel>(view));
            PanelRegistry::Register(view, views.back().get());
        }
        // Cleared last, so anything logged by installing or registering does not count against the
        // test.
        log().clear();
    }

    SpyPanel& view(PanelRegistry::View v) { return *views[v]; }

    std::unique_ptr<FakeSynth> synth;
    QList<QByteArray> sent;
    std::vector<std::unique_ptr<SpyPanel>> views;
};

// Each int is narrowed to char, keeping its low 8 bits, which lets the tests write bytes from 0x80
// upward as plain numbers.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace soundtest
