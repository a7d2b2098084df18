#pragma once
// "Effects": the sound editor's effects page (Cont_fx) working on the drum map's effects,
// Par_drm 288-319. Drum mode (DrumON) holds from before the page is built until the window
// closes. Application-modal without a nested loop: opening returns at once; "Done" or the
// close box closes and destroys it. Only the drum map window's effect-type boxes open it.
#include <QWidget>

class ButtonClassSilver;
class QKeyEvent;
namespace Sections {
class Cont_fx;
}

class FX_Drum : public QWidget {
    Q_OBJECT
public:
    explicit FX_Drum(QWidget* parent = nullptr);
    ~FX_Drum() override;

    Sections::Cont_fx* CN_FX() const { return page_; }
    ButtonClassSilver* OKbut() const { return done_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A drum map effect value was stored (an edit, a load, a copy): the page shows it.
    void followValue(int number, int value);
    // A type picked from the page's value menu: its knob page is rebuilt.
    void showPage(int number, int value);
    void release();

    Sections::Cont_fx* page_ = nullptr;
    ButtonClassSilver* done_ = nullptr;
    bool released_ = false;
};

namespace Win {
// Opens the effects window over `owner` in drum mode, or raises the open one.
FX_Drum& ShowDrumEffects(QWidget* owner);
FX_Drum* FX_DrumIfOpen();
} // namespace Win
