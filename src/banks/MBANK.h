#pragma once
// The bank manager: the shown user bank beside the 32 library categories. The window
// collects input and shows the stores; Library_Module's operations do the work.
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <functional>

#include "ui/FitLabel.h"

class BankListModel;
class LibraryListModel;
class PanelList;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolButton;

// A category name or counter: takes our drops (names), reports presses and hover.
class CatLabel : public FitLabel {
    Q_OBJECT
public:
    CatLabel(int index, bool dropTarget, QWidget* parent);
    const int Index;

signals:
    void pressed(int index);
    void released(int index);
    void dropped(int index, const QString& payload);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool hover_ = false;
};

class MBANK : public QMainWindow {
    Q_OBJECT
public:
    explicit MBANK(QWidget* parent = nullptr);
    ~MBANK() override;

    // Controls by name (and index for the arrays).
    QWidget* control(const QString& name, int index = -1) const;
    QCheckBox* AutoA() const;
    QCheckBox* AutoL() const;
    QLabel* CatN(int i) const;
    QLabel* CatNu(int i) const;
    QLabel* CatArr() const;
    QLabel* Stat() const;
    PanelList* LbGrid() const { return lbGrid_; }
    PanelList* PrGrid() const { return prGrid_; }
    QPushButton* PushButton1() const;
    QPushButton* PushBB(int i) const;
    QPushButton* BankNo(int i) const;
    QToolButton* SSCommand1(int i) const;
    QLineEdit* EditCat() const { return editCat_; }
    QCheckBox* RadioB(int i) const;
    QLabel* RadioButton1L(int i) const;
    QAction* menuItem(const QString& name) const { return menuItems_.value(name.toLower()); }

    int Cur_MoveTo = 0;
    int RenTxTNo = 0;

    // Refills the bank list from the bank shown.
    void showBank();
    void showCategory(int cat);
    void showCounts();
    void refreshBankRow(int prog);
    // Fills the lists, the category names and the library (once, after construction).
    void Event_Open();

    // Handlers (public so tests and menus reach the same code).
    void BankNo_Action(int index);
    void PushBB_Action(int index);
    void PushButton1_Action();
    void SSCommand1_Action(int index);
    void CatN_DblClick(int cat);
    void RenameB();
    void RenameL();
    void runMenu(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Change_BankSelection();
    void Change_LibSelection();
    void setDragMode(bool on);
    void endCategoryEdit();
    void fitLibraryHeight();
    void enablePaste();

    QWidget* area_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, std::function<void()>> menuHandlers_;
    PanelList* prGrid_ = nullptr;
    PanelList* lbGrid_ = nullptr;
    BankListModel* bankModel_ = nullptr;
    LibraryListModel* libModel_ = nullptr;
    QLineEdit* editCat_ = nullptr;
};

namespace BankManager {
// The open bank manager, or null.
MBANK* Existing();
// The open window or a new one, shown while a sound bank is current (null otherwise).
MBANK* Open();
// Picks a program in the main window's sound-bank browser (set by the application).
inline std::function<void(int bank, int prog)> SelectInBrowser;
// The main window's About window and on-line help (set by the application; unset, the
// Help items are greyed out).
inline std::function<void()> ShowAbout;
inline std::function<void()> OpenHelp;
// Whether an editor action can run now (set by the application; unset: yes).
inline std::function<bool(int action)> ActionAvailable;
// Connects the librarian to its window, its question box and the rename dialog.
void Install();
// Ends the window and clears the hooks above (EditorState::ResetAll).
void Reset();
} // namespace BankManager
