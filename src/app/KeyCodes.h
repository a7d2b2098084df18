#pragma once
// Knows which letter keys are held down, by watching the application's key presses and
// releases (there is no polling of the keyboard). Keys are known by their lower-case
// character code, whatever modifier was held when they went down or up.
#include <QObject>
#include <QSet>

class KeyCodes : public QObject {
    Q_OBJECT
public:
    explicit KeyCodes(QObject* parent = nullptr);

    bool isDown(int charCode) const { return down_.contains(charCode); }
    bool anyDown() const { return !down_.isEmpty(); }
    void clear() { down_.clear(); }

    // The character code a key event stands for: 'a'-'z' and blank, else -1.
    static int charCodeOf(int qtKey);

    void press(int charCode) { down_.insert(charCode); }
    void release(int charCode) { down_.remove(charCode); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> down_;
};
