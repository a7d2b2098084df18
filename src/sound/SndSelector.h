#pragma once
// "Sound Selector": picks a program of the editor's banks and copies one section of it
// (effects, modulation slots, modifiers or arpeggiator) into the sound or drum map being
// edited at every selection. Application-modal without a nested loop: ShowMe returns at
// once; OK or the close box closes and destroys the window.
#include <QWidget>
#include <array>

class QPushButton;
class QTableWidget;
class mQ_SND;

class SndSelector : public QWidget {
    Q_OBJECT
public:
    explicit SndSelector(QWidget* parent = nullptr);

    QString TypeX;
    int BankCur = 0;

    QPushButton* BankX(int index) const { return index >= 0 && index < 6 ? banks_[size_t(index)] : nullptr; }
    QTableWidget* PrList() const { return list_; }
    QPushButton* PushButton1() const { return ok_; }

    // kind "FX", "SLT", "MOD" or "ARP".
    void ShowMe(const QString& kind);
    void BankSel(int bank);
    void Action(const mQ_SND& snd);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrList_Change();

    std::array<QPushButton*, 6> banks_{};
    QTableWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

namespace Win {
// The open picker, or a new one (built, bank A listed, not shown).
::SndSelector& SndSelector();
::SndSelector* SndSelectorOpen();
} // namespace Win
