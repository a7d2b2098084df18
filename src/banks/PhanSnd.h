#pragma once
// "Phantom Sound Banks": sixteen offline sound banks of 100 slots (PhanS), one shown at a
// time, with the commands that fill them, audition them and hand them to the editor's
// banks. The commands' work is in OfflineSounds; this window collects the clicks.
#include <QMainWindow>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class PhanSnd : public QMainWindow {
    Q_OBJECT
public:
    explicit PhanSnd(QWidget* parent = nullptr);

    int lastRow = 0;
    int PhBank = 0;
    int PhProg = 0;
    QString PhPath;

    QTableWidget* pathList() const { return banks_; }
    QTableWidget* LPrGrid() const { return programs_; }
    QPushButton* AddBT() const { return add_; }
    QPushButton* PushButton1() const { return edit_; }
    // A menu entry by its item name ("FileSaveAs", "EditCopy", ...), or null.
    QAction* menuItem(const QString& name) const;

    void Disp_Phantom(int bank);
    void PhanAddToList(int row, const QByteArray& name);
    void SetPathList(int row, const QString& path);

    // A click on a list cell; true when it opened the context menu.
    bool LPrGrid_CellClick(int row, int column, bool contextual);
    void LPrGrid_DoubleClick();
    void AddBT_Action();
    void PushButton1_Action();
    void MenuP_Menu(int row);

    void mnuCopy();
    void mnuPaste();
    void mnuRename();
    void mnuInit();
    void LoadFromPBank(int source, int bank);
    void DumpBankProgram(int target, int bank);
    void FileLoadLibraryData();
    void FileSaveAs();
    void InsertInitialPrograms();
    void ClearBank();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void pathList_Change();
    void showName(int row);
    void openNameEdit(int row);
    void setNameEditable(int row, bool editable);
    void nameEdited(QTableWidgetItem* item);
    void fitLists();

    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QTableWidget* banks_ = nullptr;
    QTableWidget* programs_ = nullptr;
    bool filling_ = false;
};

namespace Win {
// The one window, built and shown on first use; the ...Open form returns null instead.
::PhanSnd& PhanSnd();
::PhanSnd* PhanSndOpen();
void destroyPhanSnd();
} // namespace Win
