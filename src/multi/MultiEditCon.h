#pragma once
// The multi edit screen: one captioned row per multi instrument, the current one marked.
// Only what the screen switch and the protocol need of it for now.
#include <QLabel>
#include <array>

#include "ui/ScreenContainer.h"

class MultiEditCon : public ScreenContainer {
    Q_OBJECT
public:
    static constexpr int Rows = 16;

    explicit MultiEditCon(QWidget* parent = nullptr);

    QLabel* Inst(int i) const { return (i >= 0 && i < Rows) ? rows_[i] : nullptr; }
    void SetRowCaption(int i, const QString& caption);

    // Makes instrument i the current one, asks the synth for its program and shows or
    // hides the sound map to suit it.
    void SetInstument(int i);

private:
    void mark(int i, bool current);
    std::array<QLabel*, Rows> rows_{};
};
