#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace {

// An older catalogue has the buttons of dialogs under the button box's name, where Qt 6 asks
// for them under its platform theme's.
class QtCatalogue : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
      text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
    return text;
  }
};

// qtbase_<code> holds what the program uses; a language without one has its texts in the
// older catalogue qt_<code> (Swedish does).
std::unique_ptr<QtCatalogue> LoadCatalogue(const QString& code) {
  const QLocale locale(code);
  auto translator = std::make_unique<QtCatalogue>();
  const QStringList folders = {
      QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
      QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString& folder : folders) {
    for (const char* catalogue : {"qtbase", "qt"}) {
      if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder))
        return translator;
    }
  }
  return nullptr;
}

}  // namespace

void UseQtTranslations(const QString& code) {
  static QString inUse = QStringLiteral("en");
  static QPointer<QTranslator> installed;
  if (code == inUse) return;
  inUse = code;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  if (code == QLatin1String("en")) return;
  std::unique_ptr<QtCatalogue> translator = LoadCatalogue(code);
  if (!translator) return;
  // The application owns it, so that it goes with the application.
  installed = translator.release();
  installed->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(installed);
}
