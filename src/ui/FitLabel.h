#pragma once
// A label of fixed size whose one-line text always shows whole: a text too wide for it is
// drawn in a narrower or smaller face (FitText). text() and font() stay as set.
#include <QLabel>

class FitLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
