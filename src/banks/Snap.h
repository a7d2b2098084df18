#pragma once
// "Snapshots": the snapshot store as a list. Selecting a row auditions it (with "Auto
// Dump"), "Edit" loads it into the editor and hides the window; the menu bar's commands
// copy, paste, rename and clear snapshots. Stays in front; Exit and Edit hide it, the
// close box ends it (Win_Open_SN back to 0).
#include <QMainWindow>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class Snap : public QMainWindow {
    Q_OBJECT
public:
    explicit Snap(QWidget* parent = nullptr);
    ~Snap() override;

    QCheckBox* AutoL() const { return auto_; }
    QPushButton* PushButton1() const { return edit_; }
    QTableWidget* SnGrid() const { return list_; }

    // Appends the row of snapshot n.
    void AddRow(int n, const QByteArray& name);
    // The snapshot index of the current row, or -1.
    int selectedSnapshot() const;

    void PushButton1_Action();
    void mnuClear();
    void mnuCopy();
    void mnuPaste();
    void mnuRen();
    void FileExit();

    // Sets the window's hooks into the snapshot store and the rename dialog (once).
    static void Install();
    // Installs the menu bar and binds the five commands; set by the application.
    static inline std::function<void(Snap&)> InstallMenuBar;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SnGrid_Change();

    QCheckBox* auto_ = nullptr;
    QLabel* autoLabel_ = nullptr;
    QPushButton* edit_ = nullptr;
    QTableWidget* list_ = nullptr;
};

namespace Win {
// The one window, built and shown on first use; the ...Open form returns null instead.
::Snap& Snap();
::Snap* SnapOpen();
} // namespace Win
