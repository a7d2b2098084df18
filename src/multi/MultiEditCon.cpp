#include "multi/MultiEditCon.h"

#include <QPalette>

#include "multi/MultiInstCon.h"
#include "sound/SndEdit.h"
#include "ui/ScreenComponents.h"
#include "midi/SysexViews.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

using namespace Public_Properties_Module;

namespace {
constexpr int InstRowTop = 6;
constexpr int InstRowPitch = 33;
constexpr int MultiInstrumentBuffer = 0x30;
const QColor Plain(0xD8, 0xD8, 0xD8);
const QColor Current(0xFF, 0xC8, 0x40);

int bankOf(int instrument) { return Par_MLT[32 + 22 * instrument]; }
}

MultiEditCon::MultiEditCon(QWidget* parent) : ScreenContainer({50, -100, 20, 10}, {219, 540}, std::nullopt, parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2C, 0x2E, 0x30));
    setPalette(pal);
    for (int i = 0; i < Rows; ++i) {
        auto* l = new QLabel(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), this);
        l->setObjectName(QStringLiteral("Inst%1").arg(i));
        l->setGeometry(6, InstRowTop + i * InstRowPitch, 207, 28);
        l->setFocusPolicy(Qt::NoFocus);
        rows_[i] = l;
        mark(i, false);
    }
}

void MultiEditCon::mark(int i, bool current)
{
    QLabel* l = rows_[i];
    QFont f = l->font();
    f.setBold(current);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, current ? Current : Plain);
    l->setPalette(pal);
    l->setProperty("current", current);
}

void MultiEditCon::SetRowCaption(int i, const QString& caption)
{
    if (QLabel* l = Inst(i))
        l->setText(QStringLiteral("%1  %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(caption));
}

void MultiEditCon::SetInstument(int i)
{
    if (i < 0 || i >= Rows)
        return;
    if (CUR_INS >= 0 && CUR_INS < Rows)
        mark(CUR_INS, false);
    CUR_INS = i;
    mark(i, true);

    if (auto* strip = qobject_cast<MultiInstCon*>(ScreenComponents::find(QStringLiteral("MultiInst"))))
        strip->FormActivate();
    const bool drum = bankOf(i) > 3;
    qmidi::Dump_reqest(drum ? 2 : 0, MultiInstrumentBuffer, i);

    const QWidget* bank = ScreenComponents::find(QStringLiteral("MultiBank"));
    if (Cont_MultiBank_ON && bank && !bank->isHidden())
        return;
    auto* map = qobject_cast<SndEdit*>(ScreenComponents::find(QStringLiteral("InstE")));
    if (drum) {
        if (map)
            map->HideMe();
    } else {
        if (map)
            map->RestoreMe();
        if (Q_Declar::DrumEdit_ON)
            SysexViews::call(SysexViews::CloseView, QStringLiteral("DrumEdit"));
    }
}
