#pragma once
// A part of the main window's screens that hides and comes back by its own steps (a
// screen container, a bar). Screen switches and the mode change call these rather than
// setVisible, so each part parks and restores its geometry its own way.
class ScreenPart {
public:
    virtual ~ScreenPart() = default;
    virtual void HideMe() = 0;
    virtual void RestoreME() = 0;
};
