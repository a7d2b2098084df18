#pragma once
// Shared set-up of the editing tests: fresh stores and selections, the simulated synth
// behind the protocol's sender, the views' hooks recorded, and a main window whose two
// bank browsers are plain parked containers.
#include "support/EditorTest.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppServices.h"
#include "app/EditorActions.h"
#include "ui/Migration_Module.h"
#include "app/QMain.h"
#include "ui/ScreenContainer.h"
#include "files/Library_Module.h"
#include "banks/RenWin.h"
#include "banks/RenameTargets.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/A_____Aq.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "support/FakeSynth.h"
#include "support/ViewHooks.h"

namespace editing {

using namespace Public_Properties_Module;

// A 384-byte 7-bit image, different for every seed, named at the place its kind keeps
// the name (sound 365, drum map 369, multi 17; 1-based).
inline QByteArray image(int seed, const QByteArray& name, int nameAt1)
{
    QByteArray out(384, 0);
    unsigned x = unsigned(seed) * 2654435761u + 7u;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = char((x >> 16) & 0x7F);
    }
    out.replace(nameAt1 - 1, 16, name.leftJustified(16, ' ', true));
    return out;
}
inline mQ_SND sound(int seed, const QByteArray& name = "Test Sound", qint64 cat = 0)
{
    mQ_SND s;
    s.Data = image(seed, name, 365);
    s.Cat = cat;
    return s;
}
inline mQ_SND drum(int seed, const QByteArray& name = "Test Drums", qint64 cat = 0)
{
    mQ_SND s;
    s.Data = image(seed, name, 369);
    s.Type = 1;
    s.Cat = cat;
    return s;
}
inline mQ_MLT multi(int seed, const QByteArray& name = "Test Multi", qint64 cat = 0)
{
    mQ_MLT m;
    m.Data = image(seed, name, 17);
    // Instrument bank and program bytes in range, as the multi editor keeps them.
    for (int i = 0; i < 16; ++i) {
        m.Data[MultiRecord::bankByte(i)] = char(i % 4);
        m.Data[MultiRecord::programByte(i)] = char(i);
    }
    m.Cat = cat;
    return m;
}

// The synth's message for an image, built here independently of the editor.
inline QByteArray dump(int model, int id, int location, int program, const QByteArray& data)
{
    QByteArray m("\xF0\x3E", 2);
    m.append(char(model)).append(char(0)).append(char(id)).append(char(location)).append(char(program));
    return m.append(data).append(char(0)).append(char(0xF7));
}

inline bool isRequest(const QByteArray& m)
{
    return m.size() == 9 && quint8(m[4]) <= 0x04;
}

class EditingTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        qputenv("QFORGE_DATA_DIR", dir_.path().toUtf8());
        Win::destroyQMain();
        AppServices::reset();
        EditorActions::clear();
        SysexViews::Reset();
        RenameTargets::Reset();
        RenWinPlacement::SnapWindowFrame = {};
        Migration_Module::PopMeMenuHook = {};
        QMain::setComponentFactory(QMain::Screen::SoundBank, [](QWidget* canvas) {
            return new ScreenContainer({100, -150, 20, 10}, {995, 540}, QPoint(0, 75), canvas);
        });
        QMain::setComponentFactory(QMain::Screen::MultiBank, [](QWidget* canvas) {
            return new ScreenContainer({150, -200, 20, 10}, {440, 540}, std::nullopt, canvas);
        });
        useModel(ModelQ);
        Win::QMain(); // its opening steps talk to the synth; the tests start after them
        resetState();
        sent.clear();
        onlyListener(&SysexViews::Views::SetInstrumentRow, [this](int i, const QString& caption) {
            views << QStringLiteral("row %1 %2").arg(i).arg(caption);
        });
        onlyListener(&SysexViews::Views::SetMultiBarName, [this](const QByteArray& name) { views << "multi bar " + QString::fromLatin1(name); });
        onlyListener(&SysexViews::Views::SetGridName, [this](int kind, int row, int program, const QByteArray& name) {
            views << QStringLiteral("grid %1 %2 %3 ").arg(kind).arg(row).arg(program) + QString::fromLatin1(name);
        });
    }
    void TearDown() override
    {
        if (RenWin* d = Win::RenWinOpen())
            delete d;
        Win::destroyQMain();
        QMain::setComponentFactory(QMain::Screen::SoundBank, {});
        QMain::setComponentFactory(QMain::Screen::MultiBank, {});
        Q_Midi::SendTap = {};
        SysexViews::Reset();
        RenameTargets::Reset();
        Migration_Module::PopMeMenuHook = {};
        EditorActions::clear();
        AppServices::reset();
        resetState();
        EditorTest::TearDown();
    }

    void useModel(int model)
    {
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E", 2).append(char(model));
        Dev_Num = 0;
        synth = std::make_unique<FakeSynth>(model, 0);
        sent.clear();
        Q_Midi::SendTap = [this](const QByteArray& m) {
            sent << m;
            synth->receive(m);
        };
    }

    static void resetState()
    {
        QMODE = 0;
        CUR_INS = 0;
        Cur_SBn = Cur_SPr = Cur_MBn = Cur_MPr = 0;
        GONOT = false;
        Receive_ON = false;
        Cont_SoundBank_ON = Cont_MultiBank_ON = Cont_MultiEdit_ON = Cont_MultiInst_ON = Cont_InstE_ON = false;
        Q_Declar::DrumEdit_ON = false;
        Q_Declar::Rec_Multi_ON = false;
        Q_Declar::ClearRecords();
        for (auto& row : Par_SND)
            row.fill(0);
        Par_MLT.fill(0);
        Par_drm.fill(0);
        Library_Module::COPY_PATCH_COUNT = 0;
        Library_Module::COPY_MULTI_COUNT = 0;
        Snap_Count = 0;
        for (int i = 0; i < 4; ++i)
            BankSName[i] = QString(QLatin1Char("ABCX"[i]));
        BankSName[4] = QStringLiteral("D");
        BankSName[5] = QStringLiteral("E");
    }

    // Shows a bank browser the way the screen switch does: flag set, container restored.
    static void showSoundBank(bool shown = true)
    {
        Cont_SoundBank_ON = true;
        auto* w = qobject_cast<ScreenContainer*>(Win::QMain().SoundBank());
        shown ? w->RestoreME() : w->HideMe();
    }
    static void showMultiBank(bool shown = true)
    {
        Cont_MultiBank_ON = true;
        auto* w = qobject_cast<ScreenContainer*>(Win::QMain().MultiBank());
        shown ? w->RestoreME() : w->HideMe();
    }

    // The messages sent, less the dump requests a screen switch adds.
    QList<QByteArray> sentData() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : sent)
            if (!isRequest(m))
                out << m;
        return out;
    }

    // Puts an image into the editor's parameter rows, as loading it would.
    static void editSound(const QByteArray& img, int row)
    {
        for (int i = 0; i < 384; ++i)
            Par_SND[row][i] = quint8(img[i]);
    }
    static void editMulti(const QByteArray& img)
    {
        for (int i = 0; i < 384; ++i)
            Par_MLT[i] = quint8(img[i]);
    }
    static void editDrum(const QByteArray& img)
    {
        for (int i = 0; i < 384; ++i)
            Par_drm[i] = quint8(img[i]);
    }

    std::unique_ptr<FakeSynth> synth;
    QList<QByteArray> sent;
    QStringList views;
    QTemporaryDir dir_;
};

} // namespace editing
