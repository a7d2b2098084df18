/*
 * A modal three-button question box. The buttons come from a table whose index is the answer: 0
 * Cancel, 1 OK, 2 NO. A press records that index, then rejects for 0 and accepts otherwise. Ask
 * builds a box, turns carriage returns into line breaks, runs it with exec and returns the
 * recorded answer.
 */
#include "banks/MesQ.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
struct MesQButtonSpec {
    int index;
    int left;
    const char* text;
};
// Creation (tab) order; the index is the answer, not the place on screen.
constexpr MesQButtonSpec MesQButtons[] = {{0, 43, "&Cancel"}, {2, 130, "&NO"}, {1, 217, "&OK"}};
} // namespace

MesQ::MesQ(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ZuzizEredad"));
    setFixedSize(327, 88);
    setModal(true);
    // CustomizeWindowHint limits the title bar to the hints listed, so no close button is asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    for (const MesQButtonSpec& b : MesQButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setGeometry(b.left, 59, 75, 23);
        // With autoDefault off on all three and default set only on index 1, Enter presses OK
        // whichever button has focus.
        button->setAutoDefault(false);
        button->setDefault(b.index == 1);
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { cmdOK_Action(i); });
        // Stored by answer rather than by creation order, so cmdOK(1) is OK although it is made
        // third.
        buttons_[b.index] = button;
    }
    label_ = new QLabel(QStringLiteral("-"), this);
    label_->setGeometry(7, 5, 316, 48);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setStyleSheet(QStringLiteral("color: #000000"));
}

// Any index outside 0 to 2, such as -1 or 3, gives null.
QPushButton* MesQ::cmdOK(int index) const { return index >= 0 && index < 3 ? buttons_[index] : nullptr; }

void MesQ::cmdOK_Action(int index)
{
    answer_ = index;
    if (index == 0)
        reject();
    else
        accept();
}

int MesQ::Ask(const QString& text)
{
    // The QPointer turns null if the box is deleted during exec; the answer then falls back to 0,
    // and deleting a null pointer does nothing.
    QPointer<MesQ> box = new MesQ;
    // Kept alive past closing so its answer can still be read after exec returns.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // The question's line breaks are carriage returns.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->Label()->setText(shown);
    box->exec(); // Escape and closing reject: the answer stays Cancel
    const int answer = box ? box->answer() : 0;
    delete box;
    return answer;
}
