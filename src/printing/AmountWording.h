#pragma once

// How a note layout writes the amount in words: as Turkish lira (lira and
// kuruş) or as a foreign currency (the whole part and "VE %" hundredths).
enum class AmountWording { Unknown, Lira, Foreign };
