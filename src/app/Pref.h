#pragma once
// "Editor Preferences": five switches, each stored the moment it is clicked. No cancel.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

class Pref : public QDialog {
    Q_OBJECT
public:
    explicit Pref(QWidget* parent = nullptr);

    QCheckBox* Check3() const { return check3_; }
    QCheckBox* Check4() const { return check4_; }
    QCheckBox* Check5() const { return check5_; }
    QCheckBox* Check6() const { return check6_; }
    QCheckBox* Check7() const { return check7_; }
    QPushButton* PushButton1() const { return ok_; }

    // Sets the boxes from the preferences.
    void Event_Open();

private:
    QCheckBox* box(const char* caption, int top, int width, int* preference);

    QCheckBox* check3_;
    QCheckBox* check4_;
    QCheckBox* check5_;
    QCheckBox* check6_;
    QCheckBox* check7_;
    QPushButton* ok_;
};

namespace Win {
// Builds a new window each time, showing the current values, runs it modally and
// returns when it has closed.
void showPref(QWidget* parent = nullptr);
}
