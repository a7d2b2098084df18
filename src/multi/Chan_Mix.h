#pragma once
// The "Multi Mixer": one strip per instrument with channel, effect sends, pan, level,
// output, transpose, detune and pattern under the instrument's name. Edits on strip i go
// to instrument i and never move the current instrument. The window exists at most once,
// from its accessor until it is closed.
#include <QWidget>

#include "multi/MultiControls.h"

class Ch_Mix : public QWidget {
    Q_OBJECT
public:
    explicit Ch_Mix(QWidget* parent = nullptr);

    // Strip i's control of a set (nullptr outside 0-15).
    ParameterM* control(const QString& set, int i) const;
    ParameterM* InsCh(int i) const { return control(QStringLiteral("InsCh"), i); }
    ParameterM* InsOut(int i) const { return control(QStringLiteral("InsOut"), i); }
    ParameterM* InsTrn(int i) const { return control(QStringLiteral("InsTrn"), i); }
    ParameterM* ParP(int i) const { return control(QStringLiteral("ParP"), i); }
    ParameterM* ParL(int i) const { return control(QStringLiteral("ParL"), i); }
    ParameterM* InsDtn(int i) const { return control(QStringLiteral("InsDtn"), i); }
    ParameterM* InsPat(int i) const { return control(QStringLiteral("InsPat"), i); }
    ParameterM* InsFX1(int i) const { return control(QStringLiteral("InsFX1"), i); }
    ParameterM* InsFX2(int i) const { return control(QStringLiteral("InsFX2"), i); }
    NameLabel* ParA(int i) const;

    // Reloads all sixteen strips from the multi; sends nothing.
    void UpdateMe();
    void UpdateVoice(int i);
    // A value of an instrument field (2-11) from the SysEx layer.
    void SetField(int field, int i, int value);
    void SetEffects(int i, int fx1, int fx2);

    int CIndex = 0; // strip of the last opened menu
    int C_Type = 0; // its value-text row (34 channel, 38 output)

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMenu(ParameterM* control);
};

class Chan_Mix : public QWidget {
    Q_OBJECT
public:
    explicit Chan_Mix(QWidget* parent = nullptr);
    ~Chan_Mix() override;

    Ch_Mix* Ch_Mixer() const { return mixer_; }
    bool isClosed() const { return closed_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activated();
    Ch_Mix* mixer_ = nullptr;
    bool closed_ = false;
};

namespace Win {
// The mixer window, created hidden when there is none.
::Chan_Mix& Chan_Mix();
} // namespace Win
