#pragma once
// A small, non-interactive picture of one envelope (119 x 48) in the envelope editor's look.
// The owner places Pic at (Left, Top) in its own image and copies it when told to.
#include <QImage>
#include <array>

class EnvelSmClass {
public:
    static constexpr int Points = 13;
    static constexpr int Placed = 11;
    static constexpr int PicWidth = 119;
    static constexpr int PicHeight = 48;

    void Initialize(int left, int top);
    void Paint();
    void SetValueX(int index, int value);
    void SetValueY(int index, int value);

    std::array<int, Points> ValueY{};
    std::array<int, Points> ValueX{};
    std::array<int, Points> XX{};
    std::array<int, Points> YY{};
    QImage Pic;
    int Left = 0;
    int Top = 0;
    float Scale = 0.0f;
    bool PaintOFF = false;
};
