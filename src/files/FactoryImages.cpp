#include "files/FactoryImages.h"

#include "model/Qinitial.h"
#include "model/RecordLayout.h"

namespace FactoryImages {
namespace {
constexpr int SoundEffectsAt = 128;
constexpr int SoundArpAt = 312;
constexpr int FirstKey = 36; // C1: slot 0 on the usual bass-drum key
}

QByteArray sound() { return Qinitial::Initial_SND(); }
QByteArray multi() { return Qinitial::Initial_Mlt(); }

QByteArray drumMap()
{
    // Slot s plays program s of bank A on key C1 + s, centred, untransposed, on the main
    // output; effects and arpeggiator are those of the default sound.
    QByteArray image(384, '\0');
    for (int s = 0; s < DrumRecord::Slots; ++s) {
        char* slot = image.data() + DrumRecord::slotByte(s, 0);
        slot[DrumRecord::Bank] = 0;
        slot[DrumRecord::Program] = char(s);
        slot[DrumRecord::Output] = 0;
        slot[DrumRecord::Pan] = 64;
        slot[DrumRecord::Key] = char(FirstKey + s);
        slot[DrumRecord::Transpose] = 64;
        slot[DrumRecord::Volume] = 100;
    }
    const QByteArray snd = sound();
    if (snd.size() == 384) {
        image.replace(DrumRecord::EffectsIndex, DrumRecord::EffectsSize, snd.mid(SoundEffectsAt, DrumRecord::EffectsSize));
        image.replace(DrumRecord::ArpIndex, DrumRecord::ArpSize, snd.mid(SoundArpAt, DrumRecord::ArpSize));
    }
    image.replace(DrumRecord::NameIndex, NameSize, QByteArray("Init Drum Map   "));
    return image;
}

} // namespace FactoryImages
