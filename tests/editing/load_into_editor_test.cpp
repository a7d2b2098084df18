// Loading a stored sound, drum map or multi into the editor.
#include "EditingFixture.h"

#include "app/Menu_Module.h"
#include "files/FactoryImages.h"
#include "model/Qinitial.h"

namespace editing {
namespace {

using Q_Declar::eQ_DRM;
using Q_Declar::eQ_MLT;
using Q_Declar::eQ_SND;

// The editor's parameter row for one instrument as a byte image, for comparison with the loaded
// record.
QByteArray row(int instrument)
{
    QByteArray out(384, 0);
    for (int i = 0; i < 384; ++i)
        out[i] = char(Par_SND[instrument][i]);
    return out;
}

class LoadIntoEditor : public EditingTest {};

struct SoundCase {
    const char* what;
    int model;
    int mode;
    int instrument;
    bool send;
};

TEST_F(LoadIntoEditor, SoundGoesThroughTheDumpParserAndOptionallyToTheSynth)
{
    const SoundCase cases[] = {
        {"Q, sound mode, kept local", ModelQ, 0, 0, false},
        {"Q, sound mode, sent", ModelQ, 0, 0, true},
        {"Q, multi mode, instrument 5, sent", ModelQ, 1, 5, true},
        {"microQ, sound mode, sent", ModelMicroQ, 0, 0, true},
        {"microQ, multi mode, instrument 9, kept local", ModelMicroQ, 1, 9, false},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the state and installs a new fake synth of the case's model, so
        // messages and buffers do not carry over.
        resetState();
        useModel(c.model);
        QMODE = c.mode;
        CUR_INS = c.instrument;
        // Bank byte 1 marks a sound bank; the drum-map cases use banks 4 and 5 instead.
        Par_MLT[MultiRecord::bankByte(c.instrument)] = 1; // the instrument plays a sound
        views.clear();
        const mQ_SND rec = sound(40 + c.instrument, "Loaded");
        // The seeded image must have a nonzero byte 245, or the microQ's zeroing of it would go
        // unseen.
        ASSERT_NE(rec.Data[245], 0); // so the microQ's missing byte shows

        Menu_Module::Edit_Sound_Buffer(rec, c.send);

        // The buffer of the addressed instrument holds the image in the Q layout; on the
        // microQ the byte it has no room for comes back as 0.
        const int target = c.mode == 0 ? 0 : c.instrument;
        QByteArray expected = rec.Data;
        if (c.model == ModelMicroQ)
            expected[245] = 0;
        EXPECT_EQ(eQ_SND[target].Data, expected);
        EXPECT_EQ(row(c.instrument), expected); // loaded into the editor
        if (c.mode == 1) {
            // Bank byte 1 shows as B and the program byte, left at 0 by resetState, as 001.
            EXPECT_TRUE(views.contains(QStringLiteral("row %1 B001  Loaded          ").arg(c.instrument)))
                << views.join('|').toStdString();
        }

        // Kept local, the screen switch asks (in sound mode) for the sound edit buffer;
        // sent, it asks for nothing, since the synth's answer would replace the program.
        if (c.mode == 0 && !c.send) {
            ASSERT_FALSE(sent.isEmpty());
            // The sound edit buffer request: nine bytes, id 00, location 0x20, program 00.
            EXPECT_EQ(sent.first(), QByteArray::fromHex("f03e") + char(c.model) + QByteArray::fromHex("0000200000f7"));
        }
        if (c.send) {
            for (const QByteArray& m : sent)
                EXPECT_FALSE(isRequest(m)) << m.toHex(' ').toStdString();
        }
        // Every request has to come before the first data message, so the synth's answer cannot
        // overwrite the loaded program.
        for (qsizetype i = 1; i < sent.size(); ++i)
            EXPECT_FALSE(isRequest(sent[i]) && !isRequest(sent[i - 1])) << "request after the program";
        if (!c.send) {
            EXPECT_TRUE(sentData().isEmpty());
            continue;
        }
        // The microQ payload drops byte 245 and ends with a zero pad, keeping 384 bytes: 245 + 138
        // + 1.
        const QByteArray payload = c.model == ModelMicroQ ? rec.Data.left(245) + rec.Data.mid(246) + '\0' : rec.Data;
        // Sound mode writes location 0x20, program 0; multi mode writes 0x30 with the instrument
        // number as the program byte.
        const QByteArray message = c.mode == 0 ? dump(c.model, 0x10, 0x20, 0, payload)
                                               : dump(c.model, 0x10, 0x30, c.instrument, payload);
        EXPECT_EQ(sentData(), QList<QByteArray>{message});
        // The fake synth stores the image back in the Q layout, so on the microQ byte 245 comes
        // back as 0.
        EXPECT_EQ(c.mode == 0 ? synth->soundEditQLayout(0) : synth->soundEditQLayout(c.instrument), expected);
    }
}

TEST_F(LoadIntoEditor, DrumMapIsNeverPackedNorAddressedToAnInstrument)
{
    for (int mode : {0, 1}) {
        for (bool send : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " send " << send);
            resetState();
            useModel(ModelMicroQ);
            QMODE = mode;
            CUR_INS = 3;
            // A drum-map bank, so the record goes to the drum map editor whatever the mode.
            Cur_SBn = 4;
            const mQ_SND rec = drum(7, "Kit");
            // Instrument 3's sound buffer before the load, which a drum map must not touch even in
            // multi mode.
            const QByteArray before = eQ_SND[3].Data;

            Menu_Module::Edit_Sound_Buffer(rec, send);

            EXPECT_EQ(eQ_DRM.Data, rec.Data);
            EXPECT_EQ(eQ_DRM.Type, 1);
            EXPECT_EQ(eQ_DRM.Name(), QByteArray("Kit             "));
            for (int i = 0; i < 384; ++i)
                ASSERT_EQ(Par_drm[i], quint8(rec.Data[i])) << i;
            EXPECT_EQ(eQ_SND[3].Data, before);
            if (send) {
                // Even on the microQ the drum map goes out unpacked, to location 0x20 program 0
                // and never to an instrument.
                EXPECT_EQ(sentData(), QList<QByteArray>{dump(ModelMicroQ, 0x12, 0x20, 0, rec.Data)});
                EXPECT_EQ(synth->drumEdit(), rec.Data);
            } else {
                EXPECT_TRUE(sentData().isEmpty());
            }
        }
    }
}

TEST_F(LoadIntoEditor, RecordOfAnotherTypeOnlySwitchesTheScreen)
{
    mQ_SND odd = sound(3);
    // Type 2 is neither a sound (0) nor a drum map (1), so nothing is loaded or sent.
    odd.Type = 2;
    Menu_Module::Edit_Sound_Buffer(odd, true);
    EXPECT_TRUE(sentData().isEmpty());
    EXPECT_TRUE(eQ_SND[0].Data.isEmpty());
    EXPECT_TRUE(eQ_DRM.Data.isEmpty());
}

TEST_F(LoadIntoEditor, DamagedImageIsReplacedByTheDefaultOfItsKind)
{
    mQ_SND shortSound = sound(1);
    // Ten bytes short of 384, so the sound is replaced by the default sound, which is still sent.
    shortSound.Data.chop(10);
    Menu_Module::Edit_Sound_Buffer(shortSound, true);
    EXPECT_EQ(eQ_SND[0].Data, Qinitial::Initial_SND());
    EXPECT_EQ(sentData(), QList<QByteArray>{dump(ModelQ, 0x10, 0x20, 0, Qinitial::Initial_SND())});

    sent.clear();
    mQ_SND longDrum = drum(2);
    // Two bytes too long, so the drum map becomes the factory default; send is false, so nothing
    // goes out.
    longDrum.Data.append("xx");
    Menu_Module::Edit_Sound_Buffer(longDrum, false);
    EXPECT_EQ(eQ_DRM.Data, FactoryImages::drumMap());
    EXPECT_TRUE(sentData().isEmpty());

    // A default-constructed record has no image, and the default multi takes its place.
    mQ_MLT emptyMulti;
    Menu_Module::Edit_Multi_Buffer(emptyMulti, true);
    EXPECT_EQ(eQ_MLT.Data, Qinitial::Initial_Mlt());
    EXPECT_EQ(sentData(), QList<QByteArray>{dump(ModelQ, 0x11, 0x20, 0, Qinitial::Initial_Mlt())});
}

TEST_F(LoadIntoEditor, LoadingAnEditBufferIntoItselfKeepsItsImage)
{
    eQ_SND[0] = sound(11, "Self");
    const QByteArray img = eQ_SND[0].Data;
    // The argument is the very buffer being written, so the load must not clear or overwrite it
    // before reading.
    Menu_Module::Edit_Sound_Buffer(eQ_SND[0], true);
    EXPECT_EQ(eQ_SND[0].Data, img);
    EXPECT_EQ(sentData(), QList<QByteArray>{dump(ModelQ, 0x10, 0x20, 0, img)});
}

TEST_F(LoadIntoEditor, MultiIsParsedFirstThenSentAndTheScreenStays)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        resetState();
        useModel(ModelQ);
        QMODE = mode;
        views.clear();
        const mQ_MLT rec = multi(20 + mode, "Stage");
        QByteArray bufferWhenSent;
        // The tap also records the multi buffer at the moment of sending, to show the parse is
        // done before the dump goes out.
        Q_Midi::SendTap = [&](const QByteArray& m) {
            sent << m;
            bufferWhenSent = eQ_MLT.Data;
            synth->receive(m);
        };

        Menu_Module::Edit_Multi_Buffer(rec, true);

        EXPECT_EQ(eQ_MLT.Data, rec.Data);
        for (int i = 0; i < 384; ++i)
            ASSERT_EQ(Par_MLT[i], quint8(rec.Data[i])) << i;
        EXPECT_TRUE(views.contains(QStringLiteral("multi bar Stage           "))) << views.join('|').toStdString();
        // No screen switch, so no request either: the dump is the only message.
        EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x11, 0x20, 0, rec.Data)});
        EXPECT_EQ(bufferWhenSent, rec.Data);
        EXPECT_EQ(synth->multiEdit(), rec.Data);
        // GONOT stays false as resetState left it, since loading a multi switches no screen.
        EXPECT_FALSE(GONOT);
    }
    sent.clear();
    // Kept local, a multi load sends nothing, not even a request.
    Menu_Module::Edit_Multi_Buffer(multi(30), false);
    EXPECT_TRUE(sent.isEmpty());
}

} // namespace
} // namespace editing
