/*
 * Shared pieces for the protocol tests: a hex parser, a generator of predictable 7-bit data
 * images, and the SysexTest fixture. SetUp runs the base EditorTest set-up and then resets the
 * model, mode, current selections, window flags, stores, edit buffers and parameter queues. It
 * sends every outgoing message into `sent` through Q_Midi::SendTap and logs each SysexViews signal
 * as one line of text in `events`. Tests drive the dispatcher through incoming() and match exact
 * lines with has() or QStringList::filter. TearDown undoes SetUp in reverse order before the base
 * teardown.
 */
#pragma once
// Shared set-up of the protocol tests: a clean editor state, every view hook recorded
// as a line of text, and everything sent collected (or handed to a FakeSynth).
#include "support/EditorTest.h"
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

inline QByteArray hex(const char* text)
{
    // Spaces are removed first, so "F0 3E" gives the two bytes 0xF0, 0x3E.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray image(int seed, int size = 384)
{
    // Every byte stays below 128, so an image is valid SysEx data; for example seed 5 gives 65,
    // 72, 79, and so on.
    QByteArray out(size, 0);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + seed * 13) % 128);
    return out;
}

class SysexTest : public EditorTest {
protected:
    QList<QByteArray> sent;
    QStringList events;

    void SetUp() override
    {
        EditorTest::SetUp();
        using namespace Public_Properties_Module;
        using V = SysexViews::Views;
        // The views are reset before the listeners below are connected, so each test starts with
        // only this fixture's recorders.
        SysexViews::Reset();
        Q_Synth = ModelQ;
        Dev_Num = 0;
        QMODE = 0;
        CUR_INS = 0;
        Cur_SBn = Cur_SPr = Cur_MBn = Cur_MPr = 0;
        GONOT = false;
        Receive_ON = false;
        Receive_TYPE = 0;
        PF_MDUMP = 0;
        Ch_Mix_W = 0;
        Cont_kZone_ON = Cont_VZone_ON = Cont_MultiInst_ON = Cont_InstE_ON = false;
        Cont_Slt_ON = Cont_Arp_ON = Cont_Mod_ON = false;
        Q_Declar::Rec_Multi_ON = false;
        Q_Declar::DrumEdit_ON = false;
        Q_Multi::SEND_MLT_TIMER = false;
        // The six store rows get the short names A, B, C, X, D and E, so row 3 is X.
        const char* letters[] = {"A", "B", "C", "X", "D", "E"};
        for (int i = 0; i < 6; ++i)
            BankSName[i] = QString::fromLatin1(letters[i]);
        // Every store starts empty, so a test can detect any stored dump by non-empty Data.
        for (auto& row : Q_SND)
            row.fill(mQ_SND{});
        for (auto& row : Q_MLT)
            row.fill(mQ_MLT{});
        for (auto& row : Q_PAT)
            row.fill(mQ_Pat{});
        for (auto& row : Par_SND)
            row.fill(0);
        Par_MLT.fill(0);
        Par_drm.fill(0);
        Q_Declar::eQ_SND.fill(mQ_SND{});
        Q_Declar::eQ_DRM = mQ_SND{};
        Q_Declar::eQ_MLT = mQ_MLT{};
        SndParCol.clear();
        MltParCol.clear();
        GlbParCol.clear();
        minm.clear();

        // Every outgoing message is collected here and not sent out.
        Q_Midi::SendTap = [this](const QByteArray& m) { sent << m; };
        auto log = [this](const QString& line) { events << line; };
        QObject::connect(&SysexViews::views(), &V::MainStatus, [log](const QString& s) { log("status " + s); });
        // The timer id is logged in hexadecimal.
        QObject::connect(&SysexViews::views(), &V::StartParameterTimer, [log](int id) { log(QString("timer %1").arg(id, 0, 16)); });
        QObject::connect(&SysexViews::views(), &V::EditorAction, [log](int a) { log(QString("action %1").arg(a)); });
        QObject::connect(&SysexViews::views(), &V::HideView, [log](SysexViews::Window w) { log("hide " + SysexViews::windowName(w)); });
        QObject::connect(&SysexViews::views(), &V::RestoreView, [log](SysexViews::Window w) { log("restore " + SysexViews::windowName(w)); });
        QObject::connect(&SysexViews::views(), &V::CloseView, [log](SysexViews::Window w) { log("close " + SysexViews::windowName(w)); });
        // The bool is printed as 1 or 0, which gives lines such as "button 0 1".
        QObject::connect(&SysexViews::views(), &V::SetToolbarButton, [log](int b, bool p) { log(QString("button %1 %2").arg(b).arg(p)); });
        QObject::connect(&SysexViews::views(), &V::SetGridName, [log](int k, int r, int p, const QByteArray& n) {
            log(QString("grid %1 %2 %3 %4").arg(k).arg(r).arg(p).arg(QString::fromLatin1(n)));
        });
        QObject::connect(&SysexViews::views(), &V::RepaintGrid, [log](int k, int r) { log(QString("repaint %1 %2").arg(k).arg(r)); });
        QObject::connect(&SysexViews::views(), &V::SetSoundBarLabel, [log](const QString& l) { log("barlabel " + l); });
        QObject::connect(&SysexViews::views(), &V::SetSoundBarName, [log](const QByteArray& n) { log("barname " + QString::fromLatin1(n)); });
        QObject::connect(&SysexViews::views(), &V::SetMultiBarName, [log](const QByteArray& n) { log("multiname " + QString::fromLatin1(n)); });
        QObject::connect(&SysexViews::views(), &V::SetInstrumentRow, [log](int i, const QString& c) { log(QString("row %1 %2").arg(i).arg(c)); });
        QObject::connect(&SysexViews::views(), &V::SetMultiKnob, [log](int i, int v) { log(QString("knob %1 %2").arg(i).arg(v)); });
        QObject::connect(&SysexViews::views(), &V::SetMixerValue, [log](int f, int i, int v) { log(QString("mixer %1 %2 %3").arg(f).arg(i).arg(v)); });
        QObject::connect(&SysexViews::views(), &V::SetZoneValue, [log](int f, int i, int v) { log(QString("zone %1 %2 %3").arg(f).arg(i).arg(v)); });
        QObject::connect(&SysexViews::views(), &V::SetStripValue, [log](const QString& c, int i, int v) { log(QString("strip %1 %2 %3").arg(c).arg(i).arg(v)); });
        QObject::connect(&SysexViews::views(), &V::ArmMultiDumpTimer, [log] { log("arm"); });
        QObject::connect(&SysexViews::views(), &V::ReceiveProgressMaximum, [log](int m) { log(QString("max %1").arg(m)); });
        QObject::connect(&SysexViews::views(), &V::ReceiveProgress, [log](int v) { log(QString("progress %1").arg(v)); });
        QObject::connect(&SysexViews::views(), &V::ReceiveStatus, [log](const QString& s) { log("rstatus " + s); });
        QObject::connect(&SysexViews::views(), &V::ReceiveFireReq, [log](int k, int l, int p) { log(QString("fire %1 %2 %3").arg(k).arg(l).arg(p)); });
        // Besides logging, this clears the receive flags, as closing the receive window would, so
        // later code sees no transfer still running.
        QObject::connect(&SysexViews::views(), &V::ReceiveClose, [log] {
            log("closed");
            Public_Properties_Module::Receive_ON = false;
            Public_Properties_Module::Receive_TYPE = 0;
        });
        QObject::connect(&SysexViews::views(), &V::RecMultiStatus, [log](const QString& s) { log("recmulti " + s); });
        QObject::connect(&SysexViews::views(), &V::RecMultiInstrReq, [log](int n) { log(QString("instrreq %1").arg(n)); });
        QObject::connect(&SysexViews::views(), &V::MidiSetupStatus, [log](const QString& s) { log("midisetup " + s); });
        // Only the dump's size is logged, as "globaldump N".
        QObject::connect(&SysexViews::views(), &V::GlobalDump, [log](const QByteArray& m) { log(QString("globaldump %1").arg(m.size())); });
    }

    void TearDown() override
    {
        SysexViews::Reset();
        Q_Midi::SendTap = {};
        EditorTest::TearDown();
    }

    // Hands a message to the dispatcher the way the assembler does.
    void incoming(const QByteArray& m)
    {
        // incoming() hands the dispatcher a complete message and nothing else; there is no
        // assembler or MIDI port in between.
        Q_Midi::MidiExclRec(m);
    }

    // has() needs an exact, whole-line match.
    bool has(const QString& line) const { return events.contains(line); }
};
