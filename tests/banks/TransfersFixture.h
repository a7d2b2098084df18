#pragma once
// Bank transfers end to end: the main window with its browsers, the simulated synth on
// the loopback, the transfer windows opened through the editor's actions and driven by
// their buttons.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "BanksFixture.h"
#include "app/Menu_Module.h"
#include "banks/M_Rec.h"
#include "banks/M_Trn.h"
#include "banks/ReCMulti.h"
#include "banks/TransferDialogs.h"
#include "midi/ArrangementChain.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/ReceiveChain.h"
#include "midi/TransmitChain.h"
#include "midi/Transfers.h"
#include "midi/port/MidiSession.h"
#include "support/TestImages.h"
#include "support/WaitFor.h"

namespace bankstest {

inline QByteArray request(int model, int kind, int location, int program)
{
    QByteArray m = QByteArray::fromHex("F03E");
    m.append(char(model)).append(char(0)).append(char(kind)).append(char(location)).append(char(program));
    return m.append(char(0)).append(char(0xF7));
}

class TransfersTest : public BanksTest {
protected:
    void TearDown() override
    {
        TransferDialogs::Reset();
        Q_Midi::SendTap = {};
        TransmitChain::AllDataPauseMs = 5000;
        Transfers::TimeoutMs = 3000;
        TimeIntS = TimeIntM = TimeIntTS = TimeIntTM = 0;
        Receive_TYPE = 0;
        Receive_ON = false;
        Q_Declar::Rec_Multi_ON = false;
        BanksTest::TearDown();
    }

    void SetUp() override
    {
        BanksTest::SetUp();
        const char* letters[] = {"A", "B", "C", "X", "D", "E"};
        for (int i = 0; i < 6; ++i)
            BankSName[i] = QString::fromLatin1(letters[i]);
    }

    // Stores filled with images unlike the synth's, named as the fixture names them.
    void fillPatterned()
    {
        const bool micro = Q_Synth == ModelMicroQ;
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                mQ_SND& r = Q_SND[size_t(b)][size_t(p)];
                r.Data = patternedImage(unsigned(7000 + b * 100 + p), micro && b < DrumRowFirst);
                r.SetName(soundName(b, p));
            }
        for (int b = 0; b < MultiRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                mQ_MLT& r = Q_MLT[size_t(b)][size_t(p)];
                r.Data = patternedImage(unsigned(8000 + b * 100 + p));
                r.SetName(multiName(b, p));
            }
    }

    static void pause(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    M_Rec& openReceive(int action)
    {
        window();
        Menu_Module::EditorAction(action);
        M_Rec* d = Win::M_RecOpen();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    M_Trn& openTransmit(int action)
    {
        window();
        Menu_Module::EditorAction(action);
        M_Trn* d = Win::M_TrnOpen();
        EXPECT_NE(d, nullptr);
        // Its activation replaces a setting of 0 by 30: let it happen before a test
        // moves the slider.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d, 1000));
        QCoreApplication::processEvents();
        return *d;
    }

    // The messages the synth received, less the identity and mode traffic of start-up.
    QList<QByteArray> synthLog() const { return synth->log(); }
};

} // namespace bankstest
