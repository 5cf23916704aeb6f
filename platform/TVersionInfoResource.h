#pragma once

#include <QObject>
#include <QString>

// Reads the program file's version strings. Ours are compiled in from the build's project
// version, so they are always there.
class TVersionInfoResource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // "1.1.0.0" for this build.
  QString FileVersion() const;

  // "Copyright (C) 2026-2027 The Ondulor developers. Licence: GPL-3.0-or-later", as the Windows
  // version block carries it.
  QString LegalCopyright() const;
};
