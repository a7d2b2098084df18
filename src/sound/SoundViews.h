#pragma once
// The sound editor window's page of section panels and the main window's sound map: they
// show the sound of the instrument being edited and follow its changes from
// Q_Sound::Notifier (parameters 1-245; the section windows and the arpeggiator follow
// theirs themselves). Nothing here sends.
namespace SoundViews {

// Connects the page and the map to the sound's notifier (again: replaces the connection).
void Install();

} // namespace SoundViews
