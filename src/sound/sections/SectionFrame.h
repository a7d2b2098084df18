#pragma once
// The frame every section panel of the sound editor page shares: the dark background with
// its light bottom line, the title, the controls built from a layout table, their lookup by
// number, the compare snapshot, the fill (with sending held off) and the routing of edits.
//
// A design is data: its items (the controls in creation order, numbered as in its first
// copy), the numbers of its section, and its copies (each with a title, an offset added to
// every number, and the pixel and caption changes of that copy). One panel class serves
// every copy of a design.
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "sound/PanelRegistry.h"
#include "sound/SoundPanel.h"
#include "sound/sections/SectionCompare.h"

class BCGridSimple;
class Envelop;
class Parameter;

namespace Sections {

// What an item of a layout table is. The first five are the looks of Parameter.
enum class Kind { ValueBox = 0, Led = 1, HSlider = 2, Knob = 3, VSlider = 4, MenuBox, List, Graph, Label };

struct Item {
    int number = 0; // parameter, field or list number in the first copy; a label's own tag
    Kind kind = Kind::Knob;
    const char* text = ""; // caption, list heading or label text
    QRect place;
    int valueLabWidth = 0;
    int min = 0;
    int max = 127;
    bool vocabularyRange = false; // opening ranges the control with SP_Min..SP_Max
    int rows = 0;                 // lists: number of rows, 0 for SP_Max(number) + 1
    int textRow = 0;              // lists: the value-text row of the rows, 0 for the number's
    int textSize = 12;            // lists: row text size; labels: point size
    bool bold = false;            // labels
    const char* tip = nullptr;
    int step = 0; // numbers that go up by their own step from copy to copy (0: the copy's offset)

    Item& range(int lo, int hi) { min = lo, max = hi; return *this; }
    Item& vocabulary() { vocabularyRange = true; return *this; }
    Item& rowsOf(int n, int texts = 0) { rows = n, textRow = texts; return *this; }
    Item& size(int s) { textSize = s; return *this; }
    Item& tooltip(const char* t) { tip = t; return *this; }
    Item& stepping(int s) { step = s; return *this; }
};

// Constructors of table rows.
Item knob(int n, const char* caption, QRect place, int valueLabWidth);
Item vslider(int n, const char* caption, QRect place, int valueLabWidth);
Item hslider(int n, const char* caption, QRect place, int valueLabWidth);
Item led(int n, const char* caption, QRect place, int valueLabWidth = 0);
Item box(int n, const char* caption, QRect place, int valueLabWidth = 0);
Item menuBox(int n, const char* caption, QRect place); // a value box that only its menu edits
Item list(int n, const char* heading, QRect place);
Item graph(QRect place);
Item label(int tag, const char* text, QRect place, int pointSize, bool bold = false);

// A copy's change of one item, found by its first-copy number (labels by tag).
struct Change {
    int number = 0;
    std::optional<QRect> place;
    const char* text = nullptr;
    std::optional<Kind> kind;
    bool hidden = false;
};

// Constructors of changes: another place, another caption, hidden (with another look).
Change moved(int n, QRect place);
Change renamed(int n, const char* text);
Change hidden(int n, const char* text = nullptr, std::optional<Kind> kind = {});

struct Copy {
    PanelRegistry::View view;
    const char* title;
    int titleWidth;
    int offset; // added to every number of the first copy
    std::vector<Change> changes;
    std::vector<int> order; // creation order by first-copy number (empty: the table's)
};

struct Design {
    QSize size;
    std::vector<Item> items;
    std::vector<int> section; // the numbers the snapshot and the compare cover (first copy)
    bool editsWhileGonot = false; // a control's edit is routed while GONOT is set
    bool listWhileGonot = false;  // a list click is routed while GONOT is set
    std::vector<Copy> copies;
};

// The item of a copy: the first copy's item with the copy's changes applied.
Item ItemOf(const Design& design, int copy, const Item& item);
// The items of a copy in its creation order, numbers of the first copy.
std::vector<Item> ItemsOf(const Design& design, int copy);

// The title and label look: bold or not, the largest system font size up to the point size
// that fits the label's box.
void FitText(QLabel* label, int pointSize, bool bold);

class SectionPanel : public QWidget, public SoundPanel {
    Q_OBJECT
public:
    static constexpr QRgb Background = 0x222324;
    static constexpr QRgb BottomLine = 0xE0E0E0;

    SectionPanel(const Design& design, int copy, QWidget* parent);
    ~SectionPanel() override;

    // The control of a number (this copy's numbering), or nullptr where there is none.
    Parameter* ParC(int n) override;
    BCGridSimple* List(int n) override;
    Envelop* Env() const { return env_; }
    // 1: the title; the further labels by their tag.
    QLabel* StaticText(int k) const;

    void Form_Activate() override;
    void DisplayCNT() override;
    void ShowValue(int p, int v) override;
    // Swaps the section with its snapshot and shows it.
    void RestCom_Click();

    int CopyIndex() const { return copy_; }
    int Offset() const;
    int Number(int firstCopyNumber) const { return firstCopyNumber + Offset(); }
    // The number of an item in this copy.
    int NumberOf(const Item& item) const;
    const SectionCompare& Snapshot() const { return compare_; }
    // Every control number of this copy, lists included, in creation order.
    QList<int> Numbers() const;

protected:
    // Lists and graph get their rows and limits, the controls their ranges, then the first
    // fill. The most derived constructor calls it last.
    void open();
    static int stored(int n);

    virtual void openList(BCGridSimple* list, const Item& item);
    virtual void openGraph(Envelop*) {}
    // The value a control shows for a stored value.
    virtual int shownValue(int, int stored) const { return stored; }
    // The row a list shows for the stored values.
    virtual int listValue(int n) const { return stored(n); }
    virtual void qSv_Change(int n);
    virtual void qsl_ValueChanged(int n, int row);
    virtual void ParC_ShowMenu(int n);
    virtual void Env_ValueChangedX(int, int) {}
    virtual void Env_ValueChangedY(int, int) {}

    void paintEvent(QPaintEvent* event) override;

private:
    void build();

    const Design& design_;
    int copy_;
    SectionCompare compare_;
    std::map<int, Parameter*> parc_;
    std::map<int, BCGridSimple*> lists_;
    std::vector<std::pair<int, Parameter*>> parcOrder_;
    std::vector<std::pair<const Item*, BCGridSimple*>> listItems_;
    std::vector<Item> items_;
    std::map<int, QLabel*> labels_;
    Envelop* env_ = nullptr;
};

} // namespace Sections
