#pragma once

// The long view as files: a PNG picture, an SVG or PDF drawing of vectors alone, a CSV table of
// its days. Each is replaced whole or not at all. Needs a QGuiApplication for its fonts, which
// the command line starts on the offscreen platform.

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <optional>

#include "export/LongViewPainter.h"
#include "export/LongViewScene.h"

// The PNG and SVG picture's size when none is chosen, in pixels.
inline constexpr QSize kLongViewPictureSize{1200, 600};

// The font the picture is drawn in, sized in pixels so that it measures alike on every device.
QFont LongViewFont();

// One row per day: the ISO date, each shown cycle and the average in percent with one decimal,
// the critical cycles among those shown (blank-separated); then the second person's, each
// header prefixed with the name and a colon. UTF-8, comma-separated, CR LF line ends, fields
// quoted where they hold a comma, a quote or a line end. Nothing when the dates give no days.
std::optional<QByteArray> LongViewCsv(const LongViewScene& scene);

// The whole picture at a size, at a density (device pixels per pixel).
QImage LongViewImage(const LongViewScene& scene, const LongViewTexts& texts, QSize size,
                     qreal density);
QByteArray LongViewSvg(const LongViewScene& scene, const LongViewTexts& texts, QSize size);
// An A4 landscape page as PaintLongViewPage draws it.
QByteArray LongViewPdf(const LongViewScene& scene, const LongViewTexts& texts,
                       const QString& birthLabel);

struct LongViewSaveFailure {
  enum class Kind { UnknownType, NoDays, CannotWrite };
  Kind What = Kind::CannotWrite;
  QString Path;
};

// By the file's extension, ignoring case: .png, .svg, .pdf or .csv.
std::optional<LongViewSaveFailure> SaveLongView(const QString& path, const LongViewScene& scene,
                                                const LongViewTexts& texts, QSize pictureSize,
                                                const QString& birthLabel);

// The failure in English, one line.
QString LongViewFailureText(const LongViewSaveFailure& failure);
