#pragma once
// The Load Multi and Write Arrangement windows: one design. A multi line (destination
// bank and program, new name, tick) and sixteen instrument rows (destination bank letter
// and program label, new name, tick), with the destination pickers that open over a row.
// Each window is built from its control table; the commands are Arrange's functions.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "files/ArrangementFile.h"
#include "multi/ArrangeCommands.h"
#include "ui/FitLabel.h"

struct ArrangeTable;

// A row label that reports presses and the pointer entering it.
class ArrangeLabel : public FitLabel {
public:
    ArrangeLabel(int index, QWidget* parent) : FitLabel(parent), Index(index) {}
    const int Index;
    std::function<void(int)> MouseDown;
    std::function<void(int)> MouseEnter;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

// A name field that reports presses and keys before taking them.
class ArrangeField : public QLineEdit {
public:
    ArrangeField(int index, QWidget* parent) : QLineEdit(parent), Index(index) {}
    const int Index;
    std::function<void()> Touched;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class ArrangeWindow : public QWidget {
public:
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* Combo11() const { return combo11_; }
    QComboBox* Combo21() const { return combo21_; }
    QLineEdit* sper() const { return sper_; }
    QLineEdit* sperS(int i) const { return fields_[size_t(i)]; }
    QCheckBox* Cbox(int i) const { return boxes_[size_t(i)]; }
    QLabel* SBank(int i) const { return banks_[size_t(i)]; }
    QLabel* SName(int i) const { return names_[size_t(i)]; }
    QPushButton* PushButton1() const { return buttons_[0]; } // Cancel
    QPushButton* PushButton2() const { return buttons_[1]; } // Write
    QPushButton* PushButton3() const { return buttons_[2]; } // Unselect All
    QPushButton* PushButton4() const { return buttons_[3]; } // Select All
    QPushButton* PushButton5() const { return buttons_[4]; } // Send to Buffers / Receive Buffers

    int CurI = 0;
    int WB(int r) const { return rows_[size_t(r)].bank; }
    int WP(int r) const { return rows_[size_t(r)].program; }
    const mQ_SND& TO_W_SND(int r) const { return rows_[size_t(r)].sound; }

    // The pickers over row n (a row without a known place has none), and closed.
    void SetCombos(int n);
    void KillCombos();
    // A choice in the bank, program or multi-bank pop-up.
    void Combo21_Change();
    void Combo11_Change();
    void Combo2_Change();
    void SName_MouseEnter(int index);
    void SelectAll();
    void UnselectAll();
    // "Write": asks, writes, closes; a refusal is told and leaves the window open.
    void PushButton2_Action();

    // The question box; tests answer it.
    Arrange::Asker Ask = Arrange::askQuestionBox;

protected:
    explicit ArrangeWindow(const ArrangeTable& table);
    // The common opening: multi name, multi bank and program pop-ups, picker columns.
    void openMultiLine();
    // Shows row r as its record and place say; a row without a place is empty.
    void showRow(int r, const QString& emptyText);
    void clearRows(const QString& emptyText);
    Arrange::Plan plan() const;
    // Takes back what a command changed in the records.
    void keep(const Arrange::Plan& plan);

    void paintEvent(QPaintEvent* event) override;

    std::array<Arrange::Row, Arrange::RowCount> rows_;
    mQ_MLT fileMulti_;
    bool fromFile_ = false;

private:
    void fillMultiPrograms(int bank);

    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo11_ = nullptr;
    QComboBox* combo21_ = nullptr;
    QLineEdit* sper_ = nullptr;
    std::array<ArrangeField*, Arrange::RowCount> fields_{};
    std::array<QCheckBox*, Arrange::RowCount + 1> boxes_{};
    std::array<ArrangeLabel*, Arrange::RowCount> banks_{};
    std::array<ArrangeLabel*, Arrange::RowCount> names_{};
    std::array<QPushButton*, 5> buttons_{};
};

// The Load Multi window: shows an arrangement read from a file.
class Loadmlt : public ArrangeWindow {
public:
    Loadmlt();
    // Replaces everything shown by the contents of a file that holds an arrangement.
    void GetMultiData(const ArrangementFile::Contents& c);
    const mQ_MLT& TO_W_MLT() const { return fileMulti_; }
    // "Send to Buffers": asks, sends, stays open.
    void PushButton5_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The Write Arrangement window: writes the edited multi and its instruments' sounds.
class Writemlt : public ArrangeWindow {
public:
    Writemlt();
};

namespace Win {
// Made (and opened) on first use; closing destroys them.
::Loadmlt& Loadmlt();
::Writemlt& Writemlt();
::Loadmlt* LoadmltOpen();
::Writemlt* WritemltOpen();
} // namespace Win

namespace Arrange {
// A label of the arrangement windows: placed, coloured, optionally bold.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& at, const QColor& colour, bool bold = false);
// Reads the file and shows it in the Load Multi window; tells when it cannot.
void LoadFile(const QString& path);
// Action 103 (the caller checks the mode).
void OpenWriteWindow();
} // namespace Arrange
