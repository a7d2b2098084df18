#pragma once
// The value menu of a sound parameter: lists every value with its text, shows the list at
// the mouse and applies the choice through the sound parameter routing (or, for the effect
// types while DrumON is set, to the drum map). Pseudo-parameters 388-397 are merged into
// the bit fields of their real parameters.
#include <QString>
#include <QStringList>
#include <functional>

namespace PopUP_Module {

// The parameter whose menu was built last.
inline int IndexPop = 0;

// Where a choice goes. The routing and the drum map editor connect these; a hook left
// unset drops the choice (nothing else is touched).
inline std::function<void(int p, int v)> Sound_Parameter; // store/refresh/send sound param
inline std::function<void(int p, int v)> Drum_Parameter;  // store/refresh/send drum-map value
inline std::function<void(int p, int v)> Drum_FX;         // switch a drum-map effect page

// Opens the menu of parameter p; 1000 means "no menu".
void ShowMenuPrg(int p);
// Builds the rows of p, shows them and applies the chosen one.
void LoadProgMenus(int p);
// The rows of p's menu: the value as three digits, two blanks and the value text.
QStringList MenuRows(int p);
// Applies a chosen row for the parameter in IndexPop; the value is read from its first
// three characters.
void Pop_Action_Snd(const QString& row);

// A field value merged into the current value of the real parameter of a pseudo-parameter.
int MergePseudo(int pseudo, int current, int v);
// The real parameter behind a pseudo-parameter 388-397 (0 for any other number).
int RealParameter(int pseudo);

} // namespace PopUP_Module
