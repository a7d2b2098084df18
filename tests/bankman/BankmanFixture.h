#pragma once
// The librarian on the loopback with the simulated synth: named bank programs (category =
// program mod 32), a small library, the question answered from a list and recorded, and
// the user's messages recorded.
#include <QTest>
#include <memory>

#include "app/AppFixture.h"
#include "banks/Librarian.h"
#include "banks/RenameTargets.h"
#include "files/UserMessage.h"
#include "model/A_____Aq.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "support/Screenshots.h"

namespace bankmantest {

namespace LM = Library_Module;

inline QByteArray soundName(int bank, int program) { return QStringLiteral("Snd %1 %2").arg(bank).arg(program).toLatin1(); }
inline QByteArray libName(int cat, int pos) { return QStringLiteral("Lib %1 %2").arg(cat).arg(pos).toLatin1(); }

inline mQ_SND sound(const QByteArray& name, int cat = 0, int type = 0)
{
    mQ_SND r;
    r.Data = QByteArray(384, '\0');
    for (int i = 0; i < 300; ++i)
        r.Data[i] = char((i * 7 + name.size() + cat) & 0x7F);
    r.SetName(name);
    r.Cat = cat;
    r.Type = type;
    return r;
}

class LibrarianTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start(FakeSynth::ModelQ);
    }
    void TearDown() override
    {
        session.reset();
        LM::ResetLibrarian();
        LM::MesQAsker = {};
        QObject::disconnect(&LM::Notifier(), &LM::LibrarySignals::OnCountsChanged, nullptr, nullptr);
        QObject::disconnect(&LM::Notifier(), &LM::LibrarySignals::OnDisplayCat, nullptr, nullptr);
        LM::COPY_PATCH_COUNT = 0;
        LM::LIB_SIZE.fill(0);
        LM::CUR_CAT = 0;
        LM::CAT_LABEL.fill(QString());
        RenameTargets::Reset();
        UserMessage::setTellHook({});
        A_____Aq::drag_Prg = mQ_SND{};
        AppTest::TearDown();
    }

    void start(int model)
    {
        session.reset();
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E").append(char(model));
        QMODE = 0;
        Dev_Num = 0;
        Cur_SBn = Cur_SPr = 0;
        CUR_INS = 0;
        LM::ResetLibrarian();
        LM::COPY_PATCH_COUNT = 0;
        LM::CUR_CAT = 0;
        LM::InitCat();
        fillStores();
        synth = std::make_unique<FakeSynth>(model);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        told.clear();
        asked.clear();
        answers.clear();
        UserMessage::setTellHook([this](const QString& text) { told << text; });
        LM::MesQAsker = [this](const QString& text) {
            asked << text;
            return answers.isEmpty() ? int(LM::Cancel) : answers.takeFirst();
        };
    }

    // Bank programs named "Snd b p" with category p mod 32; categories 2 and 3 of the
    // library hold five sounds each.
    static void fillStores()
    {
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p)
                Q_SND[size_t(b)][size_t(p)] = sound(soundName(b, p), p % 32, b >= DrumRowFirst ? 1 : 0);
        LM::LIB_SIZE.fill(0);
        for (int c : {2, 3}) {
            for (int i = 0; i < 5; ++i)
                LM::LIB_PATCH[c][i] = sound(libName(c, i), c);
            LM::LIB_SIZE[c] = 5;
        }
    }

    // Names of a category's sounds, in order.
    static QList<QByteArray> names(int cat)
    {
        QList<QByteArray> out;
        for (int i = 0; i < LM::LIB_SIZE[cat]; ++i)
            out << LM::LIB_PATCH[cat][i].Name().trimmed();
        return out;
    }

    // What the synth received since the last call.
    QList<QByteArray> received()
    {
        EXPECT_TRUE(session->settle());
        QList<QByteArray> out = synth->log();
        synth->clearLog();
        return out;
    }

    // The memory write of a sound image to bank/program, as the synth must see it.
    QByteArray write(int bank, int prog, const QByteArray& image) const
    {
        const QByteArray native = synth->toNative(image);
        return QByteArray::fromHex("F03E") + char(Q_Synth) + char(Dev_Num) + char(0x10) + char(bank) + char(prog) + native
            + QByteArray::fromHex("00F7");
    }

    std::unique_ptr<FakeSynth> synth;
    std::unique_ptr<LoopbackSession> session;
    QStringList told;
    QStringList asked;
    QList<int> answers;
};

} // namespace bankmantest
