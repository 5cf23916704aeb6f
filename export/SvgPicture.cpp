/*
 * Turns the calls a QPainter makes into SVG text, appended to one byte array in drawing order.
 * begin() writes the header, updateState() remembers the pen, brush, transform, opacity and
 * antialiasing, and the draw methods write elements that carry what applies of these as
 * attributes. A clip change opens a group that holds the elements after it, until the next clip
 * change or end() closes it. The text is a complete document only after end(). SvgPicture is the
 * device around this: it owns the engine and reports the size and resolution.
 */
#include "export/SvgPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <cmath>

namespace {

constexpr int kResolution = 96;

// Up to nine significant digits, with a decimal point whatever the locale. NaN and the infinities,
// which SVG cannot express, become 0, and so does negative zero.
QByteArray Number(qreal value) {
  if (!std::isfinite(value) || value == 0) return "0";
  return QByteArray::number(value, 'g', 9);
}

// Characters XML 1.0 cannot hold at all are left out, so that no name a user typed can spoil
// the document; the five that mark up are escaped.
QByteArray XmlText(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  // Goes by code points, not by UTF-16 units: a character beyond U+FFFF is two surrogates there,
  // and the range check would drop both.
  for (const char32_t code : text.toUcs4()) {
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                         (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                         (code >= 0x10000 && code <= 0x10FFFF);
    if (allowed) kept += QString::fromUcs4(&code, 1);
  }
  // The apostrophe comes last, since toHtmlEscaped() would escape the ampersand of an entity put
  // in before it.
  return kept.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")).toUtf8();
}

// Writes the value as it is, so free text has to pass through XmlText() first.
QByteArray Attribute(const char* name, const QByteArray& value) {
  return QByteArray(" ") + name + "=\"" + value + '"';
}

// Drops the alpha, which OpacityOf() writes as an attribute of its own.
QByteArray Colour(const QColor& colour) {
  return colour.name(QColor::HexRgb).toLatin1();
}

// Qt keeps a cubic curve as one CurveToElement and two CurveToDataElements, so the three points
// join up as "C1 2 3 4 5 6". Coordinates are absolute, hence the capital letters.
QByteArray PathData(const QPainterPath& path) {
  QByteArray data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        data += 'M';
        break;
      case QPainterPath::LineToElement:
        data += 'L';
        break;
      case QPainterPath::CurveToElement:
        data += 'C';
        break;
      case QPainterPath::CurveToDataElement:
        data += ' ';
        break;
    }
    data += Number(element.x) + ' ' + Number(element.y);
  }
  return data;
}

QByteArray CapOf(Qt::PenCapStyle cap) {
  switch (cap) {
    case Qt::SquareCap:
      return "square";
    case Qt::RoundCap:
      return "round";
    default:
      return "butt";
  }
}

QByteArray JoinOf(Qt::PenJoinStyle join) {
  switch (join) {
    case Qt::BevelJoin:
      return "bevel";
    case Qt::RoundJoin:
      return "round";
    default:
      return "miter";
  }
}

}  // namespace

class SvgPaintEngine final : public QPaintEngine {
 public:
  // QPainter emulates the features an engine does not declare, so those taken out here arrive as
  // simpler drawing calls.
  explicit SvgPaintEngine(QString title)
      : QPaintEngine(PaintEngineFeatures(AllFeatures) &
                     ~PaintEngineFeatures(PatternBrush | PerspectiveTransform |
                                          ConicalGradientFill | PorterDuff)),
        title_(std::move(title)) {}

  bool begin(QPaintDevice* device) override {
    const QByteArray width = QByteArray::number(device->width());
    const QByteArray height = QByteArray::number(device->height());
    // Assigned, not appended: a second painter on the same picture starts the document afresh.
    document_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"" +
        Attribute("width", width) + Attribute("height", height) +
        Attribute("viewBox", "0 0 " + width + ' ' + height) + ">\n<title>" + XmlText(title_) +
        "</title>\n";
    clipped_ = false;
    return true;
  }

  bool end() override {
    CloseClip();
    document_ += "</svg>\n";
    return true;
  }

  Type type() const override { return QPaintEngine::SVG; }

