#pragma once
// "Program Genetics": two parent lists over the sound banks, the breeding buttons, the
// exclusion boxes, the kids of the last run and the Top Offspring kept for this run of
// the editor. A click on a parent or a selected kid auditions it on the synth's edit
// buffer; Edit, Copy and Rename act on the list that last had the keyboard focus. One
// window per run: closing hides it, so lists, ticks and selections stay.
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <map>

#include "model/Records.h"
#include "sound/Breeding.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableWidget;
class PanelList;

class SndMut : public QMainWindow {
    Q_OBJECT
public:
    explicit SndMut(QWidget* parent = nullptr);

    // Window state (all kept while hidden).
    Breeding::Exclusions ExcFPar{};
    int GemBankM = 0; // bank shown in parent list 0 (0-3: A, B, C, X)
    int GemBankD = 0; // bank shown in parent list 1
    int kdrow = 0;    // kid last selected in Kids (its number - 1)
    int torow = 0;    // Top Offspring entry last selected in TopList (its number - 1)
    int FocusIndex = 0; // list that last had the focus: 0/1 parent lists, 2 TopList, 3 Kids

    // Where a breeding run takes its 0/1 draws: a fresh source per run (tests script it).
    std::function<Breeding::Draw()> NewRandomSource = Breeding::freshSource;

    // Controls; arrays by their index (null where none).
    QPushButton* GenR(int index) const;
    QPushButton* ResetC(int index) const;
    QCheckBox* AutoA() const { return autoA_; }
    QCheckBox* EXCL(int index) const;
    QTableWidget* PrList(int index) const;
    QLabel* Label1(int index) const;
    QPushButton* MBSelect() const { return mbSelect_; }
    QPushButton* DBSelect() const { return dbSelect_; }
    QPushButton* BevelButton3() const { return arrow_; }
    PanelList* Kids() const { return kids_; }
    PanelList* TopList() const { return top_; }
    QPushButton* PushButton1() const { return edit_; }
    QPushButton* PushButton2() const { return write_; }

    // Runs once, right after the controls exist (the accessor calls it).
    void Event_Open();

    // Breeding, exclusions, parents.
    void GenR_Action(int index);
    void ResetC_Action();
    void EXCL_Action(int index);
    void BnkM_Click(int bank);
    void BnkD_Click(int bank);
    void PrList_CellClick(int list, int row);

    // Offspring lists.
    void BevelButton3_Action();
    // Appends a copy of a complete sound to the Top Offspring; false when it took nothing.
    bool AddToTopOf(const mQ_SND& snd);
    void TopList_DropObject(const QString& payload);
    // The number shown in a row of Kids or TopList (0 when none).
    static int numberAt(const PanelList* list, int row);
    // The row of Kids or TopList that shows `number`, or -1.
    static int rowOfNumber(const PanelList* list, int number);

    // Commands: the two buttons and the menu bar's six entries.
    void PushButton1_Action(); // Edit
    void PushButton2_Action(); // Write
    void FileQuit();
    void FileLibrarian();
    void FilePhantomProgramBanks();
    void EditCopy();
    void EditRename();
    void EditClearTopKits();

    // Sets the rename dialog's hooks for kids and Top Offspring (once).
    static void Install();
    // Installs the menu bar and binds its commands; set by the application.
    static inline std::function<void(SndMut&)> InstallMenuBar;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(QWidget* area);
    PanelList* makeKidList(QWidget* area, int left, const QString& heading, const char* textColour);
    void fillParentList(int list, int bank);
    void bankChosen(int list, int row);
    void kidListChanged(PanelList* list);
    void headerPressed(PanelList* list, int column);
    void sizeTopList();
    QString kidDrag(const mQ_SND& snd, const QString& payload);
    // The sound the focused list's selected row names and its entry number (store index
    // for kids and Top Offspring, program for parents), or null.
    const mQ_SND* selectedSound(int* entry = nullptr) const;

    QPushButton* genR_[3] = {};
    QPushButton* reset_ = nullptr;
    QCheckBox* autoA_ = nullptr;
    QMap<int, QCheckBox*> excl_;
    QTableWidget* prList_[2] = {};
    QLabel* label_ = nullptr;
    QPushButton* mbSelect_ = nullptr;
    QPushButton* dbSelect_ = nullptr;
    QPushButton* arrow_ = nullptr;
    PanelList* kids_ = nullptr;
    PanelList* top_ = nullptr;
    QStandardItemModel* kidRows_ = nullptr;
    QStandardItemModel* topRows_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* write_ = nullptr;
    bool sorting_ = false; // a heading click is re-sorting a kid list: no audition
    std::map<PanelList*, std::pair<int, Qt::SortOrder>> sortedBy_; // column and order of the last sort
};

namespace Win {
// The one genetics window: built, opened and shown on first use, later returned as it is.
::SndMut& SndMut();
// The window if it was built, else null.
::SndMut* SndMutOpen();
} // namespace Win
