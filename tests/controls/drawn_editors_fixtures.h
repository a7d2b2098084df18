#pragma once
// Small set-ups shared by the tests of the drawn controls: the configurations the panels,
// bank screens and keyboard give these controls.
#include <QString>

#include "controls/BCGridSimple.h"
#include "controls/BCGridVoice.h"
#include "controls/Envelop.h"
#include "controls/Suvak.h"

namespace drawn_fixtures {

// The envelope panels' editor (464 x 108, levels 0-127) with a typical envelope.
inline void setUpPanelEnvelope(Envelop& env)
{
    env.resize(464, 108);
    env.NumberOfLines = 6;
    env.HasGrid = true;
    env.HasMidGrid = true;
    env.offset = 0;
    env.SkipY[0] = env.SkipY[3] = env.SkipY[6] = true;
    for (int i : {0, 1, 2, 4, 6})
        env.Box[i] = true;
    env.MaxX = 127;
    env.MinY = 0;
    env.MaxY = 127;
    env.Initialize();
    const int times[] = {30, 60, 50, 70, 50, 80};
    const int levels[] = {127, 90, 90, 60, 60, 0};
    for (int i = 1; i <= 6; ++i) {
        env.SetValueX(i, times[i - 1], false);
        env.SetValueY(i, levels[i - 1], false);
    }
}

inline void setListColours(BCGridSimple& list)
{
    list.ColorBack = QColor(0, 0, 0);
    list.ColorFore = QColor(128, 255, 255);
    list.ColorSel = QColor(0, 0, 160);
    list.ColorGrid = QColor(192, 192, 192);
    list.RowHeight = 16;
    list.TextSize = 12;
}

// A bank grid as the bank browsers fill it.
inline void fillBank(BCGridVoice& grid, const char* letter, int rows = 100)
{
    grid.RowHeight = 20;
    grid.TextSize = 12;
    grid.Cols = 3;
    grid.HasGrid = true;
    grid.Heading = QStringLiteral("Bank %1").arg(QLatin1String(letter));
    for (int r = 0; r < rows; ++r) {
        grid.AddRow(QString::number(r));
        grid.Cell(r, 1) = QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(r + 1, 3, 10, QLatin1Char('0'));
        grid.Cell(r, 2) = QStringLiteral("Sound %1").arg(r + 1);
    }
}

// The on-screen keyboard's pitch, modulation and velocity sliders.
inline void configureKeyboardSliders(Suvak& pitch, Suvak& mod, Suvak& vel)
{
    for (Suvak* s : {&pitch, &mod, &vel}) {
        s->resize(12, 46);
        s->Min = 0;
        s->Max = 127;
    }
    pitch.CntType = mod.CntType = Suvak::Reset;
    pitch.ResetVal = 64;
    vel.CntType = Suvak::Vertical;
    QObject::connect(&pitch, &Suvak::Initialize, &pitch, [&pitch] {
        pitch.ValueColor = Qt::white;
        pitch.ZoneColor = QColor(0x55, 0x55, 0x55);
    });
    QObject::connect(&mod, &Suvak::Initialize, &mod, [&mod] {
        mod.ValueColor = Qt::white;
        mod.ZoneColor = QColor(0x55, 0x55, 0x55);
    });
    QObject::connect(&vel, &Suvak::Initialize, &vel, [&vel] {
        vel.ValueColor = QColor(0xEB, 0xEB, 0xEB);
        vel.ZoneColor = Qt::black;
    });
}

} // namespace drawn_fixtures
