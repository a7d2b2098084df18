#pragma once
// The "Global Settings" window: the global parameter page and a Close button. It asks the
// synth for its global dump each time it becomes active, says so in a line of its own when
// no dump comes back, and routes every edit of the page (renumbered on the microQ).
#include <QWidget>
#include <QTimer>

class GlobalClass;
class QLabel;
class QPushButton;

class QGlb : public QWidget {
    Q_OBJECT
public:
    // How long the window waits for the global dump before it says that none came.
    static inline int NoAnswerMs = 2500;
    static QString NoAnswerText();

    explicit QGlb(QWidget* parent = nullptr);
    ~QGlb() override;

    GlobalClass* GlobalC() const { return page_; }
    QPushButton* PushButton1() const { return close_; }
    QLabel* AnswerLine() const { return answer_; }
    qint64 CMenuIndex = 0;

    // One edit of a box (the Q's number): to the routing, on the microQ by its own number;
    // a box the microQ lacks sends nothing.
    void GlobParChange(int index, int value);
    void GlobalC_ShowMenu(int index);
    void C_Menu(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Activate();
    void Event_Close();
    void dumpApplied();

    GlobalClass* page_;
    QPushButton* close_;
    QLabel* answer_;
    QTimer noAnswer_;
    bool closed_ = false;
};

namespace GlobalSettings {
// Editor action 111: the window, created when none is open, shown and brought up.
void Open();
// Closes the open window (tests).
void Reset();
} // namespace GlobalSettings

namespace Win {
// The open window, or null.
::QGlb* QGlbOpen();
} // namespace Win
