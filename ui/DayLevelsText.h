#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "model/DayLevels.h"
#include "model/TDateTime.h"

// The names of the four cycles in legend order, then of their average, in the interface's
// language.
using LevelNames = std::array<QString, kCycles.size() + 1>;

// A day as a screen reader speaks it, whole and in the language's words: "Thursday 17 December
// 2026", "jeudi 17 décembre 2026"; empty for a value with no calendar day.
QString SpokenDay(const QLocale& language, TDateTime day);

// One day's levels as a screen reader speaks them:
// "Thursday 17 December 2026: Physical 26 %, Emotional −43 %, ..., Average 21 %". A negative
// level carries a true minus sign, which speech reads as "minus" rather than as a dash.
QString DayLevelsText(const QString& day, const LevelNames& names, const TDayLevels& levels);
