#pragma once
// The main window with its screens and bars over the loopback MIDI layer, the simulated
// synth on the other end. The bank browsers are stand-ins with their working geometry, so
// the screens are tested without the browsers' own code.
#include "support/Screenshots.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/Menu_Module.h"
#include "app/QMain.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiInstCon.h"
#include "sound/SndEdit.h"
#include "files/FileHooks.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Qinitial.h"
#include "setup/MidiSetup.h"
#include "support/SynthWindowTest.h"

namespace screenstest {

using namespace Public_Properties_Module;

inline void saveShot(QWidget* w, const QString& name)
{
    if (w)
        screenshot(*w, name);
}

class ScreensTest : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        synthAnswers = true;
        told.clear();
        dialogs.clear();
        dialogAnswer.clear();
        openSession();
        // Only what a test registers answers for the windows of later subsystems.
        EditorActions::clear();
        QMain::setComponentFactory(QMain::Screen::SoundBank, [](QWidget* c) {
            return new ScreenContainer({100, -150, 20, 10}, {995, 540}, QPoint(0, 75), c);
        });
        QMain::setComponentFactory(QMain::Screen::MultiBank, [](QWidget* c) {
            return new ScreenContainer({150, -200, 20, 10}, {440, 540}, std::nullopt, c);
        });
        UserMessage::setTellHook([this](const QString& t) { told << t; });
        ZAV_FileM_Module::setDialogHook([this](const ZAV_FileM_Module::DialogRequest& r) -> std::optional<QString> {
            dialogs << r.title;
            if (dialogAnswer.isEmpty())
                return std::nullopt;
            return dialogAnswer;
        });
        // The window opens on no screen; tests choose the mode themselves.
        showMain();
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &Win::QMain())
                top->hide();
        SynthWindowTest::TearDown();
        FileHooks::LoadMultiArrangement = {};
        FileHooks::SaveMultiArrangement = {};
        UserMessage::setTellHook({});
        ZAV_FileM_Module::setDialogHook({});
        QMain::setComponentFactory(QMain::Screen::SoundBank, {});
        QMain::setComponentFactory(QMain::Screen::MultiBank, {});
    }

    QMain& main() { return Win::QMain(); }
    mQSoundBarCon* soundBar() { return qobject_cast<mQSoundBarCon*>(main().mQSoundBar()); }
    mQMultiBarCon* multiBar() { return qobject_cast<mQMultiBarCon*>(main().mQMultiBar()); }
    MultiEditCon* multiEdit() { return qobject_cast<MultiEditCon*>(main().MultiEdit()); }
    SndEdit* soundMap() { return qobject_cast<SndEdit*>(main().InstE()); }

    // synthAnswers is on here: off, the synth takes messages but answers nothing, so a
    // test sees only what the editor sent of its own accord.
    QStringList told;
    QStringList dialogs;
    QString dialogAnswer;
};

} // namespace screenstest
