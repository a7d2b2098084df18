#pragma once
// Snapshots of the sound being edited, kept for the whole run in Snap_Col (slots
// 0 to Snap_Count - 1). The windows plug themselves in through the hooks below, so
// the store works (and tests) without them.
#include <QByteArray>
#include <functional>

#include "model/Listeners.h"

namespace QSnapShots {

// True while the main window shows the sound-bank browser. Unset: no browser shown.
inline std::function<bool()> SoundBankVisible;

// The 384-byte image of the sound being edited. Unset: packed from Par_SND of CUR_INS.
inline std::function<QByteArray()> CollectSound;

class SnapSignals : public Producer {
    Q_OBJECT
signals:
    // Raised while Win_Open_SN is 1 to add row `number` (showing `name`) to the snapshot
    // window's list.
    void AddListRow(int number, const QByteArray& name);
};
SnapSignals& Notifier();

// Stores the selected program of sound banks A-C when the bank browser is shown,
// otherwise the sound being edited. An image without a name (first and last name
// byte 0) is dropped; nothing is added once the store is full.
void AddSnapShot();

// Empties the store: slots 0 to Snap_Count - 1 and the count.
void ClearSnapShots();

// Par_SND of the current instrument as a sound image, one byte per parameter.
QByteArray PackEditedSound();

} // namespace QSnapShots
