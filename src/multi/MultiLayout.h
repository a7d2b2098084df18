#pragma once
// The controls of the multi panel, the instrument strip, the zone windows and the mixer as
// data: one row per control, in creation order (which is also the tab order). One routine
// (MultiControls::build) makes the widgets from these rows; the handlers read what a
// control edits from its row.
#include <QString>
#include <vector>

namespace MultiLayout {

// What kind of widget a row makes.
enum class Kind {
    Parameter, // ParameterM; Look picks the look
    Row,       // SimpleLabel instrument row of the panel
    Text,      // plain text label (strip's instrument number, mixer's name labels)
    Button,    // drawn push button
    PushButton,
    KeyZones,
    VelZones,
};

// What an edit of the control does.
enum class Edit {
    None,
    Common,    // multi byte 0-4 (panel volume and controllers)
    Byte,      // an instrument byte, stepped value (channel, output)
    TimedByte, // an instrument byte that changes continuously: the whole multi follows later
    Status,    // one field of the status byte 39 (Row 100 receive, 101 transmit, 102 engine)
    Flag,      // one bit of the receive flags 48 (the member's index)
    Effect,    // effect send: sound parameter `parameter`, drum-map parameter + 160
};

struct ControlRow {
    Kind kind = Kind::Parameter;
    QString name;   // array or control name
    int index = -1; // member index; -1 for single controls
    int left = 0, top = 0, width = 0, height = 0;
    QString caption;
    int min = 0, max = 0;
    int look = 0;      // CntType of a ParameterM
    int field = 0;     // ValueLabWidth; a button's caption x
    QString initial;   // value text shown before the first value
    int row = 0;       // value-text row (ValueLabIndex) once opened
    int parameter = 0; // multi parameter (32 + field offset, or 0-4), or sound parameter
    Edit edit = Edit::None;
    bool menu = false; // ShowMenu is bound
    int param = 0;     // stored with the control, read by nothing
    // Text labels and rows: font size in pixels, text colour (RRGGBB), bold.
    int fontSize = 0;
    unsigned color = 0;
    bool bold = false;
};

// Multi edit panel: ParM 0-4, Inst 0-15, the three buttons (24 rows).
std::vector<ControlRow> panel();
// Instrument strip: 19 controls (the timer is not a widget).
std::vector<ControlRow> strip();
// Zone windows: the editor and the OK button.
std::vector<ControlRow> keyZones();
std::vector<ControlRow> velZones();
// Mixer: 160 controls in creation order.
std::vector<ControlRow> mixer();

// Left edge of a mixer strip's controls (strip 5's detune and pattern stand at 260).
int mixerLeft(int strip);
// The mixer window's width: its last strip's name label ends inside it, so that every
// strip's name has the whole width of its label.
int mixerWidth();

// Position of the member `index` of `name` in rows, or -1.
int find(const std::vector<ControlRow>& rows, const QString& name, int index = -1);

} // namespace MultiLayout