  void updateState(const QPaintEngineState& state) override {
    // Only what is flagged as changed is read; the rest keeps its value from earlier calls.
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyTransform) transform_ = state.transform();
    if (dirty & DirtyOpacity) opacity_ = state.opacity();
    if (dirty & DirtyHints) crisp_ = !(state.renderHints() & QPainter::Antialiasing);
    // Switching clipping off comes this way too: OpenClip() then closes the group and opens none.
    if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) OpenClip();
  }

  void drawPath(const QPainterPath& path) override {
    // The points stay in the painter's logical coordinates; the transform goes along as an
    // attribute.
    document_ += "<path" + Attribute("d", PathData(path)) +
                 FillAttributes(path.fillRule() == Qt::WindingFill) + StrokeAttributes() +
                 CommonAttributes() + "/>\n";
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count <= 0) return;
    QByteArray list;
    // Points (0, 0) and (10, 5) become "0,0 10,5".
    for (int i = 0; i < count; ++i)
      list += (i ? " " : "") + Number(points[i].x()) + ',' + Number(points[i].y());
    // An open line has to say that it has no fill, for SVG would otherwise fill it in black.
    const bool line = mode == PolylineMode;
    document_ += QByteArray(line ? "<polyline" : "<polygon") + Attribute("points", list) +
                 (line ? QByteArray(" fill=\"none\"") : FillAttributes(mode == WindingMode)) +
                 StrokeAttributes() + CommonAttributes() + "/>\n";
  }

  // Text stays text, in the pen's colour, placed on its baseline.
  void drawTextItem(const QPointF& point, const QTextItem& item) override {
    const QFont font = item.font();
    // pixelSize() is -1 for a font set in points; 9 points then become 9 * 96 / 72 = 12 pixels.
    const qreal pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kResolution / 72;
    QByteArray text =
        "<text" + Attribute("x", Number(point.x())) + Attribute("y", Number(point.y())) +
        Attribute("font-family", XmlText(font.family())) + Attribute("font-size", Number(pixels)) +
        Attribute("font-weight", QByteArray::number(font.weight()));
    if (font.italic()) text += " font-style=\"italic\"";
    // Without xml:space, a viewer would collapse runs of spaces and shift the text after them.
    text += Attribute("fill", Colour(pen_.color())) + OpacityOf("fill-opacity", pen_.color()) +
            CommonAttributes() + " xml:space=\"preserve\">" + XmlText(item.text()) + "</text>\n";
    document_ += text;
  }

  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
  }

  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags /*flags*/) override {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Embeds just the source part, widened to whole pixels: a width of 2 from x = 0.5 takes in
    // columns 0 to 2. The image is then stretched to the target without keeping its proportions.
    image.copy(source.toAlignedRect()).save(&buffer, "PNG");
    document_ += "<image" + Attribute("x", Number(target.x())) +
                 Attribute("y", Number(target.y())) + Attribute("width", Number(target.width())) +
                 Attribute("height", Number(target.height())) + " preserveAspectRatio=\"none\"" +
                 CommonAttributes() +
                 Attribute("xlink:href", "data:image/png;base64," + png.toBase64()) + "/>\n";
  }

  const QByteArray& Document() const { return document_; }

 private:
  // Full opacity is SVG's default and is left out.
  static QByteArray OpacityOf(const char* name, const QColor& colour) {
    return colour.alpha() == 255 ? QByteArray() : Attribute(name, Number(colour.alphaF()));
  }

  QByteArray FillAttributes(bool winding) const {
    if (brush_.style() == Qt::NoBrush) return " fill=\"none\"";
    return Attribute("fill", Colour(brush_.color())) + OpacityOf("fill-opacity", brush_.color()) +
           Attribute("fill-rule", winding ? "nonzero" : "evenodd");
  }

  QByteArray StrokeAttributes() const {
    if (pen_.style() == Qt::NoPen) return " stroke=\"none\"";
    // Width 0 is Qt's thinnest line, one pixel wide, but in SVG it would draw nothing.
    const qreal width = pen_.widthF() > 0 ? pen_.widthF() : 1;
    QByteArray stroke = Attribute("stroke", Colour(pen_.color())) +
                        OpacityOf("stroke-opacity", pen_.color()) +
                        Attribute("stroke-width", Number(width)) +
                        Attribute("stroke-linecap", CapOf(pen_.capStyle())) +
                        Attribute("stroke-linejoin", JoinOf(pen_.joinStyle()));
    // Written out because the defaults differ: 2 in Qt, 4 in SVG.
    if (pen_.joinStyle() == Qt::MiterJoin)
      stroke += Attribute("stroke-miterlimit", Number(pen_.miterLimit()));
    if (pen_.style() != Qt::SolidLine) {
      // Qt's dashes are in pen widths; SVG's in the user's units.
      QByteArray dashes;
      // The pattern 6, 3 under a pen 2 wide becomes "12,6", and the offset is scaled alike. Qt's
      // predefined dash styles give their pattern here too.
      for (const qreal dash : pen_.dashPattern())
        dashes += (dashes.isEmpty() ? "" : ",") + Number(dash * width);
      if (!dashes.isEmpty())
        stroke += Attribute("stroke-dasharray", dashes) +
                  Attribute("stroke-dashoffset", Number(pen_.dashOffset() * width));
    }
    // A cosmetic pen keeps its width under any transform, as the pen of width 0 does.
    if (pen_.isCosmetic()) stroke += " vector-effect=\"non-scaling-stroke\"";
    return stroke;
  }

  // Attributes at their SVG defaults are left out. Qt's matrix elements go in the order SVG takes
  // them: scaling by 2 and moving by (10, 20) gives "matrix(2 0 0 2 10 20)".
  QByteArray CommonAttributes() const {
    QByteArray common;
    if (!transform_.isIdentity())
      common += Attribute(
          "transform", "matrix(" + Number(transform_.m11()) + ' ' + Number(transform_.m12()) + ' ' +
                           Number(transform_.m21()) + ' ' + Number(transform_.m22()) + ' ' +
                           Number(transform_.dx()) + ' ' + Number(transform_.dy()) + ')');
    if (opacity_ < 1) common += Attribute("opacity", Number(opacity_));
    if (crisp_) common += " shape-rendering=\"crispEdges\"";
    return common;
  }

  // What follows is drawn in a group clipped to the painter's clip, in the picture's own
  // coordinates, for the painter's clip is kept in its logical ones.
  void OpenClip() {
    // The old group has to end first; nested in it, the new clip would be cut down by the old one.
    CloseClip();
    const QPainter* painter = this->painter();
    if (!painter || !painter->hasClipping()) return;
    const QPainterPath clip = painter->combinedTransform().map(painter->clipPath());
    // The counter runs on for the engine's whole life, so no id occurs twice in a document.
    const QByteArray id = "clip" + QByteArray::number(++clips_);
    document_ +=
        "<clipPath" + Attribute("id", id) + "><path" + Attribute("d", PathData(clip)) +
        Attribute("clip-rule", clip.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") +
        "/></clipPath>\n<g" + Attribute("clip-path", "url(#" + id + ')') + ">\n";
    clipped_ = true;
  }

  // Does nothing when no group is open, so callers need not check.
  void CloseClip() {
    if (clipped_) document_ += "</g>\n";
    clipped_ = false;
  }

  QString title_;
  QByteArray document_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  qreal opacity_ = 1;
  // A painter starts without antialiasing for shapes, so crisp edges hold until a hint says
  // otherwise.
  bool crisp_ = true;
  bool clipped_ = false;
  int clips_ = 0;
};

SvgPicture::SvgPicture(QSize size, QString title)
    : size_(size), engine_(std::make_unique<SvgPaintEngine>(std::move(title))) {}

// Defined here, where SvgPaintEngine is a complete type, as the unique_ptr needs to delete it.
SvgPicture::~SvgPicture() = default;

QByteArray SvgPicture::Document() const {
  return engine_->Document();
}

QPaintEngine* SvgPicture::paintEngine() const {
  return engine_.get();
}

// Pixels, millimetres and resolution have to agree, as Qt sizes fonts given in points by them: 960
// pixels are 960 * 25.4 / 96 = 254 mm.
int SvgPicture::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      return qRound(size_.width() * 25.4 / kResolution);
    case PdmHeightMM:
      return qRound(size_.height() * 25.4 / kResolution);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return kResolution;
    case PdmNumColors:
      return 0x7fffffff;
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // Qt takes this ratio as an integer multiplied by its fixed scale; this value stands for 1.
      return int(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}
