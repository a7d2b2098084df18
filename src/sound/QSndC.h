#pragma once
// The sound editor page: all twenty section panels of the sound being edited, side by side
// in seven rows, on one tall near-black container that the sound editor window moves up
// and down. A section without a panel class yet shows as an empty panel in its place.
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "sound/PanelRegistry.h"

class QSndC : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageWidth = 954;
    static constexpr int PageHeight = 1896;

    explicit QSndC(QWidget* parent = nullptr);
    ~QSndC() override;

    // The panels by instance name; never null while the page lives.
    SoundPanel* CN_osc0() const { return panel(PanelRegistry::CN_osc0); }
    SoundPanel* CN_osc1() const { return panel(PanelRegistry::CN_osc1); }
    SoundPanel* CN_osc2() const { return panel(PanelRegistry::CN_osc2); }
    SoundPanel* CN_Lfo0() const { return panel(PanelRegistry::CN_Lfo0); }
    SoundPanel* CN_Lfo2() const { return panel(PanelRegistry::CN_Lfo2); }
    SoundPanel* CN_Lfo1() const { return panel(PanelRegistry::CN_Lfo1); }
    SoundPanel* CN_Env0() const { return panel(PanelRegistry::CN_Env0); }
    SoundPanel* CN_Env1() const { return panel(PanelRegistry::CN_Env1); }
    SoundPanel* CN_Env2() const { return panel(PanelRegistry::CN_Env2); }
    SoundPanel* CN_Env3() const { return panel(PanelRegistry::CN_Env3); }
    SoundPanel* CN_Mix() const { return panel(PanelRegistry::CN_Mix); }
    SoundPanel* CN_Flt1() const { return panel(PanelRegistry::CN_Flt1); }
    SoundPanel* CN_Flt0() const { return panel(PanelRegistry::CN_Flt0); }
    SoundPanel* CN_Gld() const { return panel(PanelRegistry::CN_Gld); }
    SoundPanel* CN_Amp() const { return panel(PanelRegistry::CN_Amp); }
    SoundPanel* CN_Snd() const { return panel(PanelRegistry::CN_Snd); }
    SoundPanel* CN_Xpm() const { return panel(PanelRegistry::CN_Xpm); }
    SoundPanel* CN_Phm() const { return panel(PanelRegistry::CN_Phm); }
    SoundPanel* CN_Rte() const { return panel(PanelRegistry::CN_Rte); }
    SoundPanel* CN_FX() const { return panel(PanelRegistry::CN_FX); }

    SoundPanel* panel(PanelRegistry::View view) const;
    QWidget* panelWidget(PanelRegistry::View view) const;

    // Refreshes every section, row by row from the top, left to right.
    void Form_Activate();

    // Where each panel sits on the page, and its section title.
    static QRect Place(PanelRegistry::View view);
    static QString Title(PanelRegistry::View view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<PanelRegistry::Made, PanelRegistry::PagePanels> panels_{};
};

// Stands in for a section whose panel class does not exist yet: painted like a section
// panel, with its title, and nothing to fill.
class EmptySection : public QWidget, public SoundPanel {
    Q_OBJECT
public:
    EmptySection(const QString& title, QWidget* parent);
    void Form_Activate() override {}
    void DisplayCNT() override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
