#pragma once
// Shared set-up of the application tests: a private data folder, fresh globals, no main
// window, and helpers that answer the modal boxes a test provokes.
#include "support/EditorTest.h"
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/QMain.h"
#include "app/intr.h"
#include "files/FileHooks.h"
#include "keyboard/GrandPiano_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "setup/MidiSetup.h"
#include "sound/SNDdsp.h"
#include "sound/writesnd.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include <memory>

using namespace Public_Properties_Module;

// Answers the modal message boxes that come up while it lives: the n-th box with the n-th
// button given (the last one for every later box). `seen` collects their texts.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button, QStringList* seen = nullptr)
        : BoxAnswerer(QList<QMessageBox::StandardButton>{button}, seen)
    {
    }
    BoxAnswerer(QList<QMessageBox::StandardButton> buttons, QStringList* seen = nullptr)
        : buttons_(std::move(buttons)), seen_(seen)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    int answered() const { return answered_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (seen_)
            *seen_ << box->text();
        const auto button = buttons_.value(std::min<qsizetype>(answered_, buttons_.size() - 1));
        ++answered_;
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    }

    QTimer timer_;
    QList<QMessageBox::StandardButton> buttons_;
    QStringList* seen_;
    int answered_ = 0;
};

class AppTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        qputenv("QFORGE_DATA_DIR", dir_.path().toUtf8());
        AppServices::reset();
        EditorActions::clear();
        SP_LSB.fill(0);
    }
    void TearDown() override
    {
        EditorTest::TearDown();
        AppServices::reset();
        EditorActions::clear();
        QMain::appQuitting = false;
        MidiSetup::Reset();
        SysexViews::Reset();
        FileHooks::WriteSound = {};
        FileHooks::WriteDrum = {};
        FileHooks::LoadMultiArrangement = {};
        FileHooks::SaveMultiArrangement = {};
        writesnd::SoundBarName = {};
        SNDdsp::PlayNoteON = {};
        SNDdsp::ReleaseNotes = {};
        Midi_Module::SysexReceiver = nullptr;
        SP_LSB.fill(0);
    }
    // A new run: the editor's state as at program start (the address bytes too, which
    // the vocabulary build fills).
    static void resetGlobals()
    {
        EditorState::ResetAll();
        SP_LSB.fill(0);
    }
    QString dataPath(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir_;
};

// The application's subsystems wired over the loopback, a Q on the other end that answers.
class AppSynthTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Q_Synth = 15;
        QHEAD = QByteArray("\xF0\x3E\x0F", 3);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth.receive(m); });
        App_Module::wireSubsystems();
    }
    void TearDown() override
    {
        session.reset();
        AppTest::TearDown();
    }

    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
};
