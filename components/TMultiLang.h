#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>

// A words table that writes one language's texts into the window it lies on.
//
// Words is read in rows of Languages + 1 texts: the row's name, then one cell per language. A
// row named "%Form%" sets the window's caption. A row naming a component of the window (ignoring
// case; never one on a dialog the window parents) sets what the component's kind takes: the caption
// of a label, button, menu or menu item, the simple-mode text of a status bar, nothing for a date
// field or a control without a caption. A status bar then takes one row named '"' per panel, and
// any component then takes one row named '".Hint' (ignoring case), whose cell sets its hint when it
// is not empty. Rows that name nothing, hint and panel rows that follow no component, and a short
// last row are stepped over.
class TMultiLang : public QObject {
  Q_OBJECT

 public:
  // The owner is the window whose components the table names.
  explicit TMultiLang(QObject* owner);

  int Languages = 4;
  QStringList Words;

  uint8_t ActiveLanguage() const { return activeLanguage_; }
  // Applies the whole table in that language, also when it is the language in force. An index
  // past the last language is refused with an information box and changes nothing.
  void SetActiveLanguage(uint8_t index);

  // The active language's cell of the first row with this name (matching case), for a text the
  // window shows that is no component's caption, such as a message; empty when there is none.
  QString Word(const QString& name) const;

  // A table kept as UTF-8 text, one row per line, its texts separated by tabs.
  static QStringList ReadWords(const QString& fileName);

 private:
  QObject* FindComponent(const QString& name) const;

  uint8_t activeLanguage_ = 0;
};
