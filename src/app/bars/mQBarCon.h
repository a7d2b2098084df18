#pragma once
// What the sound bar and the multi bar share: a number label, a title, a name box and a
// row of push buttons (Comm), each naming its command by the first two letters of its
// caption. Buttons whose command cannot run in this build are disabled.
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include "ui/NameBoxClass.h"
#include "ui/ScreenPart.h"

class mQBarCon : public QWidget, public ScreenPart {
    Q_OBJECT
public:
    struct Button {
        int index;
        int left;
        const char* caption;
        const char* tooltip;
        bool visible;
    };

    // The button with that index, null when the bar has none.
    QPushButton* Comm(int index) const { return buttons_.value(index); }
    QLabel* StaticText1() const { return title_; }

    // The press handler of every button.
    void Comm_Action(QPushButton* button);

    Q_INVOKABLE void HideMe() override = 0;
    Q_INVOKABLE void RestoreME() override = 0;

    // Enables each button whose command is available.
    void refreshButtons();

protected:
    mQBarCon(QSize designed, QWidget* parent);
    QLabel* addNumber(const QString& text, int width);
    QLabel* addTitle(const QString& text, int width, int grey);
    void addButtons(std::initializer_list<Button> buttons);
    NameBoxClass* addNameBox();

    // The command of a key, or 0 for a command that is not an editor action.
    virtual qint64 actionOf(const QString& key) const = 0;
    // A key whose command is not an editor action ("ed" on the sound bar).
    virtual void performOther(const QString& key) { Q_UNUSED(key); }

    static QString keyOf(const QString& caption) { return caption.left(2).toLower(); }

private:
    QMap<int, QPushButton*> buttons_;
    QLabel* title_ = nullptr;
};
