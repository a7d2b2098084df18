#pragma once
// "Multi Banks": fifteen offline multi banks of 100 slots (PhanM), one shown at a time.
// Pressing a slot auditions it in the multi edit buffer and the multi editor; the menu bar
// (installed by the application) fills, copies, renames, sorts and dumps the shown bank.
// Nothing in the editor opens it; it is built whole behind its accessor.
#include <QMainWindow>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class BCGridVoice;

class PhanMlt : public QMainWindow {
    Q_OBJECT
public:
    explicit PhanMlt(QWidget* parent = nullptr);

    QCheckBox* Check1() const { return audition_; }
    QListWidget* Combo1() const { return banks_; }
    BCGridVoice* LMlGrid() const { return slots_; }
    QLineEdit* RenText() const { return rename_; }

    // The shown bank (-1 none) and selected slot (-1 none).
    int bank() const;
    int slot() const;

    void Disp_Phantom();
    void LMlGrid_Click();

    void mnLMB_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuRen_Click();
    void mnuIIM_Click();
    void mnuCB_Click();
    void mnuSort_Click();
    void mnuDump_Click();
    void mnuLoad_Click();
    void mnuSave_Click();
    void mnuIFMF_Click();

    // Installs the menu bar and binds the commands; set by the application.
    static inline std::function<void(PhanMlt&)> InstallMenuBar;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenText_Commit();
    void showNames();

    QCheckBox* audition_ = nullptr;
    QCheckBox* replace_ = nullptr;
    QListWidget* banks_ = nullptr;
    BCGridVoice* slots_ = nullptr;
    QLineEdit* rename_ = nullptr;
    int renameSlot_ = -1;
};

namespace Win {
// The one window, built and shown on first use; the ...Open form returns null instead.
::PhanMlt& PhanMlt();
::PhanMlt* PhanMltOpen();
} // namespace Win
