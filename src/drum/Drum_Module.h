#pragma once
// The drum map being edited (Par_drm): its one road of change, its image and its views.
// Every change is stored (with the two corrections the synth needs), told to the views
// through DrumSignals, and, unless GONOT is set, the whole map is sent to the synth's
// drum-map edit buffer: once per change, or once for a command's many changes
// (Drum_Parameters). Nothing here builds a window.
#include <QByteArray>
#include <QObject>
#include <QList>
#include <QString>
#include <functional>

#include "model/RecordLayout.h"

namespace Drum_Module {

// Drum numbering of the shared sound editors.
constexpr int EffectOffset = 160; // sound effect parameter 128-159 -> 288-319
constexpr int ArpOffset = 8;      // sound arpeggiator 312-359 -> 320-367
constexpr int LastNumber = 400; // Par_drm's upper bound; 384-400 never reach the image

// The views of the drum map follow these; any number of windows connect while they exist.
class DrumSignals : public QObject {
    Q_OBJECT
signals:
    // A field (0-6) of a slot (0-31) was stored; fields 0 and 1 are read back as a pair.
    void slotChanged(int field, int slot, int value);
    // An effect value (288-319) was stored.
    void effectChanged(int number, int value);
    // An arpeggiator value (320-367, the sound's 312-359 plus ArpOffset) was stored.
    void arpChanged(int number, int value);
    // An effect type picked from a value menu in drum mode (the effects window's page).
    void effectPage(int number, int value);
    // The drum map window's grid: redraw text cell (row, column).
    void Drum_Grid_Setlabel(int row, int column, bool show);
};
DrumSignals& Notifier();

// True while the arpeggiator window shows the drum map: its section picker copies into the
// drum map.
inline bool ArpShowsDrumMap = false;

// The 384-byte image whose byte i is Par_drm[i].
QByteArray Collect_DRM();

// Store, show, and send the whole map unless GONOT is set. Numbers outside 0-400 are
// ignored. A slot's bank above 3 is stored as 3, an effect-2 type 10-31 as 32.
void Drum_Parameter(int p, int v);
// One value of a command that changes many.
struct Change {
    int number = 0;
    int value = 0;
    bool operator==(const Change&) const = default;
};
// Stores and shows every change as Drum_Parameter does, then sends the map once (unless
// GONOT is set or nothing was stored).
void Drum_Parameters(const QList<Change>& changes);
// Field f of slot s.
void SendDrmPar(int field, int slot, int value);
// Sends the map as it stands ("Send" button, a wheel that came to rest).
void SendMap();
// Effect page of the effects window after a type was picked in drum mode.
void Drum_FX(int p, int v);

// Texts of the grid's cells for a slot field (empty for values no table names).
QString SoundLabel(int slot);   // "A001"
QByteArray SoundName(int slot); // the stored name of the slot's sound
QString OutputText(int v);
QString KeyText(int v);
QString TransposeText(int v);

// Connects the SysEx layer's drum-map loader and the value menu's drum hooks.
void Install();

} // namespace Drum_Module
