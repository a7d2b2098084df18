/*
 * A fixed-size modal dialog with one button per model. A click stores the model in Q_Synth and
 * accepts the dialog. Every close request is refused until a choice has been made, and showing the
 * dialog resets that choice.
 */
#include "app/SelectQ.h"

#include <QCloseEvent>

#include "model/Public_Properties_Module.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

SelectQ::SelectQ(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Q model:"));
    setModal(true);
    setFixedSize(236, 77);
    // No close box: the dialog ends only with a model chosen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    const char* captions[] = {"MicroQ", "Q/Qrack"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("PushButton1"));
        b->setProperty("index", i);
        b->setGeometry(73, 14 + 28 * i, 91, 22);
        b->setAutoDefault(false);
        b->setDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        buttons_[i] = b;
    }
}

// An index other than 0 or 1 leaves Q_Synth unchanged. It still accepts the dialog if Q_Synth
// already holds one of the two models.
void SelectQ::Command1_Click(int index)
{
    if (index == 0)
        Q_Synth = ModelMicroQ;
    else if (index == 1)
        Q_Synth = ModelQ;
    chosen_ = Q_Synth == ModelQ || Q_Synth == ModelMicroQ;
    if (chosen_)
        done(QDialog::Accepted);
}

// Resetting here means every showing needs a fresh click before the dialog can close.
void SelectQ::showEvent(QShowEvent* event)
{
    chosen_ = false;
    QDialog::showEvent(event);
}

void SelectQ::closeEvent(QCloseEvent* event)
{
    if (chosen_)
        event->accept();
    else
        event->ignore();
}

namespace Win {
::SelectQ& SelectQ()
{
    static QPointer<::SelectQ> dialog;
    return SingleWindows::get(dialog);
}
}
