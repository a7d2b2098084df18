#pragma once
// What an edit on the multi panel, the instrument strip, the zone windows or the mixer does,
// without widgets: every multi byte goes through Q_Multi (store, refresh the open views,
// send once), effect sends through the sound or drum-map routing.
#include <QString>
#include <QStringList>

#include "multi/MultiLayout.h"

namespace MultiEdits {

bool drumInstrument(int instrument); // its bank byte names a drum-map bank

// The status byte with one of its fields (0 receive, 1 transmit, 2 engine) replaced.
int statusWith(int instrument, int field, int value);
// The receive-flag byte of an instrument from its decoded bits.
int flagsOf(int instrument);

// A user's edit of the control described by row, for an instrument (the panel's common
// bytes ignore it), with the control's new value; member is the control's array index.
void apply(const MultiLayout::ControlRow& row, int instrument, int member, int value);

// An effect send of any instrument (parameter 129 or 145): the drum map being edited when
// the instrument plays one, else that instrument's sound, sent addressed to it. The
// current instrument stays; its views follow only when the instrument is the current one.
void EffectSend(int instrument, int parameter, int value);

// Value menus: the channel menu (18 items) and the numbered menus ("00  MAIN" ...).
QStringList channelMenu();
QStringList numberedMenu(int row, int last);
// The value a chosen item stands for: channel items by their last two characters ("NI"
// omni 1, "AL" global 0, else the number + 1); other items by their first two digits.
int menuValue(int row, const QString& item);
// Sends the chosen item of a value-text row's menu (34, 38, 100-102) for an instrument.
void applyMenu(int row, int instrument, const QString& item);

} // namespace MultiEdits
