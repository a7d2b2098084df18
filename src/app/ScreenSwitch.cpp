/*
 * Switches the main window between its four edit screens. Each layout hides the containers that
 * the Cont_*_ON flags mark as showing, moves the containers it needs to the strip below the top
 * controls, restores them and sets their flags. It then shows or hides bar buttons and, for three
 * of the layouts, asks the synth for a dump. Containers are fetched from the main window each time
 * and may be null, so every step checks for null before using one.
 */
#include "app/Menu_Module.h"

#include "app/EditorActions.h"
#include "app/QMain.h"
#include "app/bars/mQBarCon.h"
#include "multi/MultiEditCon.h"
#include "ui/ScreenContainer.h"
#include "sound/SndEdit.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;

namespace Menu_Module {
namespace {

// Screens start at this y, below the tool bar and the status lines.
constexpr int Top = 75;

using Screen = QMain::Screen;

// The cast yields null when the screen has no component or its component is not a ScreenContainer.
ScreenContainer* screen(Screen s)
{
    return qobject_cast<ScreenContainer*>(Win::QMain().component(s));
}
ScreenContainer* SoundBank() { return screen(Screen::SoundBank); }
ScreenContainer* MultiBank() { return screen(Screen::MultiBank); }
MultiEditCon* MultiEdit() { return qobject_cast<MultiEditCon*>(screen(Screen::MultiEdit)); }
ScreenContainer* MultiInst() { return screen(Screen::MultiInst); }
SndEdit* InstE() { return qobject_cast<SndEdit*>(screen(Screen::InstE)); }

void hide(ScreenContainer* c)
{
    if (c)
        c->HideMe();
}

void place(QWidget* c, int left, int top)
{
    if (c)
        c->move(left, top);
}

// This does nothing when the bar is missing, is not an mQBarCon, or has no button at that index.
void setBarButton(Screen bar, int index, bool visible)
{
    if (auto* b = qobject_cast<mQBarCon*>(Win::QMain().component(bar)))
        if (QPushButton* p = b->Comm(index))
            p->setVisible(visible);
}

// The bank is hidden first when it is visible, so RestoreME always runs on a hidden container. Of
// the other flags, only Cont_MultiInst_ON is cleared here.
void soundBankScreen()
{
    setBarButton(Screen::mQSoundBar, 2, false);
    if (Cont_InstE_ON)
        hide(InstE());
    if (Cont_MultiBank_ON)
        hide(MultiBank());
    if (Cont_MultiEdit_ON)
        hide(MultiEdit());
    if (Cont_MultiInst_ON)
        hide(MultiInst());
    Cont_MultiInst_ON = false;
    ScreenContainer* bank = SoundBank();
    if (bank && !bank->isHidden())
        bank->HideMe();
    if (bank)
        bank->RestoreME();
    Cont_SoundBank_ON = true;
}

// When Cur_SBn is above 3, the editor action is performed and only the sound bank is hidden.
// Cont_InstE_ON is not set on that path.
void soundEditScreen()
{
    if (Cur_SBn > 3) {
        // A drum map is edited in its own window, which registers its showing here.
        setBarButton(Screen::mQSoundBar, 2, false);
        EditorActions::perform(125);
        if (Cont_SoundBank_ON)
            hide(SoundBank());
        return;
    }
    setBarButton(Screen::mQSoundBar, 2, true);
    if (Cont_MultiBank_ON)
        hide(MultiBank());
    if (Cont_SoundBank_ON)
        hide(SoundBank());
    if (Cont_MultiEdit_ON)
        hide(MultiEdit());
    if (Cont_MultiInst_ON)
        hide(MultiInst());
    Cont_MultiInst_ON = false;
    Cont_InstE_ON = true;
    if (SndEdit* map = InstE()) {
        map->move(0, Top);
        map->RestoreMe();
    }
    // QMODE 0 requests with 0x20 and no instrument; any other mode requests with 0x30 and the
    // current instrument.
    if (QMODE == 0)
        qmidi::Dump_reqest(0, 0x20, 0);
    else
        qmidi::Dump_reqest(0, 0x30, CUR_INS);
}

// The multi editor sits directly right of the bank: a bank at x 0 and 300 wide puts the editor at
// (300, 75). With no bank, the editor goes to x 0.
void multiBankScreen()
{
    setBarButton(Screen::mQMultiBar, 2, false);
    setBarButton(Screen::mQMultiBar, 4, false);
    if (Cont_InstE_ON)
        hide(InstE());
    if (Cont_SoundBank_ON)
        hide(SoundBank());
    if (Cont_MultiInst_ON)
        hide(MultiInst());
    Cont_MultiInst_ON = false;
    ScreenContainer* bank = MultiBank();
    place(bank, 0, Top);
    if (bank)
        bank->RestoreME();
    Cont_MultiBank_ON = true;
    const int x = bank ? bank->x() + bank->width() : 0;
    MultiEditCon* edit = MultiEdit();
    place(edit, x, Top);
    Cont_MultiEdit_ON = true;
    if (edit)
        edit->RestoreME();
    qmidi::Dump_reqest(1, 0x20, 0);
}

// The editor goes at x 0, the instrument strip to its right, and the sound editor under that
// strip. An editor 400 wide and a strip 120 high put the sound editor at (400, 195).
void multiEditScreen()
{
    setBarButton(Screen::mQMultiBar, 2, true);
    setBarButton(Screen::mQMultiBar, 4, true);
    if (Cont_MultiBank_ON)
        hide(MultiBank());
    if (Cont_SoundBank_ON)
        hide(SoundBank());
    MultiEditCon* edit = MultiEdit();
    place(edit, 0, Top);
    Cont_MultiEdit_ON = true;
    if (edit)
        edit->RestoreME();
    const int x = edit ? edit->x() + edit->width() : 0;
    ScreenContainer* strip = MultiInst();
    place(strip, x, Top);
    Cont_MultiInst_ON = true;
    if (strip)
        strip->RestoreME();
    const int y = (strip ? strip->height() : 0) + Top;
    if (SndEdit* map = InstE()) {
        map->move(x, y);
        map->RestoreMe();
    }
    Cont_InstE_ON = true;
    if (edit)
        edit->SetInstument(CUR_INS);
}

} // namespace

// Action numbers other than the four screens are ignored.
void Switch_Edit_Screen(qint64 n)
{
    switch (n) {
    case Actions::SoundEditScreen:
        soundEditScreen();
        break;
    case Actions::MultiEditScreen:
        multiEditScreen();
        break;
    case Actions::MultiBankScreen:
        multiBankScreen();
        break;
    case Actions::SoundBankScreen:
        soundBankScreen();
        break;
    default:
        break;
    }
}

} // namespace Menu_Module
