/*
 * Builds the controls of the multi windows as plain rows of data. Three local helpers fill a
 * ControlRow: widget sets kind, name, geometry and caption, and param and text add the parameter
 * or font fields on top of it. Each public function returns a fresh vector holding the rows of one
 * window, in creation order. The mixer's horizontal positions all come from mixerLeft, which
 * mixerWidth also uses. find looks a row up by name and member index.
 */
#include "multi/MultiLayout.h"

namespace MultiLayout {
namespace {

// The base for the other two helpers. Any field it does not set keeps ControlRow's default, so a
// Row, Button or zone editor carries Edit::None and a min and max of zero.
ControlRow widget(Kind kind, const QString& name, int index, int left, int top, int width, int height,
                  const QString& caption, int field = 0)
{
    ControlRow r;
    r.kind = kind;
    r.name = name;
    r.index = index;
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    r.caption = caption;
    r.field = field;
    return r;
}

// Always makes Kind::Parameter. row and parameter are kept apart because some controls share a
// parameter but differ in row: the three status value boxes all edit 39, with rows 100, 101 and
// 102.
ControlRow param(const QString& name, int index, int left, int top, int width, int height, const QString& caption,
                 int min, int max, int look, int field, const QString& initial, int row, int parameter, Edit edit,
                 bool menu = false, int param = 0)
{
    ControlRow r = widget(Kind::Parameter, name, index, left, top, width, height, caption, field);
    r.min = min;
    r.max = max;
    r.look = look;
    r.initial = initial;
    r.row = row;
    r.parameter = parameter;
    r.edit = edit;
    r.menu = menu;
    r.param = param;
    return r;
}

// Text rows keep Edit::None, so an edit never reaches them.
ControlRow text(const QString& name, int index, int left, int top, int width, int height, const QString& caption,
                int fontSize, unsigned color, bool bold)
{
    ControlRow r = widget(Kind::Text, name, index, left, top, width, height, caption);
    r.fontSize = fontSize;
    r.color = color;
    r.bold = bold;
    return r;
}

// The numbers stored in a row's look field.
constexpr int ValueBox = 0, LedSwitch = 1, HSlider = 2, Knob = 3, VSlider = 4;

// Width of each mixer name label; mixerWidth adds it to the last strip's left edge.
constexpr int MixerNameWidth = 150;

} // namespace

std::vector<ControlRow> panel()
{
    std::vector<ControlRow> rows;
    // Member 0 of ParM is the volume slider, editing common byte 0 with row and parameter 0.
    rows.push_back(param("ParM", 0, 6, 345, 46, 179, "Volume", 0, 127, VSlider, 32, {}, 0, 0, Edit::Common));
    const char* controllers[] = {"W Controller", "X Controller", "Y Controller", "Z Controller"};
    // Members 1 to 4 stand 33 pixels apart: n = 1 at top 391, n = 4 at top 490. Each edits common
    // byte n with value-text row n.
    for (int n = 1; n <= 4; ++n)
        rows.push_back(param("ParM", n, 58, 391 + 33 * (n - 1), 153, 34, QString::fromLatin1(controllers[n - 1]), 0, 121,
                             HSlider, 42, {}, n, n, Edit::Common));
    // Sixteen instrument rows 21 pixels apart, from top 6 for row 0 to top 321 for row 15.
    for (int r = 0; r < 16; ++r)
    {
        ControlRow row = widget(Kind::Row, "Inst", r, 21, 6 + 21 * r, 190, 18, "-");
        row.fontSize = 12;
        rows.push_back(row);
    }
    // Buttons have index -1, so find reaches them with its default index; the last argument is the
    // caption x.
    rows.push_back(widget(Kind::Button, "ButtonClass1", -1, 58, 369, 75, 21, "Key Zone", 10));
    rows.push_back(widget(Kind::Button, "ButtonClass2", -1, 136, 369, 75, 21, "Vel Zone", 10));
    rows.push_back(widget(Kind::Button, "ButtonClass3", -1, 58, 344, 75, 21, "Select", 20));
    return rows;
}

std::vector<ControlRow> strip()
{
    // Single controls with index -1. InsCh, InsOut and the three status boxes bind the menu.
    std::vector<ControlRow> rows{
        param("InsCh", -1, 199, 42, 53, 34, "Chn.", 0, 17, ValueBox, 34, {}, 34, 34, Edit::Byte, true),
        param("InsOut", -1, 199, 8, 53, 34, "Output", 0, 7, ValueBox, 36, " ", 38, 38, Edit::Byte, true),
        param("InsDtn", -1, 323, 8, 68, 68, "Detune", 0, 127, Knob, 39, {}, 37, 37, Edit::TimedByte),
        param("InsPat", -1, 394, 8, 68, 68, "SqP", 0, 127, Knob, 34, "0", 43, 43, Edit::TimedByte),
        param("InsTrn", -1, 256, 8, 68, 68, "Transose", 0, 127, Knob, 30, {}, 36, 36, Edit::TimedByte),
        param("ParP", -1, 127, 8, 68, 68, "Pan", 1, 127, Knob, 30, {}, 40, 40, Edit::TimedByte),
        param("ParL", -1, 60, 8, 68, 68, "Level", 0, 127, Knob, 30, {}, 35, 35, Edit::TimedByte),
        text("InstNo", -1, 7, 4, 79, 20, "Inst. ", 14, 0xECECFF, true),
        param("insFX1", -1, 467, 8, 68, 68, "FX 1 Mix", 0, 127, Knob, 34, "0", 46, 129, Edit::Effect),
        param("insFX2", -1, 534, 8, 68, 68, "FX 2 Mix", 0, 127, Knob, 34, "0", 47, 145, Edit::Effect),
        param("InssRx", -1, 607, 8, 50, 34, "S Rx", 0, 3, ValueBox, 34, "0", 100, 39, Edit::Status, true),
        param("InssTx", -1, 666, 8, 50, 34, "S Tx", 0, 3, ValueBox, 34, "0", 101, 39, Edit::Status, true),
        param("InsEng", -1, 724, 8, 50, 34, "Eng", 0, 2, ValueBox, 34, "0", 102, 39, Edit::Status, true),
    };
    // Six flag LEDs in three columns of two: even k sits at top 42 and odd k at top 59, so k = 3
    // stands at left 666, top 59. Every LED edits parameter 48 with row 0.
    const char* flags[] = {"PT", "MW", "AT", "ST", "BT", "PC"};
    const int lefts[] = {607, 607, 666, 666, 724, 724};
    for (int k = 0; k < 6; ++k)
        rows.push_back(param("InsFlt", k, lefts[k], k % 2 ? 59 : 42, 50, 17, QString::fromLatin1(flags[k]), 0, 1,
                             LedSwitch, 0, {}, 0, 48, Edit::Flag));
    return rows;
}

std::vector<ControlRow> keyZones()
{
    return {widget(Kind::KeyZones, "ParK", -1, 20, 0, 526, 211, {}),
            widget(Kind::PushButton, "PushButton1", -1, 547, 317, 63, 22, "OK")};
}

std::vector<ControlRow> velZones()
{
    return {widget(Kind::VelZones, "ParV", -1, 0, 21, 580, 168, {}),
            widget(Kind::PushButton, "PushButton1", -1, 510, 201, 63, 22, "OK")};
}

// Strips come in four groups of four, 50 pixels apart inside a group; for example, strip 6 gives
// groups[1] + 50 * 2 = 311. The % 4 keeps the group index inside the table for strips above 15.
int mixerLeft(int strip)
{
    static constexpr int groups[] = {5, 211, 417, 622};
    return groups[(strip / 4) % 4] + 50 * (strip % 4);
}

// mixerLeft(15) is 622 + 150 = 772, so the width is 772 + 150 + 2 = 924.
int mixerWidth()
{
    return mixerLeft(15) + MixerNameWidth + 2;
}

std::vector<ControlRow> mixer()
{
    std::vector<ControlRow> rows;
    // 16 strips of 10 controls each, the 160 rows the loops below add.
    rows.reserve(160);
    // Five controls per strip in this loop. The last argument (19, 18, 21, 14, 13) goes only into
    // the param field.
    for (int n = 0; n < 16; ++n) {
        const int x = mixerLeft(n);
        rows.push_back(param("InsCh", n, x, 87, 39, 34, "Chn.", 0, 17, ValueBox, 34, {}, 34, 34, Edit::Byte, true, 19));
        rows.push_back(param("InsOut", n, x, 467, 39, 34, "Out", 0, 7, ValueBox, 36, " ", 38, 38, Edit::Byte, true, 18));
        rows.push_back(param("InsTrn", n, x, 499, 39, 68, "Trans", 0, 127, Knob, 30, {}, 36, 36, Edit::TimedByte, false, 21));
        rows.push_back(param("ParP", n, x, 255, 39, 68, "Pan", 1, 127, Knob, 30, {}, 40, 40, Edit::TimedByte, false, 14));
        rows.push_back(param("ParL", n, x, 321, 39, 148, "Level", 0, 127, VSlider, 30, {}, 35, 35, Edit::TimedByte, false, 13));
    }
    for (int n = 0; n < 16; ++n)
        rows.push_back(text("ParA", n, mixerLeft(n), 16 + 15 * (n % 4), MixerNameWidth, 14, "Label:", 11, 0xB1EDFE, false));
    // Strip 5's detune and pattern knobs stand one pixel left of the rest of the strip.
    auto lowerLeft = [](int n) { return n == 5 ? 260 : mixerLeft(n); };
    // mixerLeft(5) is 211 + 50 = 261, so lowerLeft's 260 moves both the detune and the pattern
    // knob of strip 5.
    for (int n = 0; n < 16; ++n)
        rows.push_back(param("InsDtn", n, lowerLeft(n), 565, 39, 68, "Det", 0, 127, Knob, 39, {}, 37, 37, Edit::TimedByte));
    for (int n = 0; n < 16; ++n)
        rows.push_back(param("InsPat", n, lowerLeft(n), 631, 39, 68, "SqP", 0, 127, Knob, 34, "0", 43, 43, Edit::TimedByte));
    // The FX sends use Edit::Effect, with rows 46 and 47 and sound parameters 129 and 145.
    for (int n = 0; n < 16; ++n) {
        rows.push_back(param("InsFX1", n, mixerLeft(n), 119, 39, 68, "FX 1", 0, 127, Knob, 30, {}, 46, 129, Edit::Effect, false, 19));
        rows.push_back(param("InsFX2", n, mixerLeft(n), 187, 39, 68, "FX 2", 0, 127, Knob, 30, {}, 47, 145, Edit::Effect, false, 19));
    }
    return rows;
}

// A linear search that returns the first match. The QString comparison is case-sensitive, so the
// strip's "insFX1" is not found under the mixer's spelling "InsFX1".
int find(const std::vector<ControlRow>& rows, const QString& name, int index)
{
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].name == name && rows[k].index == index)
            return int(k);
    return -1;
}

} // namespace MultiLayout
