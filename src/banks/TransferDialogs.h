#pragma once
// The bank transfer dialogs and the multi arrangement window: their editor actions, their
// single-instance accessors and the look they share.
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

// Registers receive 130, 131, 140-145, 180, 181, transmit 150, 151, 160-165, 170, 171 and,
// for multi mode, 110 and 122; connects the chains to the protocol's hooks.
void Install();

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
