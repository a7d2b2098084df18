/*
 * Ch_Mix is the multi mixer's panel of per-instrument strips, built from MultiLayout::mixer().
 * Value changes go to MultiEdits::apply with the strip's index, menu requests open a value menu,
 * and name labels open a program picker and turn bold under the pointer. UpdateMe reloads every
 * strip from the multi record and from the sound or drum parameters, while SetField and SetEffects
 * set single controls. Chan_Mix is the tool window holding the panel: it refreshes it when shown
 * and when activated, and keeps Ch_Mix_W at 1 while open and 0 after a close or destruction.
 */
#include "multi/Chan_Mix.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "multi/MultiEdits.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiViews.h"
#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
void playKey(QKeyEvent* event)
{
    // Only printable text is played, and only when a PlayKey handler is set; the event is accepted
    // in every case, so parents never get it.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && MultiViews::PlayKey)
        MultiViews::PlayKey(event);
    event->accept();
}
} // namespace

Ch_Mix::Ch_Mix(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    MultiControls::Handlers handlers;
    // The strip is the sender's index.
    handlers.value = [](ParameterM* p, const MultiLayout::ControlRow& row) {
        // The strip's index serves as both instrument arguments.
        MultiEdits::apply(row, p->Index, p->Index, p->Value);
    };
    handlers.menu = [this](ParameterM* p, const MultiLayout::ControlRow&) { showMenu(p); };
    for (QWidget* w : MultiControls::build(this, MultiLayout::mixer(), handlers)) {
        auto* label = qobject_cast<NameLabel*>(w);
        if (!label)
            continue;
        // The picker opens for the label's own strip, read from label->Index.
        connect(label, &NameLabel::MouseDown, this, [label] {
            if (MultiViews::ShowProgramPicker)
                MultiViews::ShowProgramPicker(label->Index);
        });
        connect(label, &NameLabel::MouseExit, this, [label] { label->setBold(false); });
        connect(label, &NameLabel::MouseEnter, this, [label] { label->setBold(true); });
    }
}

ParameterM* Ch_Mix::control(const QString& set, int i) const
{
    // Indexes outside 0 to Instruments - 1 give null without a lookup.
    return i >= 0 && i < Instruments ? MultiControls::find<ParameterM>(this, set, i) : nullptr;
}

NameLabel* Ch_Mix::ParA(int i) const
{
    return i >= 0 && i < Instruments ? MultiControls::find<NameLabel>(this, QStringLiteral("ParA"), i) : nullptr;
}

void Ch_Mix::UpdateMe()
{
    GonotGuard quiet;
    for (int i = 0; i < Instruments; ++i) {
        ParL(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Level)]);
        InsDtn(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Detune)]);
        InsTrn(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Transpose)]);
        InsPat(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Pattern)]);
        InsCh(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Channel)]);
        ParP(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Pan)]);
        InsOut(i)->SetValue(Par_MLT[MultiRecord::instrumentByte(i, MultiRecord::Output)]);
        // A drum instrument's effect levels come from the drum parameters; any other from that
        // instrument's own sound parameters.
        if (MultiEdits::drumInstrument(i)) {
            InsFX1(i)->SetValue(Par_drm[289]);
            InsFX2(i)->SetValue(Par_drm[305]);
        } else {
            InsFX1(i)->SetValue(Par_SND[i][129]);
            InsFX2(i)->SetValue(Par_SND[i][145]);
        }
        UpdateVoice(i);
    }
}

void Ch_Mix::UpdateVoice(int i)
{
    const MultiEditCon* panel = MultiEditCon::Instance();
    // With no edit panel, every name label shows " -".
    const InstRow* row = panel ? panel->Inst(i) : nullptr;
    if (NameLabel* label = ParA(i))
        label->setText(QStringLiteral(" ") + (row ? row->Caption : QStringLiteral("-")));
}

