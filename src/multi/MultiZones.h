#pragma once
// The key-zone and velocity-zone windows: the zones of all sixteen instruments in one
// editor, reloaded whenever the window comes to the front. A drag stores and sends the
// zone of its instrument; showing zones never writes the multi. Each window exists at most
// once, from its accessor until it is closed (then it is destroyed).
#include <QDialog>

class KeyZoneClass;
class VelZoneClass;
class QPushButton;

class ZoneWindow : public QDialog {
    Q_OBJECT
public:
    QPushButton* PushButton1() const;
    // Shows the sixteen zones of the multi; sends nothing.
    virtual void Form_Activate() = 0;
    // Closed windows wait for their deletion; the accessors make a new one meanwhile.
    bool isClosed() const { return closed_; }

protected:
    ZoneWindow(bool& marker, QWidget* parent);
    ~ZoneWindow() override;
    // A user's drag of one end: stores and sends multi parameter p of instrument n.
    static void zoneChanged(int parameter, int instrument, int value);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override { close(); }

private:
    void activated();
    bool& marker_;
    bool closed_ = false;
};

class KZone : public ZoneWindow {
    Q_OBJECT
public:
    explicit KZone(QWidget* parent = nullptr);
    KeyZoneClass* ParK() const { return parK_; }
    void Form_Activate() override;

private:
    KeyZoneClass* parK_ = nullptr;
};

class VZone : public ZoneWindow {
    Q_OBJECT
public:
    explicit VZone(QWidget* parent = nullptr);
    VelZoneClass* ParV() const { return parV_; }
    void Form_Activate() override;

private:
    VelZoneClass* parV_ = nullptr;
};

namespace Win {
// The window, created hidden when there is none.
::KZone& KZone();
::VZone& VZone();
} // namespace Win
