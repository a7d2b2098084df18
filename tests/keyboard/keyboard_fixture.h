#pragma once
// The application over the loopback with computer-keyboard playing on (channel 1, base
// note 48, velocity 100) and the main window made; notesReceived() tells the channel
// messages the synth got since the last look.
#include <QMouseEvent>

#include "app/AppFixture.h"
#include "keyboard/KeyboardWindows.h"
#include "model/QLoadStr.h"
#include "ui/Migration_Module.h"

class KeyboardWindowsTest : public AppSynthTest {
protected:
    void SetUp() override
    {
        AppSynthTest::SetUp();
        QLoadStr::LoadStrings();
        PF_CKEY = 1;
        PF_NEWPIANO = 1;
        MidiVolume = 100;
        octave = 48;
        Win::QMain();
        session->settle();
        synth.clearLog();
    }
    void TearDown() override
    {
        StatWin::Clock = {};
        Migration_Module::PopMeMenuHook = {};
        AppSynthTest::TearDown();
    }
    // The channel messages the synth received since the last call, as hex.
    QStringList notesReceived()
    {
        session->settle();
        QStringList out;
        for (const QByteArray& m : synth.log())
            if (!m.startsWith('\xF0'))
                out << QString::fromLatin1(m.toHex(' ')).toUpper();
        synth.clearLog();
        return out;
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void flushClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
