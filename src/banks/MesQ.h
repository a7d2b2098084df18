#pragma once
// The three-button question box: "&Cancel", "&NO", "&OK". Return answers OK; Escape or
// closing the box is Cancel. Each question gets a fresh box.
#include <QDialog>

class QLabel;
class QPushButton;

class MesQ : public QDialog {
    Q_OBJECT
public:
    explicit MesQ(QWidget* parent = nullptr);

    // Button by its answer: 0 Cancel, 1 OK, 2 NO.
    QPushButton* cmdOK(int index) const;
    QLabel* Label() const { return label_; }
    int answer() const { return answer_; }

    // Asks modally and returns the answer; the bank manager's asker.
    static int Ask(const QString& text);

private:
    void cmdOK_Action(int index);

    QPushButton* buttons_[3] = {};
    QLabel* label_ = nullptr;
    int answer_ = 0;
};
