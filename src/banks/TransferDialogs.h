#pragma once
// The bank transfer dialogs and the multi arrangement window: what their editor actions
// do (the wiring registers them), their single-instance accessors and the look they share.
#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QWidget;
class M_Rec;
class M_Trn;
class ReCMulti;

namespace TransferDialogs {

// What the transfer actions do. Each first checks for a running transfer: then it only
// brings that one's window up.
void Receive();          // the receive dialog for Receive_TYPE
void Transmit(int kind); // the transmit dialog for kind
void ArrangementReceive();
void ArrangementSend();  // refuses an incomplete arrangement with a message

// Closes the open windows and stops every chain (tests).
void Reset();

// A tool window over the main window with a close box only.
inline constexpr Qt::WindowFlags ToolFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void Paint(QWidget& dialog);
QProgressBar* Bar(QWidget* parent, QRect geometry);
QLabel* Label(QWidget* parent, QRect geometry, QColor colour);
QPushButton* Button(QWidget* parent, QRect geometry, const QString& caption);
QSlider* Slider(QWidget* parent, QRect geometry);

} // namespace TransferDialogs

namespace Win {
// The open dialog, or a new one (not yet shown); the ...Open forms return null instead.
::M_Rec& M_Rec();
::M_Rec* M_RecOpen();
::M_Trn& M_Trn();
::M_Trn* M_TrnOpen();
::ReCMulti& ReCMulti();
::ReCMulti* ReCMultiOpen();
} // namespace Win
