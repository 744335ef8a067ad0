#pragma once

// Object and band geometry is held in the templates' own unit, 96 per inch,
// so nothing is lost in conversion; page sizes and margins are millimetres.
namespace ReportUnits {
inline constexpr double perInch = 96.0;
inline constexpr double perMillimetre = perInch / 25.4;
inline constexpr double perCentimetre = perMillimetre * 10.0;
} // namespace ReportUnits
