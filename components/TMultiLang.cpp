/*
 * Puts the texts of a chosen language on the owner's window and components. Words is a flat list
 * of rows, each a name followed by one cell per language, as ReadWords builds it from a
 * tab-separated file. SetActiveLanguage walks the rows once, finds each named component below the
 * owner and sets its caption, panels and hint; Word looks up a single text in the language last
 * set. Languages and Words therefore have to be filled in, and agree, before either is called.
 */
#include "components/TMultiLang.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QWidget>

#include "components/TLabel.h"
#include "components/TStatusBar.h"
#include "platform/Dialogs.h"

namespace {

// Names with a meaning of their own: the window's title, and two that continue the component row
// above them, with a status bar panel's text or a hint.
const QString kFormRow = QStringLiteral("%Form%");
const QString kPanelRow = QStringLiteral("\"");
const QString kHintRow = QStringLiteral("\".Hint");

bool IsHintRow(const QString& name) {
  return name.compare(kHintRow, Qt::CaseInsensitive) == 0;
}

// A QAction is not a widget, so it has to be let in by its own test.
bool TakesText(QObject* component) {
  return component->isWidgetType() || qobject_cast<QAction*>(component);
}

void SetCaption(QObject* component, const QString& text) {
  if (auto* bar = qobject_cast<TStatusBar*>(component)) {
    // The order of the tests matters: a TLabel is a QLabel too, and only its own SetCaption also
    // fits its size to the text.
    bar->SetSimpleText(text);
  } else if (auto* label = qobject_cast<TLabel*>(component)) {
    label->SetCaption(text);
  } else if (auto* label = qobject_cast<QLabel*>(component)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
    button->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(component)) {
    menu->setTitle(text);
  } else if (auto* item = qobject_cast<QAction*>(component)) {
    item->setText(text);
  }
  // A date field and the other controls have no caption.
}

// A window of its own among the owner's children, such as a dialog the owner parents: its
// components are not the owner's. A menu or a hint that pops up from the owner is the owner's.
bool IsOtherWindow(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  if (!widget || !widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

// The first of the parent's components, depth first, with that name (ignoring case), leaving
// out other windows and what lies on them.
QObject* FindOwnComponent(const QObject* parent, const QString& name) {
  for (QObject* child : parent->children()) {
    if (IsOtherWindow(child)) continue;
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    if (QObject* found = FindOwnComponent(child, name)) return found;
  }
  return nullptr;
}

void SetHint(QObject* component, const QString& text) {
  if (auto* item = qobject_cast<QAction*>(component)) {
    item->setToolTip(text);
  } else if (auto* control = qobject_cast<QWidget*>(component)) {
    control->setToolTip(text);
  }
}

}  // namespace

TMultiLang::TMultiLang(QObject* owner) : QObject(owner) {}

QObject* TMultiLang::FindComponent(const QString& name) const {
  return parent() ? FindOwnComponent(parent(), name) : nullptr;
}

void TMultiLang::SetActiveLanguage(uint8_t index) {
  // A refused index leaves the active language and all texts as they were.
  if (index >= Languages) {
    ShowInformation(
        QStringLiteral("Value must not be higher than\nnumber of available languages."));
    return;
  }
  activeLanguage_ = index;

  const qsizetype rowLength = Languages + 1;
  // An incomplete row at the end is not read. With two languages a row is 3 words, so 6 words hold
  // rows at 0 and 3, and index 1 of the second is Words[3 + 1 + 1].
  auto rowAt = [&](qsizetype row) { return row + rowLength <= Words.size(); };
  auto cell = [&](qsizetype row) { return Words[row + 1 + index]; };
  qsizetype row = 0;
  while (rowAt(row)) {
    const QString& name = Words[row];
    if (name == kFormRow) {
      if (auto* window = qobject_cast<QWidget*>(parent())) window->setWindowTitle(cell(row));
      row += rowLength;
      continue;
    }
    // A continuation row met here has no component to go with, because the row above it was
    // skipped or did not take it, so it is passed over.
    QObject* component = name == kPanelRow || IsHintRow(name) ? nullptr : FindComponent(name);
    if (!component || !TakesText(component)) {
      row += rowLength;
      continue;
    }
    SetCaption(component, cell(row));
    row += rowLength;
    if (auto* bar = qobject_cast<TStatusBar*>(component)) {
      for (int panel = 0; panel < bar->PanelCount() && rowAt(row) && Words[row] == kPanelRow;
           ++panel) {
        bar->SetPanelText(panel, cell(row));
        row += rowLength;
      }
    }
    if (rowAt(row) && IsHintRow(Words[row])) {
      // An empty cell keeps the tooltip the component already has, but the row is still used up.
      if (!cell(row).isEmpty()) SetHint(component, cell(row));
      row += rowLength;
    }
  }
}

// The first row with exactly this name counts, case included, unlike the search for components;
// without one the result is empty.
QString TMultiLang::Word(const QString& name) const {
  const qsizetype rowLength = Languages + 1;
  for (qsizetype row = 0; row + rowLength <= Words.size(); row += rowLength) {
    if (Words[row] == name) return Words[row + 1 + activeLanguage_];
  }
  return {};
}

QStringList TMultiLang::ReadWords(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList words;
  const QString text = QString::fromUtf8(file.readAll());
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QString row = line;
    if (row.endsWith(QLatin1Char('\r'))) row.chop(1);
    // Empty cells are kept, because the flat list marks no row ends: a line with a cell too few
    // would shift every row after it.
    words += row.split(QLatin1Char('\t'));
  }
  return words;
}
