#pragma once

#include <QLabel>

class QMovie;

// An animated GIF picture read from a file, played with the frame delays and the number of
// passes the file carries. A file that is missing or not a GIF leaves the area empty.
class TGIFImage : public QLabel {
  Q_OBJECT

 public:
  explicit TGIFImage(QWidget* parent = nullptr);

  // Loads and starts the picture, from a path in the file system's own bytes; false, and an
  // empty area, when there is none to play. Only a regular file is read, so that a FIFO or a
  // device of that name cannot hold the program up.
  bool LoadFromFile(const QByteArray& fileName);

  QMovie* Movie() const { return movie_; }

 private:
  QMovie* movie_ = nullptr;
};
