#pragma once
// Offline bank files: sixteen banks of sounds ("PHANS") or multis ("PHANM"), each bank a
// section "<open>NN", a three-digit count, that many 384-byte images, "<close>NN".
// Reading and writing are pure functions of the text and the offline stores; the two
// dialog commands wrap them.
#include <QByteArray>
#include <QString>

namespace File_Module {

// The section markers of a kind ("PHANS" sounds, "PHANM" multis); false for another kind.
struct PhantomMarkers {
    QByteArray open;  // followed by the two-digit bank number
    QByteArray close; // followed by the two-digit bank number
    bool multis = false;
};
bool PhantomMarkersOf(const QString& kind, PhantomMarkers& out);

// The whole file for the kind: one section per bank that holds at least one record
// with a full image. An empty slot before the bank's last full one is written as 384
// zero bytes, which reads back as an empty slot. "" for an unknown kind.
QByteArray SetPhantomData(const QString& kind);

// Loads bank `bank` (0-15) of the kind from the text: its closing marker is searched
// after its own opening marker; the images taken are min(count, 100, payload / 384)
// (the count is ignored when it is not a number). Slots past them become empty, slot 100
// and above is left alone. False, with the bank unchanged, when the section is missing.
bool GetPhantomData(const QByteArray& text, const QString& kind, int bank);

// Open dialog (a sound or multi library file), then every bank the file holds. False
// when cancelled, or when the file holds no bank (the user is told).
bool Load_Phantom_As(const QString& kind);

// Save dialog, then the file written atomically; a failed write is reported. False when
// cancelled or failed; the path is in FILEMANFileName.
bool Save_Phantom_As(const QString& kind);

} // namespace File_Module