void Ch_Mix::SetField(int field, int i, int value)
{
    // Maps field codes to control sets, e.g. field 3 sets strip i's "ParL" control.
    static const QHash<int, QString> sets{{2, "InsCh"}, {3, "ParL"},  {4, "InsTrn"}, {5, "InsDtn"},
                                          {6, "InsOut"}, {8, "ParP"}, {11, "InsPat"}};
    if (ParameterM* p = control(sets.value(field), i))
        p->SetValue(value);
}

void Ch_Mix::SetEffects(int i, int fx1, int fx2)
{
    if (ParameterM* p = InsFX1(i))
        p->SetValue(fx1);
    if (ParameterM* p = InsFX2(i))
        p->SetValue(fx2);
}

void Ch_Mix::showMenu(ParameterM* p)
{
    // Records which strip and value type the open menu belongs to.
    CIndex = p->Index;
    C_Type = p->ValueLabIndex;
    MultiControls::valueMenu(C_Type, p->Max, CIndex);
}

void Ch_Mix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
    // Separators in a staircase under the name labels, each with a white shadow.
    auto lines = [&p](const QColor& colour, int shift) {
        p.setPen(colour);
        for (int g = 0; g < 4; ++g) {
            for (int k = 1; k <= 4; ++k) {
                // Strip lines start 16 pixels lower for each step; e.g. g = 1, k = 2 draws x = 306
                // from y = 61. Group lines at x = 206, 412 and 618 start at y = 109.
                const int x = 206 * g + 50 * k + shift;
                p.drawLine(x, 45 + 16 * (k - 1), x, 700);
            }
            if (g < 3)
                p.drawLine(206 * g + 206 + shift, 109, 206 * g + 206 + shift, 700);
        }
    };
    lines(QColor(0xE0, 0xE0, 0xE0), 0);
    lines(QColor(0xFF, 0xFF, 0xFF), 1);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xEB, 0xEB, 0xEB));
    // Each strip's number in the 50 pixels up to the next one's.
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k)
            FitText::draw(p, baselineRoom(f, 23 + 203 * g + 50 * k, 14, 48), Qt::AlignLeft | Qt::AlignBottom,
                          QStringLiteral("%1.").arg(4 * g + k + 1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 2, 2));
    for (int i = 0; i < Instruments; ++i) {
        const QRect r = ParA(i)->geometry();
        // A dark box behind each name label, reaching 4 pixels left of it.
        p.drawRoundedRect(QRect(r.left() - 4, r.top(), r.width() + 4, r.height()), 2, 2);
    }
}

void Ch_Mix::keyPressEvent(QKeyEvent* event) { playKey(event); }

Chan_Mix::Chan_Mix(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Multi Mixer"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(MultiLayout::mixerWidth(), 705);
    mixer_ = new Ch_Mix(this);
    mixer_->setObjectName(QStringLiteral("Ch_Mixer"));
    mixer_->setGeometry(0, 0, MultiLayout::mixerWidth() - 1, 732);
    // Stays 1 until closeEvent or the destructor resets it.
    Ch_Mix_W = 1;
}

Chan_Mix::~Chan_Mix()
{
    // closeEvent has already reset the flag when the window was closed.
    if (!closed_)
        Ch_Mix_W = 0;
}

void Chan_Mix::activated()
{
    mixer_->UpdateMe();
    // Focus moves to the window, so its keys go to playKey.
    setFocus();
}

void Chan_Mix::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QWidget::changeEvent(event);
}

void Chan_Mix::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activated();
}

void Chan_Mix::closeEvent(QCloseEvent* event)
{
    event->accept();
    // closed_ lets Win::Chan_Mix drop this window before its deferred deletion runs.
    Ch_Mix_W = 0;
    closed_ = true;
}

void Chan_Mix::keyPressEvent(QKeyEvent* event) { playKey(event); }

namespace Win {

::Chan_Mix& Chan_Mix()
{
    static QPointer<::Chan_Mix> window;
    if (window && window->isClosed())
        window.clear(); // the next one comes at once, not after the deletion
    // The window is owned by MultiViews::Owner's widget when that hook is set, otherwise it has no
    // parent.
    return SingleWindows::get(window, [] { return new ::Chan_Mix(MultiViews::Owner ? MultiViews::Owner() : nullptr); });
}

} // namespace Win
