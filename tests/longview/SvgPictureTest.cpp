/*
 * Paints a fill, a clipped dashed line and a rotated text into an SVG picture, then parses the
 * document and checks what each became. Elements flattens the XML into a list in document order,
 * and First and Value look things up in it. Painting has to end before the document is read.
 */
#include "export/SvgPicture.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QXmlStreamReader>

namespace {

struct Element {
  QString name;
  QXmlStreamAttributes attributes;
  QString text;
};

// The document's elements in order, each with the text it holds; a document XML cannot read
// fails the test.
std::vector<Element> Elements(const QByteArray& document) {
  std::vector<Element> elements;
  // Indices of the elements not yet closed, innermost last. Pointers would dangle when the list
  // grows and moves its elements.
  std::vector<size_t> open;
  QXmlStreamReader reader(document);
  // The reader also counts as at its end after an error, so a broken document leaves the loop and
  // is reported by the check below it.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      open.push_back(elements.size());
      elements.push_back({reader.name().toString(), reader.attributes(), {}});
    } else if (reader.isEndElement()) {
      open.pop_back();
    } else if (reader.isCharacters() && !open.empty()) {
      // Text may arrive in several pieces, so it is appended. It goes to the innermost open
      // element, not to its parents.
      elements[open.back()].text += reader.text();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return elements;
}

// A missing attribute reads as an empty string, so a comparison with a real value fails instead of
// crashing.
QString Value(const Element& element, const char* name) {
  return element.attributes.value(QLatin1String(name)).toString();
}

// The pointer leads into the given list and holds only as long as that list does; it is null when
// no element has the name.
const Element* First(const std::vector<Element>& elements, const QString& name) {
  for (const Element& element : elements)
    if (element.name == name) return &element;
  return nullptr;
}

TEST(SvgPicture, TextOfAnyKindStaysReadableXmlWithClipAndTransform) {
  // A name as a user may type it: markup, a control character, a lone surrogate, a non-character.
  const QString name = QStringLiteral("Jo <&> \"'") + QChar(0x01) + QChar(0xD800) + QChar(0xFFFE) +
                       QStringLiteral(" \u00C5sa");
  SvgPicture picture(QSize(200, 100), name);
  QPainter painter(&picture);
  painter.fillRect(QRect(0, 0, 200, 100), Qt::white);
  painter.setClipRect(QRect(10, 10, 50, 40));
  painter.setPen(QPen(Qt::red, 2, Qt::DashLine));
  painter.drawLine(0, 0, 200, 100);
  painter.setClipping(false);
  painter.translate(100, 50);
  painter.rotate(90);
  painter.setPen(Qt::blue);
  painter.drawText(QPointF(0, 0), name);
  painter.end();

  const std::vector<Element> elements = Elements(picture.Document());
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements.front().name, QStringLiteral("svg"));
  EXPECT_EQ(Value(elements.front(), "viewBox"), "0 0 200 100");
  // What XML cannot hold goes; a broken pair becomes the replacement character.
  const QString kept = QStringLiteral("Jo <&> \"'\uFFFD \u00C5sa");
  ASSERT_NE(First(elements, "title"), nullptr);
  EXPECT_EQ(First(elements, "title")->text, kept);

  const Element* clip = First(elements, "clipPath");
  ASSERT_NE(clip, nullptr);
  const Element* line = First(elements, "polyline");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Value(*line, "stroke"), "#ff0000");
  // Qt measures dashes in pen widths: a dash of 4 and a gap of 2, at width 2, make 8 and 4.
  EXPECT_EQ(Value(*line, "stroke-dasharray"), "8,4");
  // Looks for the group by its attribute, as other groups may come before the clipped one.
  const auto group = std::find_if(elements.begin(), elements.end(), [](const Element& element) {
    return element.name == "g" && element.attributes.hasAttribute(QLatin1String("clip-path"));
  });
  ASSERT_NE(group, elements.end());
  EXPECT_EQ(Value(*group, "clip-path"), "url(#" + Value(*clip, "id") + ')');

  const Element* text = First(elements, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, kept);
  EXPECT_EQ(Value(*text, "fill"), "#0000ff");
  // The first four numbers are the cosine and sine of 90 degrees, the last two the translation: a
  // point (x, y) lands at (100 - y, 50 + x).
  EXPECT_EQ(Value(*text, "transform"), "matrix(0 1 -1 0 100 50)");
}

}  // namespace
