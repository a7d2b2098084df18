/*
 * Builds and runs a sound parameter's value menu. MenuRows makes one row per value of the
 * parameter. LoadProgMenus records the parameter in IndexPop, shows the rows through PopMeMenu and
 * passes the picked row to Apply. RealParameter and MergePseudo map each pseudo-parameter onto its
 * real parameter and pack a field value into that parameter's bits.
 */
#include "controls/PopUP_Module.h"

#include "ui/Migration_Module.h"
#include "controls/ParameterValues.h"


namespace PopUP_Module {
int RealParameter(int pseudo)
{
    switch (pseudo) {
    case 388:
    case 389:
        return 58;
    case 390:
    case 391:
        return 196;
    case 392:
    case 393:
        return 208;
    case 394:
    case 395:
        return 220;
    case 396:
    case 397:
        return 232;
    default:
        return 0;
    }
}

// Example for pseudo 388 with current 53 and v 2: (53 / 16) * 16 + 2 gives 48 + 2, which is 50.
// Only bits 0-3 are replaced.
int MergePseudo(int pseudo, int current, int v)
{
    if (pseudo == 388)
        return (current / 16) * 16 + v; // play mode: bits 0-3
    if (pseudo == 389)
        return (current % 2) + 16 * v; // unison: bits 4 and up (keeps only bit 0)
    if (pseudo >= 390 && pseudo <= 397) {
        if (pseudo % 2 == 0)
            return (current / 32) * 32 + v; // envelope mode: bits 0-4
        // Example for pseudo 391 with current 70 and v 1: 32 + 70 % 32 gives 32 + 6, which is 38.
        return 32 * v + (current % 32);     // envelope trigger: bits 5 and up
    }
    return v;
}

QStringList MenuRows(int p)
{
    QStringList rows;
    for (int v : ParameterValues::valueSet(p))
        rows << QStringLiteral("%1  %2").arg(v, 3, 10, QLatin1Char('0')).arg(ParameterValues::soundText(p, v));
    return rows;
}

void ShowMenuPrg(int p)
{
    if (p == 1000)
        return;
    LoadProgMenus(p);
}

void LoadProgMenus(int p)
{
    IndexPop = p;
    const QStringList rows = MenuRows(p);
    const int chosen = Migration_Module::PopMeMenu(rows);
    // A negative or out-of-range index leaves the parameter unchanged and Apply is not called.
    if (chosen < 0 || chosen >= rows.size())
        return;
    if (Apply)
        Apply(rows.at(chosen));
}

} // namespace PopUP_Module
