#pragma once
// The instrument strip beside the multi edit panel: channel, level, pan, transpose,
// detune, output, pattern, the status fields, the receive flags and the two effect sends
// of the current instrument. Its timer sends the whole multi after continuous edits.
#include <QLabel>
#include <QTimer>

#include "ui/ScreenContainer.h"
#include "multi/MultiControls.h"

class MultiInstCon : public ScreenContainer {
    Q_OBJECT
public:
    explicit MultiInstCon(QWidget* parent = nullptr);

    // The strip made last, while it lives.
    static MultiInstCon* Instance();

    // A control by name (InsFlt with its index 0-5).
    ParameterM* control(const QString& name, int index = -1) const;
    QLabel* InstNo() const;
    QTimer* TimerPar() const { return timerPar_; }

    // Loads the strip for CUR_INS; sends nothing.
    void FormActivate();
    // A control shows a value from code (the SysEx layer's refresh).
    void SetControl(const QString& name, int index, int value);

    int C_Type = 0; // value-text row of the last opened menu
    int CIndex = 0; // the instrument it applies to

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showMenu(ParameterM* control);

    QTimer* timerPar_ = nullptr;
};
