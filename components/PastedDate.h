#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "components/DateFieldFormat.h"

// The date a text pasted into a date field stands for: written in the field's own order and
// separators (one or two digits for the day and the month, four for the year) or as ISO
// yyyy-mm-dd. Nothing for any other text, or for a date outside first..last.
std::optional<QDate> PastedDate(const QString& text, const DateFieldFormat& format, QDate first,
                                QDate last);
