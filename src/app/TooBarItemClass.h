#pragma once
// The drawn tool bar of the main window: a row of picture buttons with captions. A click
// completed on a button raises Click with its caption; "Multi" and "Sound" are latched to
// show the synth's mode. A button whose command cannot run now is drawn dimmed and takes
// no clicks.
#include <QString>
#include <QWidget>
#include <array>

class QPainter;

class TooBarItemClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxItems = 13;
    static constexpr int ItemWidth = 50;
    static constexpr int ItemHeight = 36;

    // `butCount` is the number of buttons to show (at most 10).
    explicit TooBarItemClass(QWidget* parent = nullptr, int butCount = 10);

    // Index of the item under x (pixels from the left edge), or -1.
    int CurrentItem(int x) const;
    // Latches an item down or up and redraws it.
    void SetValue(int index, bool on);

    // Dims a button and makes it ignore presses (its command cannot run now).
    void setItemEnabled(int index, bool enabled);
    bool ItemEnabled(int index) const { return enabled_.at(index); }

    bool Value(int index) const { return value_.at(index); }
    QString Caption(int index) const { return caption_.at(index); }
    int L(int index) const { return left_.at(index); }
    int ButCount() const { return butCount_; } // index of the last item shown
    int CurBut() const { return curBut_; }

signals:
    void Click(const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawItem(QPainter& p, int index, bool pressed);

    std::array<QString, MaxItems> caption_{};
    std::array<QString, MaxItems> picture_{};
    std::array<int, MaxItems> offset_{};
    std::array<int, MaxItems> sp_{};
    std::array<int, MaxItems> left_{};
    std::array<bool, MaxItems> value_{};
    std::array<bool, MaxItems> enabled_{};
    int butCount_ = 0;
    int curBut_ = 0;
    bool pressing_ = false;
};
