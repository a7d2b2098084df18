// Arbitrary images and names through the record helpers: no crash, lengths kept,
// names written into an image are always 16 printable bytes.
#include <QString>
#include <cstdlib>

#include "model/Qnew_SortCol.h"
#include "model/Records.h"

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool printable(const QByteArray& bytes)
{
    for (char c : bytes)
        if (uchar(c) < 0x20 || uchar(c) > 0x7E)
            return false;
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes choose the name length (0–39), the insert position (0–599), the count
    // (0–39) and the drum flag; the remaining bytes are split into the name and the image. For
    // example, data[0] = 45 gives a name length of 5.
    const int nameLength = data[0] % 40;
    const int position = data[1] % 600;
    const int count = data[2] % 40;
    const bool drum = data[3] & 1;
    const QByteArray rest(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    const QByteArray name = rest.left(nameLength);
    const QByteArray image = rest.mid(nameLength);

    mQ_SND sound{image, 0, false, drum ? 1 : 0};
    sound.SetName(name);
    check(sound.Data.size() == image.size());
    // A name is written only into an image of exactly SoundImageSize; an image of any other length
    // must come back unchanged, with an empty name.
    if (image.size() == SoundImageSize)
        check(printable(sound.Name()) && sound.Name().size() == NameSize);
    else
        check(sound.Name().isEmpty() && sound.Data == image);

    mQ_Pat pattern{image, 0, false, 0};
    pattern.SetName(name);
    check(pattern.Data.size() == image.size());

    QByteArray s = image;
    Qinitial::MidB(s, position, count, name);
    // The result may grow by at most count bytes over the original image.
    check(s.size() <= image.size() + count);

    check(printable(toRecordText(QString::fromUtf8(rest))));

    QList<QByteArray> target;
    // The two-item input must leave exactly two entries in the target.
    Qnew::SortCol({image, name}, target, drum ? "S" : "M");
    check(target.size() == 2);
    return 0;
}
