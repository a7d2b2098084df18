// The "Midi Setup" window's members, in the order they are built (which is also the order
// they stack in where they overlap), with their places, looks and handlers.
#include "midi/port/Midi_Module.h"
#include "setup/MIDI_IO.h"

using K = MIDI_IO::Kind;
using M = MIDI_IO;

namespace {
// Navy colours the LabVol value label on page 1.
constexpr int Navy = 0x000080;
// DarkRed colours both warning headings on page 4: LabWarning1, and LabWarning, which is built
// hidden.
constexpr int DarkRed = 0x400000;
// DarkBlue colours the qGp value labels of the index 21 and 14 warning rows; the page 1 qGp with
// index 37 sets no colour.
constexpr int DarkBlue = 0x000040;
}

// An entry is found by its name and, where several share a name, by .index: Captions uses 0-2 and
// 5-8, and qGw, qGd, qGv and qGp recur with 14, 15, 21 or 37. Entries with a .page sit on that
// page of TabPanel1 (pages 1 to 4). Entries without one lie outside the panel's y range of 19 to
// 346: Stat at y 1, and Welcl, Preff, ResBut and CheckMS at 358 to 361. WarTime is a Timer with no
// place.
const std::vector<MIDI_IO::Member>& MIDI_IO::Members()
{
    // A function-local static, built on the first call and shared by every later one. C++ requires
    // designated initializers to name Member's fields in their declaration order, so each entry
    // lists only the fields it sets, in that order, and the rest keep their defaults. On page 4,
    // index 21 puts a qGd caption, a qGv slider and a qGp label on one row near y 90, under a qGw
    // text at y 67. Index 14 does the same near y 164. Index 15 pairs a qGw text with the qGk box
    // at y 116. Tab values are unique only within a page.
    static const std::vector<Member> members = {
        {.name = "TabPanel1", .kind = K::TabPanel, .geometry = {5, 19, 542, 327}, .tab = 0},
        {.name = "MCEnable", .kind = K::CheckBox, .page = 2, .geometry = {38, 156, 227, 15}, .tab = 0,
         .text = "Activate Midi Controller Port", .bold = true, .change = &M::MCEnable_Action,
         .toolTip = "Activate Midi Controller port"},
        {.name = "Gtt", .kind = K::PushButton, .page = 1, .geometry = {445, 276, 69, 22}, .tab = 0,
         .text = "Poll -Q-", .fontSize = 12, .shown = false, .change = &M::Gtt_Action, .toolTip = "Request Q Device ID"},
        {.name = "cbk", .kind = K::ListBox, .page = 2, .geometry = {31, 70, 395, 74}, .tab = 1,
         .change = &M::cbk_Change, .columnWidth = 400, .heading = "MIDI IN (Midi Controller) ", .rowHeight = 13},
        {.name = "RealCheck", .kind = K::CheckBox, .page = 1, .geometry = {15, 240, 266, 20}, .tab = 1,
         .text = "Enable editor's controls real time update.", .shown = false, .change = &M::Box_Action,
         .open = &M::Box_Open},
        {.name = "Captions", .index = 5, .page = 1, .geometry = {379, 79, 100, 14}, .tab = 2, .text = "Midi Channel:",
         .open = &M::Captions_Open},
        {.name = "SliderVol", .kind = K::Slider, .page = 1, .geometry = {374, 142, 140, 29}, .tab = 3,
         .change = &M::SliderVol_ValueChanged, .maximum = 127, .pageStep = 20},
        {.name = "Captions", .index = 6, .page = 1, .geometry = {377, 120, 120, 18}, .tab = 4,
         .text = "Piano Note Velocity:", .open = &M::Captions_Open},
        {.name = "LabVol", .page = 1, .geometry = {482, 118, 32, 20}, .tab = 5, .text = "-", .fontSize = 12,
         .centred = true, .color = Navy},
        {.name = "VChkNotes", .kind = K::CheckBox, .page = 3, .geometry = {28, 92, 164, 20}, .tab = 0,
         .text = "Enable Midi Notes", .change = &M::Box_Action},
        {.name = "cbi", .kind = K::ListBox, .page = 1, .geometry = {15, 52, 348, 86}, .tab = 6,
         .change = &M::cbi_Change, .columnWidth = 350, .heading = "MIDI IN PORT"},
        {.name = "Cbo", .index = 0, .kind = K::ListBox, .page = 1, .geometry = {15, 150, 348, 86}, .tab = 7,
         .change = &M::Cbo_Change, .columnWidth = 350, .heading = "MIDI OUT PORT ", .rowHeight = 13},
        // Wide enough for the service's name after the caption.
        {.name = "Captions", .index = 1, .page = 1, .geometry = {15, 301, 348, 16}, .tab = 8, .text = "Midi System:",
         .open = &M::Captions_Open},
        {.name = "Captions", .index = 2, .page = 1, .geometry = {15, 317, 358, 26}, .tab = 9,
         .text = "1. Some Midi Interfaces require connections made in the ALSA or JACK connection tools",
         .fontSize = 10, .shown = false, .open = &M::Captions_Open, .multiLine = true},
        {.name = "Captions", .index = 7, .page = 3, .geometry = {21, 69, 126, 20}, .tab = 1,
         .text = "Virtual Midi Port IN:", .fontSize = 12, .open = &M::Captions_Open},
        {.name = "VChkCC", .kind = K::CheckBox, .page = 3, .geometry = {28, 113, 177, 20}, .tab = 2,
         .text = "Enable Cont. Controllers", .change = &M::Box_Action},
        {.name = "VChkSysex", .kind = K::CheckBox, .page = 3, .geometry = {28, 155, 177, 20}, .tab = 3,
         .text = "Enable SYSEX", .change = &M::Box_Action},
        {.name = "VChkClk", .kind = K::CheckBox, .page = 3, .geometry = {28, 176, 177, 20}, .tab = 4,
         .text = "Enable Midi Clock", .change = &M::Box_Action},
        {.name = "Captions", .index = 8, .page = 3, .geometry = {279, 69, 126, 20}, .tab = 5,
         .text = "Virtual Midi Port OUT:", .fontSize = 12, .open = &M::Captions_Open},
        {.name = "VOChkNotes", .kind = K::CheckBox, .page = 3, .geometry = {279, 113, 164, 20}, .tab = 6,
         .text = "Enable Midi Notes", .change = &M::Box_Action},
        {.name = "VOChkCC", .kind = K::CheckBox, .page = 3, .geometry = {279, 134, 177, 20}, .tab = 7,
         .text = "Enable Cont. Controllers", .change = &M::Box_Action},
        {.name = "VOChkSysex", .kind = K::CheckBox, .page = 3, .geometry = {279, 155, 177, 20}, .tab = 8,
         .text = "Enable SYSEX", .change = &M::Box_Action},
        {.name = "VOChkClk", .kind = K::CheckBox, .page = 3, .geometry = {279, 176, 177, 20}, .tab = 9,
         .text = "Enable Midi Clock", .change = &M::Box_Action},
        {.name = "VChkPrg", .kind = K::CheckBox, .page = 3, .geometry = {28, 134, 177, 20}, .tab = 10,
         .text = "Enable Midi Program Change", .change = &M::Box_Action},
        {.name = "MCChkNotes", .kind = K::CheckBox, .page = 2, .geometry = {38, 200, 164, 20}, .tab = 2,
         .text = "Enable Midi Notes", .shown = false, .change = &M::Box_Action},
        {.name = "MCChkCC", .kind = K::CheckBox, .page = 2, .geometry = {286, 200, 177, 20}, .tab = 3,
         .text = "Enable Cont. Controllers", .change = &M::Box_Action, .open = &M::Box_Open},
        {.name = "MCChkSysex", .kind = K::CheckBox, .page = 2, .geometry = {286, 250, 177, 20}, .tab = 4,
         .text = "Enable SYSEX", .change = &M::Box_Action, .open = &M::Box_Open},
        {.name = "MCChkClk", .kind = K::CheckBox, .page = 2, .geometry = {286, 275, 177, 20}, .tab = 5,
         .text = "Enable Midi Clock", .change = &M::Box_Action, .open = &M::Box_Open},
        {.name = "MCChkPRG", .kind = K::CheckBox, .page = 2, .geometry = {286, 225, 177, 20}, .tab = 6,
         .text = "Enable Midi Program Change", .change = &M::Box_Action, .open = &M::Box_Open},
        {.name = "Captions", .index = 0, .page = 2, .geometry = {286, 153, 126, 20}, .tab = 7, .text = "Filters:",
         .fontSize = 12, .open = &M::Captions_Open},
        {.name = "AcceptClock", .kind = K::CheckBox, .page = 1, .geometry = {377, 176, 116, 19}, .tab = 10,
         .text = "Accept MIDI Clock", .shown = false, .change = &M::Box_Action},
        {.name = "VOChkMI", .kind = K::CheckBox, .page = 3, .geometry = {298, 92, 177, 20}, .tab = 11,
         .text = "Thru - Form Midi PORT IN", .change = &M::Box_Action},
        {.name = "VChkUpdate", .kind = K::CheckBox, .page = 3, .geometry = {28, 208, 266, 20}, .tab = 12,
         .text = "Enable editor's controls real time update.", .change = &M::Box_Action},
        {.name = "SYSEXEDITCHeck", .kind = K::CheckBox, .page = 1, .geometry = {15, 265, 266, 20}, .tab = 11,
         .text = "Enable editing by using SYSEX dumps.", .shown = false, .change = &M::Box_Action,
         .open = &M::Box_Open},
        {.name = "LabWarning1", .page = 4, .geometry = {20, 193, 191, 20}, .tab = 0,
         .text = "Suggested Global Settings:", .fontSize = 13, .bold = true, .color = DarkRed},
        {.name = "StaticText1", .page = 4, .geometry = {143, 225, 184, 108}, .tab = 1,
         .text = "Global Channel: OMNI\rSysEx ID:   000\rClock: Internal\rCtl. Send: SysEx\rReceive: ON\r"
                 "Rx PrgChg: Nmb.+Bank\rTx PrgChg: Nmb.+Bank",
         .multiLine = true},
        {.name = "LabWarning", .page = 4, .geometry = {12, 46, 137, 20}, .tab = 2, .text = "Warning:", .fontSize = 13,
         .bold = true, .shown = false, .color = DarkRed},
        {.name = "qGw", .index = 21, .page = 4, .geometry = {16, 67, 300, 20}, .tab = 3,
         .text = "Program Change Receive should be set to NUM+BANK", .shown = false},
        {.name = "qGd", .index = 21, .page = 4, .geometry = {23, 91, 112, 20}, .tab = 4, .text = "Prg Change Rx:",
         .bold = true, .shown = false},
        {.name = "qGv", .index = 21, .kind = K::Slider, .page = 4, .geometry = {198, 90, 47, 26}, .tab = 5,
         .shown = false, .change = &M::qGv_ValueChanged, .maximum = 2},
        {.name = "qGp", .index = 21, .page = 4, .geometry = {130, 91, 48, 20}, .tab = 6, .text = "OFF", .shown = false,
         .centred = true, .color = DarkBlue},
        {.name = "qGw", .index = 15, .page = 4, .geometry = {16, 116, 153, 20}, .tab = 7,
         .text = "Controller Receive is OFF : ", .shown = false},
        {.name = "qGk", .index = 15, .kind = K::CheckBox, .page = 4, .geometry = {177, 116, 141, 20}, .tab = 8,
         .text = "Controller Receive", .bold = true, .shown = false, .change = &M::qGk_Action},
        {.name = "qGw", .index = 14, .page = 4, .geometry = {12, 139, 293, 20}, .tab = 9,
         .text = "The editor will not be updated when you turn knobs on Q", .shown = false},
        {.name = "qGd", .index = 14, .page = 4, .geometry = {19, 163, 112, 20}, .tab = 10, .text = "Control Send:",
         .bold = true, .shown = false},
        {.name = "qGv", .index = 14, .kind = K::Slider, .page = 4, .geometry = {198, 164, 47, 26}, .tab = 11,
         .shown = false, .change = &M::qGv_ValueChanged, .maximum = 3, .pageStep = 20},
        {.name = "qGp", .index = 14, .page = 4, .geometry = {130, 164, 48, 20}, .tab = 12, .text = "OFF", .shown = false,
         .centred = true, .color = DarkBlue},
        {.name = "Par", .index = 37, .kind = K::Slider, .page = 1, .geometry = {375, 224, 137, 29}, .tab = 12,
         .change = &M::Par_ValueChanged, .maximum = 127},
        {.name = "Label411121", .page = 1, .geometry = {377, 207, 65, 14}, .tab = 13, .text = "Device ID", .fontSize = 12},
        {.name = "qGp", .index = 37, .page = 1, .geometry = {476, 207, 36, 14}, .tab = 14, .text = "0", .fontSize = 12,
         .centred = true},
        {.name = "Welcl", .kind = K::PushButton, .geometry = {464, 358, 83, 22}, .tab = 1, .text = "Done", .fontSize = 12,
         .change = &M::Welcl_Action, .defaultButton = true},
        // Lower than designed, so the text is not cut at the top; two lines, so a long port
        // name in a failure shows whole.
        {.name = "Stat", .geometry = {5, 1, 518, 16 + MIDI_IO::StatusRoom}, .tab = 2, .text = "-", .open = &M::Stat_Open,
         .centred = true, .multiLine = true, .statusRow = true},
        {.name = "CheckMS", .kind = K::CheckBox, .geometry = {20, 361, 230, 19}, .tab = 3, .text = "Activate CC Mapping",
         .change = &M::Box_Action},
        // On the "MIDI PORTS" page: elsewhere it would cover the controller list.
        {.name = "MidiBox", .kind = K::ComboBox, .page = 1, .geometry = {375, 97, 118, 22}, .tab = 15, .fontSize = 12,
         .change = &M::MidiBox_Change, .open = &M::MidiBox_Open},
        {.name = "Preff", .kind = K::PushButton, .geometry = {194, 358, 150, 22}, .tab = 5, .text = "Preferences",
         .fontSize = 12, .change = &M::Preff_Action},
        {.name = "WarTime", .kind = K::Timer, .change = &M::WarTime_Action, .maximum = 500},
        {.name = "ResBut", .kind = K::PushButton, .geometry = {367, 358, 83, 22}, .tab = 6, .text = "Reset Midi",
         .fontSize = 12, .shown = false, .change = &M::ResBut_Action},
    };
    // The reference stays valid for the whole program, so callers may keep pointers into the
    // table.
    return members;
}

