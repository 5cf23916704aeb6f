/*
 * Renders one scene to bytes in the format a file name asks for, then hands them to a whole-file
 * write. The picture formats share one drawing path: each sets up its own paint device, and the
 * painter code lays out and draws on it in the same font. The table skips drawing and writes the
 * day records directly. SaveLongView ties these together: it checks the days first, builds all
 * bytes in memory and touches the disk last, so a failure before that leaves an existing file as
 * it was.
 */
#include "export/LongViewFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "export/ChartExport.h"
#include "export/LongViewDays.h"
#include "export/SvgPicture.h"
#include "files/FilePath.h"
#include "files/WholeFileWrite.h"

namespace {

constexpr std::array<const char*, kCurveCount> kCsvNames{"Physical",    "Emotional", "Intellectual",
                                                         "Intuitional", "Aesthetic", "Awareness",
                                                         "Spiritual",   "Average"};
// The PDF's own units: its coordinates are kept as reals, so the drawing loses nothing.
constexpr int kPdfResolution = 96;

// Quotes only where the text needs it, doubling inner quotes: a"b becomes "a""b". Names of people
// reach the header through here, so they may hold commas or line ends.
QByteArray CsvField(const QByteArray& text) {
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
    return text;
  QByteArray quoted = text;
  quoted.replace('"', "\"\"");
  return '"' + quoted + '"';
}

// Columns must come in the same order and under the same curve test as in AppendPerson, or values
// land under the wrong heading.
void AppendHeader(QByteArrayList& header, CurveSet curves, const QByteArray& prefix) {
  for (int curve = 0; curve < kCurveCount; ++curve)
    if (curves & CurveBit(curve)) header << CsvField(prefix + kCsvNames[size_t(curve)]);
  header << CsvField(prefix + "Critical");
}

void AppendPerson(QByteArrayList& row, CurveSet curves, const PersonLevels& day) {
  QByteArrayList critical;
  for (int curve = 0; curve < kCurveCount; ++curve) {
    if (!(curves & CurveBit(curve))) continue;
    // Tenths has no entry for the average, which is kept in a field of its own.
    row << TenthsText(curve == kAverageCurve ? day.AverageTenths : day.Tenths[size_t(curve)]);
    if (curve != kAverageCurve && (day.Critical & (1u << unsigned(curve))))
      critical << kCsvNames[size_t(curve)];
  }
  // Stays an empty field when no shown cycle is critical, so that each row keeps its number of
  // columns.
  row << critical.join(' ');
}

// Lays out with the painter's own font, after setting it, because the legend is measured again
// while painting and must break into the same lines.
void Paint(QPainter& painter, const LongViewScene& scene, const LongViewTexts& texts, QSize size,
           qreal density, const std::vector<LongViewDay>& days) {
  painter.setFont(LongViewFont());
  const LongViewLayout layout =
      LayOutLongView(QRectF(QPointF(0, 0), QSizeF(size)), scene, texts, painter.font(), density);
  PaintLongView(painter, layout, scene, days, texts);
}

// Without days the picture still gets its background, legend and frame, as PaintLongView accepts
// an empty list.
std::vector<LongViewDay> DaysOrNone(const LongViewScene& scene) {
  return LongViewDays(scene).value_or(std::vector<LongViewDay>{});
}

}  // namespace

QFont LongViewFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  return font;
}

std::optional<QByteArray> LongViewCsv(const LongViewScene& scene) {
  const std::optional<std::vector<LongViewDay>> days = LongViewDays(scene);
  if (!days) return std::nullopt;
  QByteArrayList header{"Date"};
  AppendHeader(header, scene.Curves, {});
  if (scene.Second) AppendHeader(header, scene.Curves, scene.Second->Name.toUtf8() + ':');
  QByteArray csv = header.join(',') + "\r\n";
  for (const LongViewDay& day : *days) {
    // The date can be dereferenced because LongViewDays gives no span at all if one of its days
    // has no calendar date.
    QByteArrayList row{*IsoDate(day.Date)};
    AppendPerson(row, scene.Curves, day.First);
    if (day.Second) AppendPerson(row, scene.Curves, *day.Second);
    csv += row.join(',') + "\r\n";
  }
  return csv;
}

QImage LongViewImage(const LongViewScene& scene, const LongViewTexts& texts, QSize size,
                     qreal density) {
  // The pixel buffer is scaled by the density, and the ratio set below lets the painter go on in
  // unscaled coordinates: 1200 by 600 at density 2 is a buffer of 2400 by 1200.
  QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(density);
  QPainter painter(&image);
  Paint(painter, scene, texts, size, density, DaysOrNone(scene));
  return image;
}

QByteArray LongViewSvg(const LongViewScene& scene, const LongViewTexts& texts, QSize size) {
  SvgPicture svg(size, QStringLiteral("Ondulor"));
  QPainter painter(&svg);
  Paint(painter, scene, texts, size, 1, DaysOrNone(scene));
  // Drawing has to be finished before the document is read.
  painter.end();
  return svg.Document();
}

QByteArray LongViewPdf(const LongViewScene& scene, const LongViewTexts& texts,
                       const QString& birthLabel) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setTitle(QStringLiteral("Ondulor"));
  pdf.setResolution(kPdfResolution);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
  QPainter painter(&pdf);
  painter.setFont(LongViewFont());
  const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
  PaintLongViewPage(painter, page, scene, DaysOrNone(scene), texts, birthLabel);
  // Ending the painter completes the PDF in the buffer; bytes read earlier would lack its closing
  // part.
  painter.end();
  return bytes;
}

std::optional<LongViewSaveFailure> SaveLongView(const QString& path, const LongViewScene& scene,
                                                const LongViewTexts& texts, QSize pictureSize,
                                                const QString& birthLabel) {
  using Kind = LongViewSaveFailure::Kind;
  // Comes before the look at the extension, so dates without days are reported even for an unknown
  // type. It is also what allows the CSV result to be dereferenced below.
  if (!LongViewDays(scene)) return LongViewSaveFailure{Kind::NoDays, path};
  const QString type = QFileInfo(path).suffix().toLower();
  QByteArray bytes;
  if (type == QLatin1String("png")) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    LongViewImage(scene, texts, pictureSize, 1).save(&buffer, "PNG");
  } else if (type == QLatin1String("svg")) {
    bytes = LongViewSvg(scene, texts, pictureSize);
  } else if (type == QLatin1String("pdf")) {
    bytes = LongViewPdf(scene, texts, birthLabel);
  } else if (type == QLatin1String("csv")) {
    bytes = *LongViewCsv(scene);
  } else {
    return LongViewSaveFailure{Kind::UnknownType, path};
  }
  // Empty bytes mean that rendering or encoding failed, for example when the image was null;
  // reporting it here keeps an empty file from replacing a good one.
  if (bytes.isEmpty() || !WriteWholeFile(EncodePath(path), bytes))
    return LongViewSaveFailure{Kind::CannotWrite, path};
  return std::nullopt;
}

QString LongViewFailureText(const LongViewSaveFailure& failure) {
  using Kind = LongViewSaveFailure::Kind;
  switch (failure.What) {
    case Kind::UnknownType:
      return QStringLiteral("Cannot save \"%1\": name it .png, .svg, .pdf or .csv.")
          .arg(failure.Path);
    case Kind::NoDays:
      return QStringLiteral("Cannot save \"%1\": the dates give no days.").arg(failure.Path);
    case Kind::CannotWrite:
      break;
  }
  return QStringLiteral("Cannot write \"%1\".").arg(failure.Path);
}
