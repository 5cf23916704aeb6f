#pragma once

#include <QLabel>

class QMovie;

// An animated GIF picture read from a file, played with the frame delays and the number of
// passes the file carries. A file that is missing or not a GIF leaves the area empty.
class TGIFImage : public QLabel {
  Q_OBJECT

 public:
  explicit TGIFImage(QWidget* parent = nullptr);

  // Loads and starts the picture; false, and an empty area, when there is none to play.
  bool LoadFromFile(const QString& fileName);

  QMovie* Movie() const { return movie_; }

 private:
  QMovie* movie_ = nullptr;
};
