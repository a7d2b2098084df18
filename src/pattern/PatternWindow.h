#pragma once
// What the pattern windows share: a document window titled "Untitled" that is destroyed on
// close, with one 1000-ms timer that stops when the window closes, reached through an
// accessor that makes and shows a new window when none is open.
#include <QPointer>
#include <QWidget>

#include "ui/SingleWindows.h"

class PatternTimer;

class PatternWindow : public QWidget {
    Q_OBJECT
public:
    // Closed by the user, waiting to be deleted: gone for everyone else.
    bool closed() const { return closed_; }

protected:
    explicit PatternWindow(QSize size);
    virtual PatternTimer* windowTimer() const = 0;
    void closeEvent(QCloseEvent* event) override;

private:
    bool closed_ = false;
};

// The open window in slot, or a new one, shown.
template <class W>
W& openPatternWindow(QPointer<W>& slot)
{
    if (slot && slot->closed())
        slot.clear(); // the next one comes at once, not after the deletion
    if (!slot) {
        SingleWindows::get(slot);
        slot->show();
    }
    return *slot;
}

// The open window in slot, or nullptr.
template <class W>
W* openPatternWindowOrNull(const QPointer<W>& slot)
{
    return slot && !slot->closed() ? slot.data() : nullptr;
}
