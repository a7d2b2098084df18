#pragma once
// The multi edit panel: the multi's volume and W, X, Y, Z controllers, one row per
// instrument with the current one highlighted, and the Key Zone, Vel Zone and Select
// buttons. The main window embeds one for the whole run.
#include <array>

#include "ui/ScreenContainer.h"
#include "multi/MultiControls.h"

class ButtonClass;

class MultiEditCon : public ScreenContainer {
    Q_OBJECT
public:
    static constexpr int Rows = 16;

    explicit MultiEditCon(QWidget* parent = nullptr);
    ~MultiEditCon() override;

    // The panel made last, while it lives.
    static MultiEditCon* Instance();

    ParameterM* ParM(int n) const { return n >= 0 && n <= 4 ? parM_[n] : nullptr; }
    InstRow* Inst(int i) const { return i >= 0 && i < Rows ? rows_[i] : nullptr; }
    ButtonClass* ButtonClass1() const;
    ButtonClass* ButtonClass2() const;
    ButtonClass* ButtonClass3() const;

    // The SysEx layer names an instrument's program.
    void SetRowCaption(int i, const QString& caption);

    // Makes instrument i current: highlight, strip, request of its sound or drum map from
    // the synth, sound map shown or hidden to suit it.
    void SetInstument(int i);
    int highlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Inst_MouseEnter(InstRow* row);
    void Inst_MouseExit(InstRow* row);
    void Inst_MouseDown(InstRow* row);
    void Inst_MouseUp(InstRow* row, int x, int y);

    std::array<ParameterM*, 5> parM_{};
    std::array<InstRow*, Rows> rows_{};
    int highlighted_ = -1;
};
