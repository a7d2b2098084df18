#pragma once
// "Patch View": lists the program names of one bank as text and writes the two
// workstation patch-name files. The bank buttons come from PatchExports::bankButtons();
// the text area follows the window's size. One instance; closing it discards it.
#include <QWidget>
#include <vector>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class PatchView : public QWidget {
    Q_OBJECT
public:
    explicit PatchView(QWidget* parent = nullptr);

    // Button i of the bank-button table.
    QPushButton* bankButton(int i) const { return banks_[size_t(i)]; }
    QPushButton* PushButton3() const { return cubase_; }
    QPushButton* PushButton4() const { return cakewalk_; }
    QPlainTextEdit* Text1() const { return text_; }
    QGroupBox* Frame1() const { return frame_; }

    // Lists bank i of the table: title, text.
    void listBank(int i);
    void PushButton3_Action();
    void PushButton4_Action();
    // The export buttons' tooltips show where the files go.
    void Form_Activate();

    // Shows bytes with byte 13 as the line break.
    void showText(const QByteArray& text);

    // Creates the window when there is none, shows it and brings it to the front.
    static void Open();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* frame_ = nullptr;
    std::vector<QPushButton*> banks_;
    QPushButton* cubase_ = nullptr;
    QPushButton* cakewalk_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

namespace Win {
::PatchView& PatchView();
::PatchView* PatchViewOpen(); // the window when it exists, otherwise nullptr
} // namespace Win
