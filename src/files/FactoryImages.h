#pragma once
#include <QByteArray>

// The default images the factory data is made of, and that stand in for a record whose
// image is damaged when a bank is written.
namespace FactoryImages {

QByteArray sound();   // the default sound
QByteArray multi();   // the default multi
QByteArray drumMap(); // the default drum map, "Init Drum Map"

} // namespace FactoryImages
