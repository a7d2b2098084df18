// The panels of the slot matrix and modifiers windows.
#include "controls/Parameter.h"
#include "sound/Q_Sound.h"
#include "sound/sections/Panels.h"

namespace Sections {

namespace {
// Label tags of the window panels (1 is the frame's title, unused here).
constexpr int ColumnTitleTag = 10; // + 0-5
// The tag ranges stay apart: column titles 10 to 15, groups 20 and 21, slots 30 to 45, modifier
// numbers 50 to 53.
constexpr int GroupTag = 20;       // + group
constexpr int SlotTag = 30;        // + slot
constexpr int NumberTag = 50;      // + modifier
} // namespace

// Slot k owns source 262 + 3k, destination 263 + 3k and amount 264 + 3k, so the sixteen slots fill
// 262 to 309; slots 0 to 7 form the fast group, 8 to 15 the standard one.
const Design& SlotMatrixDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {810, 307};
        d.items = {
            label(GroupTag + 1, "S T A N D A R D", {423, 6, 125, 14}, 12),
            label(GroupTag + 0, "F A S T  ", {15, 6, 69, 16}, 12),
        };
        // Slot k: row k % 8 of its group; the standard group stands 408 pixels further
        // right (its amounts 409), with a few labels out of line.
        for (int k = 0; k < 16; ++k) {
            const int r = k % 8;
            const int shift = k < 8 ? 0 : 408;
            // For example, slot 4 (r 4) gets top 168, not 170, and slot 13 (r 5) gets 198, two
            // pixels up; slots 11 and 12 keep their tops but sit at 423 and 419 instead of 420.
            int top = 50 + 30 * r;
            if (r == 4)
                top = 168;
            else if (k >= 13)
                top -= 2;
            const int left = k == 11 ? 423 : (k == 12 ? 419 : 12 + shift);
            static const char* const texts[] = {" Slot 1F", " Slot 2F", " Slot 3F", " Slot 4F", " Slot 5F", " Slot 6F",
                                                " Slot 7F", " Slot 8F", " Slot 1S", " Slot 2S", " Slot 3S", "Slot 4S",
                                                " Slot 5S", " Slot 6S", " Slot 7S", " Slot 8S"};
            d.items.push_back(label(SlotTag + k, texts[k], {left, top, 45, 34}, 12));
        }
        auto rowTop = [](int k, int column) {
            // The first row's sources (and the standard group's destination) sit a pixel higher.
            const bool raised = (k == 0 && column == 0) || (k == 8 && column <= 1);
            // Slot 0's source, and slot 8's source and destination, come out at 45; every other
            // row is at 46 + 30 * (k % 8).
            return 46 + 30 * (k % 8) - (raised ? 1 : 0);
        };
        // Slot 9's amount, 291, sits at left 643, which is 409 past the fast group's 234.
        for (int k = 0; k < 16; ++k)
            d.items.push_back(hslider(264 + 3 * k, "", {(k < 8 ? 234 : 643), rowTop(k, 2), 155, 34}, 31));
        // Column 0 adds the source boxes and column 1 the destinations, each 408 pixels further
        // right in the standard group.
        for (int column : {0, 1})
            for (int k = 0; k < 16; ++k)
                d.items.push_back(box(262 + column + 3 * k, "",
                                      {(column ? 148 : 64) + (k < 8 ? 0 : 408), rowTop(k, column), 80, 34}, 28)
                                      .vocabulary());
        const char* const titles[] = {"Source", "Destination", "Amount"};
        const int titleLeft[] = {66, 150, 242, 473, 557, 649};
        // The titles repeat for each group: i % 3 picks Source, Destination or Amount, and the
        // Amount titles are 77 wide.
        for (int i = 0; i < 6; ++i)
            d.items.push_back(label(ColumnTitleTag + i, titles[i % 3], {titleLeft[i], 26, i % 3 == 2 ? 77 : 80, 16}, 12));
        for (int n = 262; n <= 309; ++n)
            d.section.push_back(n);
        d.copies = {{PanelRegistry::MAT, "", 0, 0, {}, {}}};
        return d;
    }();
    return d;
}

// Modifier k's parameters are 246 + column + 4k, with columns 0 and 1 its sources, 2 the operator
// and 3 the constant; modifier 2's constant is 246 + 3 + 4 = 253.
const Design& ModifiersDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {608, 143};
        for (int k = 3; k >= 0; --k) {
            static const char* const numbers[] = {"1.", "2.", "3.", "4."};
            // The first number sits at 19 and the others at 21 + 31k, so the second is at 52.
            d.items.push_back(label(NumberTag + k, numbers[k], {14, k == 0 ? 19 : 21 + 31 * k, 14, 15}, 12));
        }
        // Columns: two sources, the operator and the constant; the first row's captions
        // head the columns.
        const int left[] = {40, 161, 281, 401};
        const char* const captions[] = {"Source", "Source", "Operator", "Constant"};
        for (int column : {3, 0, 1, 2})
            for (int k = 0; k < 4; ++k) {
                const int n = 246 + column + 4 * k;
                const QRect place(left[column], 6 + 31 * k, column == 3 ? 195 : 100, 34);
                // Only row 0 carries a caption; the constant column is a 195-wide slider, the
                // others 100-wide boxes.
                const char* caption = k == 0 ? captions[column] : "";
                d.items.push_back(column == 3 ? hslider(n, caption, place, 45) : box(n, caption, place).vocabulary());
            }
        for (int n = 246; n <= 261; ++n)
            d.section.push_back(n);
        d.copies = {{PanelRegistry::MM, "", 0, 0, {}, {}}};
        return d;
    }();
    return d;
}

WindowSection::WindowSection(const Design& design, QWidget* parent)
    : SectionPanel(design, 0, parent)
{
}

// Sends only the entries whose stored value differs from the class's reset value, then redraws the
// whole panel whether or not anything was sent.
void WindowSection::ResetAll()
{
    for (int n : Snapshot().Numbers())
        if (stored(n) != resetValue(n))
            Q_Sound::Sound_Parameter(n, resetValue(n));
    DisplayCNT();
}

Cont_Slt::Cont_Slt(QWidget* parent)
    : WindowSection(SlotMatrixDesign(), parent)
{
    // Tags 10 to 45 take in the column titles, group labels and slot labels; the tags in between
    // with no label fail the null test and are skipped.
    for (int tag = ColumnTitleTag; tag < SlotTag + 16; ++tag)
        if (QLabel* l = StaticText(tag)) {
            FitText(l, 12, false);
            l->setStyleSheet(QStringLiteral("color: #EEEEEE"));
        }
    open();
}

Cont_Mod::Cont_Mod(QWidget* parent)
    : WindowSection(ModifiersDesign(), parent)
{
    for (int k = 0; k < 4; ++k)
        if (QLabel* l = StaticText(NumberTag + k)) {
            l->setStyleSheet(QStringLiteral("color: #E8E8E8"));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    open();
}

} // namespace Sections
