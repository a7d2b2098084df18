/*
 * Install connects the SysEx views' pattern signals to ReceivePattern and Pattern_Parameter. It
 * also fills Pattern_Module::view with hooks that each go through Win::PatEdit, so any routed
 * value opens the editor when none is open. ReceivePattern opens both windows and fills the
 * editor's header.
 */
#include "pattern/PatternWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "controls/KeyGridCon.h"
#include "midi/SysexViews.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "pattern/PatBankCon.h"
#include "pattern/PatEdit.h"
#include "pattern/Pattern_Module.h"
#include "pattern/PatternTimer.h"
#include "pattern/PhanPat.h"

using namespace Public_Properties_Module;

namespace PatternWindows {

void Install()
{
    QObject* ctx = Listeners::Renew("PatternWindows");
    SysexViews::Views* views = &SysexViews::views();
    QObject::connect(views, &SysexViews::Views::PatternEditorLoad, ctx, ReceivePattern);
    QObject::connect(views, &SysexViews::Views::PatternParameter, ctx, Pattern_Module::Pattern_Parameter);
    Pattern_Module::view.show = [](const Pattern_Module::Display& d) { Win::PatEdit().Show(d); };
    Pattern_Module::view.autoDump = [] { return Win::PatEdit().AutoB()->isChecked(); };
    Pattern_Module::view.stopDumpTimer = [] { Win::PatEdit().BFMTmr()->stop(); };
    Pattern_Module::view.startDumpTimer = [] { Win::PatEdit().BFMTmr()->start(); };
}

void ReceivePattern(const mQ_Pat& pattern)
{
    PatEdit& editor = Win::PatEdit();
    PhanPat& bank = Win::PhanPat();
    // The header names the current entry of the pattern-bank window's list.
    const BankGrid* list = bank.PatBank()->MlGrid(Cur_PBn);
    editor.CurMltN()->setText((list ? list->Cell.at(Cur_PPr, 0) : QString()) + QStringLiteral("  "));
    editor.CurINo()->setText(QString::fromLatin1(pattern.Name()));
    // The view is collapsed only while the key grid is showing.
    if (!editor.KeyGrid()->isHidden())
        editor.CollapsePat();
}

} // namespace PatternWindows