// Each row ties a check box, named by the same string as in Members, to the address of a
// Midi_Module variable, followed by a bool, a SetBy mode and a second bool. The twenty rows cover
// exactly the twenty check boxes whose .change is Box_Action, so the names in both tables must
// agree. AcceptClock is the only row with a null address, and its SetBy is Never. CheckMS is the
// only row with SetBy::Activation and a true last field. RealCheck is the only one with OwnOpen.
// MCChkNotes is the only one whose first bool is false.
const std::vector<MIDI_IO::FlagBox>& MIDI_IO::FlagBoxes()
{
    using namespace Midi_Module;
    using S = SetBy;
    // Built once, on the first call; the rows store addresses of variables declared in
    // Midi_Module, which keep a fixed address for the program's life.
    static const std::vector<FlagBox> boxes = {
        {"VChkCC", &VF_CCOn, true, S::FormOpen, false},
        {"VChkClk", &VF_ClockOn, true, S::FormOpen, false},
        {"VChkNotes", &VF_NoteOn, true, S::FormOpen, false},
        {"VChkPrg", &VF_PRGOn, true, S::FormOpen, false},
        {"VChkSysex", &VF_SysexOn, true, S::FormOpen, false},
        {"VChkUpdate", &VF_Update, true, S::FormOpen, false},
        {"VOChkCC", &VFO_CCOn, true, S::FormOpen, false},
        {"VOChkClk", &VFO_ClockOn, true, S::FormOpen, false},
        {"VOChkNotes", &VFO_NoteOn, true, S::FormOpen, false},
        {"VOChkSysex", &VFO_SysexOn, true, S::FormOpen, false},
        {"VOChkMI", &VFO_MidiINOn, true, S::FormOpen, false},
        {"MCChkCC", &MC_CCOn, true, S::FormOpen, false},
        {"MCChkPRG", &MC_PrgOn, true, S::FormOpen, false},
        {"MCChkClk", &MC_ClockOn, true, S::FormOpen, false},
        {"MCChkNotes", &MC_NoteOn, false, S::FormOpen, false}, // notes always pass
        {"MCChkSysex", &MC_SysexOn, true, S::FormOpen, false},
        {"SYSEXEDITCHeck", &SYSEXEDIT, true, S::FormOpen, false},
        {"RealCheck", &MI_Update, true, S::OwnOpen, false},
        {"CheckMS", &CCMapActive, true, S::Activation, true},
        {"AcceptClock", nullptr, false, S::Never, false},
    };
    // Like Members, it returns the one static table, so the row order and addresses never change
    // between calls.
    return boxes;
}
