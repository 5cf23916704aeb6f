#pragma once

#include <QByteArray>
#include <QtGlobal>

// An environment variable set, or unset by a null value, for one case and put back afterwards.
class SetEnvironment {
 public:
  SetEnvironment(const char* name, const QByteArray& value)
      : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~SetEnvironment() {
    if (wasSet_)
      qputenv(name_, saved_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray saved_;
  bool wasSet_;
};
