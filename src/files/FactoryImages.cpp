#include "files/FactoryImages.h"

#include "model/Qinitial.h"

namespace FactoryImages {
namespace {
// Drum map image layout (0-based bytes).
constexpr int Slots = 32;
constexpr int SlotFields = 9;
constexpr int EffectsAt = 288;     // = sound parameter 128 + 160
constexpr int EffectsSize = 32;
constexpr int SoundEffectsAt = 128;
constexpr int ArpAt = 320;         // = sound parameter 312 + 8
constexpr int ArpSize = 48;
constexpr int SoundArpAt = 312;
constexpr int NameAt = 368;

// Slot fields.
constexpr int Bank = 0, Program = 1, Output = 2, Pan = 3, Key = 4, Transpose = 5, Volume = 6;
constexpr int FirstKey = 36; // C1: slot 0 on the usual bass-drum key
}

QByteArray sound() { return Qinitial::Initial_SND(); }
QByteArray multi() { return Qinitial::Initial_Mlt(); }

QByteArray drumMap()
{
    // Slot s plays program s of bank A on key C1 + s, centred, untransposed, on the main
    // output; effects and arpeggiator are those of the default sound.
    QByteArray image(384, '\0');
    for (int s = 0; s < Slots; ++s) {
        char* slot = image.data() + SlotFields * s;
        slot[Bank] = 0;
        slot[Program] = char(s);
        slot[Output] = 0;
        slot[Pan] = 64;
        slot[Key] = char(FirstKey + s);
        slot[Transpose] = 64;
        slot[Volume] = 100;
    }
    const QByteArray snd = sound();
    if (snd.size() == 384) {
        image.replace(EffectsAt, EffectsSize, snd.mid(SoundEffectsAt, EffectsSize));
        image.replace(ArpAt, ArpSize, snd.mid(SoundArpAt, ArpSize));
    }
    image.replace(NameAt, 16, QByteArray("Init Drum Map   "));
    return image;
}

} // namespace FactoryImages
