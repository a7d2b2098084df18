#pragma once
// The value menu of a sound parameter: lists every value with its text, shows the list at
// the mouse and hands the chosen row to the sound editor's apply step
// (sound/ValueMenuApply.h). Pseudo-parameters 388-397 are merged into the bit fields of
// their real parameters.
#include <QString>
#include <QStringList>
#include <functional>

namespace PopUP_Module {

// The parameter whose menu was built last.
inline int IndexPop = 0;

// Applies a chosen row for the parameter in IndexPop (the sound routing sets it to
// Pop_Action_Snd); unset, a choice is dropped.
inline std::function<void(const QString& row)> Apply;

// Opens the menu of parameter p; 1000 means "no menu".
void ShowMenuPrg(int p);
// Builds the rows of p, shows them and applies the chosen one.
void LoadProgMenus(int p);
// The rows of p's menu: the value as three digits, two blanks and the value text.
QStringList MenuRows(int p);

// A field value merged into the current value of the real parameter of a pseudo-parameter.
int MergePseudo(int pseudo, int current, int v);
// The real parameter behind a pseudo-parameter 388-397 (0 for any other number).
int RealParameter(int pseudo);

// No menu built yet.
inline void ResetState() { IndexPop = 0; }

} // namespace PopUP_Module
