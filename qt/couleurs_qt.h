#pragma once

#include <QColor>
#include <cstdint>

namespace quarvel::qt {

// Colours are kept as 0x00BBGGRR, low byte red.
inline QColor VersQColor(std::int64_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
// The light and shade of the raised and sunken edges, the lighter line of an
// etched frame, and the tint of a tool button held down.
inline const QColor kLumiere(255, 255, 255, 200), kOmbre(0, 0, 0, 110), kReflet(255, 255, 255, 170),
    kTeinteEnfoncee(0, 0, 0, 30);

inline std::uint32_t DepuisQColor(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace quarvel::qt
