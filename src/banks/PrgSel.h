#pragma once
// "Sound Select": the sound bank grids of the editor, embedded to choose the sound a multi
// instrument (ShowMe) or a drum-map slot (ShowMeDrum) plays. The embedded SoundBankCon
// does the picking and sending; this window aims it, shapes itself and keeps its title.
// Closing destroys it.
#include <QWidget>

class QPushButton;
class SoundBankCon;

class PrgSel : public QWidget {
    Q_OBJECT
public:
    explicit PrgSel(QWidget* parent = nullptr);

    SoundBankCon* SoundBank() const { return bank_; }
    QPushButton* PushButton1() const { return done_; }

    void ShowMe(int instrument);
    void ShowMeDrum(int slot);
    // "Sound Select - Instrument n" or "Sound Select - Drum Map n".
    QString Title() const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void present(int width);

    SoundBankCon* bank_ = nullptr;
    QPushButton* done_ = nullptr;
};

namespace Win {
// The open picker, or a new hidden one; the ...Open form returns null instead.
::PrgSel& PrgSel();
::PrgSel* PrgSelOpen();
} // namespace Win
