#pragma once
// The sectioned container every data file of the editor uses: runs of sections, each a
// 20-byte opening marker, a body of fixed length made of 384-byte record images and a
// 20-byte closing marker ("<" + the opening marker without its ">"). Readers find a
// section by searching the whole text for the first occurrence of each marker.
#include <QByteArray>
#include <QString>
#include <optional>

#include "model/Records.h"

namespace Sections {

constexpr int MarkerSize = 20;
constexpr int ImageSize = 384;
constexpr int LibraryCategories = 32;
constexpr int LibraryCountDigits = 5;

enum class Store { SoundRow, DrumRow, MultiRow, Single };

struct SectionKind {
    QByteArray open;   // 20 bytes, ends with '>'
    QByteArray close;  // 20 bytes, starts with '<'
    qsizetype bodySize = 0;
    Store store = Store::SoundRow;
    int row = 0;       // store row for the bank kinds
    int records = 0;   // images in the body
};

// The kind for a key such as "SND2", "drm4", "MLT1", "SNDX", "DRMX" (case-insensitive);
// nothing for a key outside the table (a sound key with digit 4, a drum key with digit 0).
std::optional<SectionKind> kindFor(const QString& key);

// The bytes between the first opening marker and the first closing marker of the text,
// both searched from the text's first byte. Nothing when either marker is missing or the
// closing marker does not follow the opening marker.
std::optional<QByteArray> between(const QByteArray& text, const QByteArray& open, const QByteArray& close);

// The section: open + body + close.
QByteArray frame(const QByteArray& open, const QByteArray& body, const QByteArray& close);

// Library category markers, category 0-31.
QByteArray libraryOpen(int category);
QByteArray libraryClose(int category);

} // namespace Sections

namespace File_Module {

// The body of the section of `kind` in text, or "" when the kind is unknown, a marker is
// missing or the body is not exactly the kind's length.
QByteArray GetEditorData(const QByteArray& text, const QString& kind);

// The complete section of `kind` built from the stores, or "" for an unknown kind.
// "SNDX"/"DRMX" take the current program; its Type chooses the markers. An image that is
// not 384 bytes long is written as the default image of its kind, so one bad record
// never makes the whole section unreadable.
QByteArray SetEditorData(const QString& kind);

// The sections of the editor data file, in file order.
inline const char* const EditorDataKeys[] = {"SND0", "SND1", "SND2", "SND3", "DRM4", "DRM5", "MLT0", "MLT1"};

// The eight bank sections in file order, built from the stores.
QByteArray EditorDataText();

// The single-program section of a record: single sound markers for Type 0, single drum
// map markers otherwise.
QByteArray SingleSection(const mQ_SND& record);

} // namespace File_Module
