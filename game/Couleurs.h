#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as the program states them: 32 bits written $00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clBlanc = 0xFFFFFF;
constexpr TColor clJuste = 0x00FF00;  // a right answer
constexpr TColor clFaux = 0x0000FF;   // a wrong or missing answer
constexpr TColor clDonnee = 0xFEDFAA; // a given box, light blue

inline QColor depuisTColor(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
