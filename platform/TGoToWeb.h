#pragma once

#include <QObject>
#include <QString>

// A web address opened in the desktop's browser. Whether the browser window opens maximised is
// the browser's own choice: a desktop does not let a program ask for it.
class TGoToWeb : public QObject {
  Q_OBJECT

 public:
  TGoToWeb(const QString& url, QObject* owner) : QObject(owner), Url(url) {}

  // True when the desktop could hand the address to a browser.
  bool OpenUrl() const;

  QString Url;
};
