#pragma once
// The bank names as text: the listings of the Patch View and the two patch-name files
// that workstations read (a Cubase patch-name script and a Cakewalk instrument
// definition). Everything here reads the bank stores and SYNTH_TYPE and returns bytes;
// the window only shows and writes them. Lines end in byte 13 (NL), the last one too.
#include <QByteArray>
#include <QString>
#include <array>

namespace PatchExports {

enum class BankStore { Sound, Multi, Pattern };

// One bank button of the Patch View: it builds the button and drives its listing.
struct BankButton {
    const char* caption;
    BankStore store;
    int row;        // row of the store
    int count;      // entries listed
    bool lettered;  // sound and drum-map lines: bank letter, numbered from 001
    bool onMicroQ;  // offered when the model is the microQ
};

// The ten bank buttons, in the order the window shows them.
const std::array<BankButton, 10>& bankButtons();

// The listing of one bank: caption, an empty line, one line per entry.
QByteArray listing(const BankButton& bank);

// "Patch View - " and the caption.
QString listingTitle(const BankButton& bank);

// The whole Cubase patch-name script for sound banks A-C and multi bank A.
QByteArray cubaseScript();

// One 105-line block of the script: title line, four groups of 25 programs.
QByteArray cubaseBankBlock(const QByteArray& title, const QByteArray& prefix, int firstBank,
                           int secondBank, const std::array<QByteArray, 100>& entries);

// The whole Cakewalk instrument definition (429 lines) for the same banks.
QByteArray cakewalkDefinition();

// What the text area shows of an exported text: at most 32000 bytes, then a cut line.
QByteArray shownText(const QByteArray& text);

// The default path of the Cubase script, relative to the data folder.
QString defaultCubasePath();

// A stored path shorter than this many bytes is no path: the user is asked for one.
constexpr int MinPathBytes = 10;
bool pathUsable(const QString& path);

// A relative path lies in the data folder; an absolute one is kept.
QString resolvedPath(const QString& path);

struct WriteResult {
    bool ok = false;
    QString fullPath;
    QString error;
};

// Writes text to the resolved path in one piece, replacing the file only when every
// byte was written.
WriteResult write(const QString& path, const QByteArray& text);

// Messages for the window.
QString cubaseCreatedMessage(const QString& fullPath);
QString invalidPathMessage(bool cubase);
QString writeFailedMessage(const WriteResult& result);

} // namespace PatchExports
