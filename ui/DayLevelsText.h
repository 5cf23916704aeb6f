#pragma once

#include <QString>
#include <array>

#include "model/DayLevels.h"

// The names of the four cycles in legend order, then of their average, in the interface's
// language.
using LevelNames = std::array<QString, kCycles.size() + 1>;

// One day's levels as a screen reader speaks them:
// "Thu 17 Dec 26: Physical 26 %, Emotional −43 %, ..., Average 21 %". A negative level carries a
// true minus sign, which speech reads as "minus" rather than as a dash.
QString DayLevelsText(const QString& day, const LevelNames& names, const TDayLevels& levels);
