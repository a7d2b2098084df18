/*
 * Snapshots are taken from the shown bank program, the CollectSound hook or Par_SND. Images whose
 * first and last name bytes are 0 are dropped; any other image goes in at Snap_Count, and the
 * snapshot window is told when it is open. ClearSnapShots empties the used slots.
 */
#include "model/QSnapShots.h"

#include <algorithm>

#include "model/Public_Properties_Module.h"
#include "model/Records.h"

using namespace Public_Properties_Module;

namespace QSnapShots {

SnapSignals& Notifier()
{
    static SnapSignals s;
    return s;
}

QByteArray PackEditedSound()
{
    // The image starts zero-filled, so an out-of-range CUR_INS still gives a full-size image.
    QByteArray image(SoundImageSize, '\0');
    if (CUR_INS < 0 || CUR_INS >= Instruments)
        return image;
    for (int i = 0; i < SoundImageSize; ++i)
        image[i] = char(Par_SND[CUR_INS][i]);
    return image;
}

namespace {
QByteArray chooseImage()
{
    const bool bankShown = SoundBankVisible && SoundBankVisible();
    // Only rows 0-2 (banks A-C) come from the store; other rows fall back to the edited sound.
    if (bankShown && Cur_SBn < 3) {
        // A bank position outside the store gives an empty image, which is dropped.
        if (Cur_SBn < 0 || Cur_SPr < 0 || Cur_SPr >= Programs)
            return {};
        return Q_SND[Cur_SBn][Cur_SPr].Data;
    }
    return CollectSound ? CollectSound() : PackEditedSound();
}
}

void AddSnapShot()
{
    // Snap_Col has SnapshotBound + 1 slots, so index SnapshotBound takes one last snapshot; after
    // it the count passes the bound and later calls return here.
    if (Snap_Count < 0 || Snap_Count > SnapshotBound)
        return;

    mQ_SND snap;
    snap.Data = chooseImage();
    const QByteArray name = snap.Name();
    // An empty slot or a blank edit state reads as zero name bytes.
    if (name.isEmpty() || (name.front() == 0 && name.back() == 0)) {
        Snap_Col[Snap_Count] = mQ_SND();
        return;
    }

    Snap_Col[Snap_Count] = snap;
    if (Win_Open_SN == 1)
        emit Notifier().AddListRow(Snap_Count, name);
    ++Snap_Count;
}

void ClearSnapShots()
{
    const int used = std::min(Snap_Count, SnapshotBound + 1);
    for (int i = 0; i < used; ++i)
        Snap_Col[i] = mQ_SND();
    Snap_Count = 0;
}

} // namespace QSnapShots
