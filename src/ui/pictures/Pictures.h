#pragma once
// Every picture the windows name ("knob3.png", "IledGx0.bmp", toolbar icons, the splash)
// is drawn here with QPainter rather than loaded from a file, then cached.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace Pictures {

// Draws a picture at the given size (device-independent pixels).
using Painter = std::function<QImage(QSize size)>;

struct Entry {
    QSize naturalSize;
    Painter paint;
};
using Table = QHash<QString, Entry>;

// The named picture at its natural size, or scaled to `size` when given. An unknown name
// gives a neutral placeholder, so a missing drawing never breaks a window.
QPixmap get(const QString& name, QSize size = {});
bool exists(const QString& name);

// Each group of windows registers its pictures in its own file.
void addControlPictures(Table& table);
void addPanelPictures(Table& table);
void addButtonPictures(Table& table);
void addAppPictures(Table& table);

// A transparent ARGB image of the given size, ready to paint on.
QImage blank(QSize size);

} // namespace Pictures
