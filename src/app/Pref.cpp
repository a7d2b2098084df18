/*
 * Builds a modal preferences dialog whose check boxes each write 1 or 0 into a preference integer
 * when toggled. Event_Open then sets each box from its preference's current value with its signals
 * blocked, so opening the dialog never writes a preference back. showPref runs the dialog on the
 * stack, so each call builds a fresh one.
 */
#include "app/Pref.h"

#include <algorithm>

#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

QCheckBox* Pref::box(const char* caption, int top, int width, int* preference)
{
    auto* b = new QCheckBox(QString::fromLatin1(caption), this);
    // The given widths fit the original system font; never cut a caption short.
    b->setGeometry(29, top, std::max(width, b->sizeHint().width()), 20);
    // Set before the toggled connection exists, so this placeholder writes nothing; Event_Open
    // replaces it with the preference's value.
    b->setChecked(true);
    // The lambda keeps only the preference's address, so the integer it points to must outlive the
    // box.
    connect(b, &QCheckBox::toggled, this, [preference](bool on) { *preference = on ? 1 : 0; });
    return b;
}

Pref::Pref(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Editor Preferences"));
    setModal(true);
    setFixedSize(492, 204);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Created in tab order.
    check4_ = box("Use Sound data byte offset  (mQ-system bug fix)", 44, 310, &PF_BYTEAJ);
    check3_ = box("Use Auto Dump during editing (General Q-system bug fix)", 14, 376, &PF_MDUMP);
    check5_ = box("Set Mouse Piano in a separate window", 74, 310, &PF_NEWPIANO);
    check6_ = box("Enable Computer Keyboard playing notes", 104, 286, &PF_CKEY);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(381, 169, 80, 22);
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    check7_ = box("Save Sound Library on exit", 134, 286, &PF_LIBSAVE);
    Event_Open();
}

void Pref::Event_Open()
{
    const std::pair<QCheckBox*, int> boxes[] = {
        {check3_, PF_MDUMP}, {check4_, PF_BYTEAJ}, {check5_, PF_NEWPIANO}, {check6_, PF_CKEY}, {check7_, PF_LIBSAVE}};
    for (auto [b, value] : boxes) {
        const QSignalBlocker quiet(b);
        b->setChecked(value != 0);
    }
}

namespace Win {
void showPref(QWidget* parent)
{
    Pref window(parent);
    window.exec();
}
}
