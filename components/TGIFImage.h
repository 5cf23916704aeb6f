#pragma once

#include <QLabel>

class QMovie;

// An animated GIF picture read from a file, played with the frame delays and the number of
// passes the file carries. It plays only while it is on the screen, from its first frame each
// time it is shown, so that a hidden picture costs no decoding and no wake-ups. A file that is
// missing or not a GIF leaves the area empty.
class TGIFImage : public QLabel {
  Q_OBJECT

 public:
  explicit TGIFImage(QWidget* parent = nullptr);

  // Loads the picture and shows its first frame, from a path in the file system's own bytes;
  // false, and an empty area, when there is none to play. Only a regular file is read, so that a
  // FIFO or a device of that name cannot hold the program up.
  bool LoadFromFile(const QByteArray& fileName);

  QMovie* Movie() const { return movie_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Stops the picture, ready to play from its first frame.
  void Rewind();

  QMovie* movie_ = nullptr;
};
