#pragma once
// The rename dialog for one sound, drum map or multi, wherever it lives. A caller asks
// for the dialog and calls one Show operation with a kind word; OK applies the typed
// name for that kind (RenameTargets) and closes, Cancel only closes. Closing destroys
// the dialog, so every opening starts fresh. It is shown application-modal without a
// nested event loop: the caller returns at once and the dialog does the work.
#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class mQ_SND;
class mQ_MLT;

// The category label: dark red under the mouse, a click offers the categories.
class RenCatLabel : public QLabel {
    Q_OBJECT
public:
    explicit RenCatLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const char* colour);
};

class RenWin : public QDialog {
    Q_OBJECT
public:
    explicit RenWin(QWidget* parent = nullptr);

    QString Ren_Type;
    qint64 Ren_Prog = 0;
    qint64 Ren_Cat = 0;
    qint64 Ren_Bank = 0;

    QWidget* RoundRectangle1() const { return round_; }
    QLineEdit* RenName() const { return name_; }
    RenCatLabel* CatText() const { return cat_; }
    QPushButton* PushOK() const { return ok_; }
    QPushButton* PushButton1() const { return cancel_; }

    // owner is accepted for the callers' sake; the dialog does not depend on it.
    void ShowSND(const QString& kind, const mQ_SND& snd, qint64 bank, qint64 prog, QWidget* owner = nullptr);
    void ShowMLT(const QString& kind, const mQ_MLT& mlt, qint64 bank, qint64 prog, QWidget* owner = nullptr);
    // A genetics sound: kind "TOP" for Top Offspring entry `entry`, "OFF" for kid `entry`.
    void ShowGEN(const QString& kind, const mQ_SND& snd, qint64 entry, QWidget* owner = nullptr);

    // Offers the 32 categories ("1 - <name>" ...) and takes the choice.
    void Cat_Menu();
    void PushOK_Action();
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const QString& kind, qint64 category, const QByteArray& name);
    void present();

    QWidget* round_ = nullptr;
    QLineEdit* name_ = nullptr;
    RenCatLabel* cat_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

namespace Win {
// The open rename dialog, or a new one.
::RenWin& RenWin();
// The open rename dialog, or null.
::RenWin* RenWinOpen();
} // namespace Win

// Where the "SNAP" kind places the dialog: the snapshot window's frame. Unset: the
// dialog keeps its default place.
namespace RenWinPlacement {
inline std::function<QRect()> SnapWindowFrame;
}
