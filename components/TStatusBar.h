#pragma once

#include <QString>
#include <QWidget>
#include <vector>

// A status bar with fixed-width panels, each a sunken box with one line of text, and no size grip;
// the last panel reaches to the bar's right edge.
// A line break in a panel's text shows as a blank; text too long for its panel is clipped.
class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* parent = nullptr);

  void AddPanel(int width);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  int PanelWidth(int index) const;
  QString PanelText(int index) const;  // the text as it was set, line breaks included
  void SetPanelText(int index, const QString& text);
  QRect PanelRect(int index) const;  // in the bar's pixels

  // The text of the bar's simple mode. The bar always shows its panels, so it is kept unseen.
  QString SimpleText() const { return simpleText_; }
  void SetSimpleText(const QString& text) { simpleText_ = text; }

  QSize sizeHint() const override;  // 19 pixels high, as the bar is on a form

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Panel {
    int Width;
    QString Text;
  };
  std::vector<Panel> panels_;
  QString simpleText_;
};
