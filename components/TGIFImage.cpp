#include "components/TGIFImage.h"

#include <QImageReader>
#include <QMovie>

TGIFImage::TGIFImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TGIFImage::LoadFromFile(const QString& fileName) {
  clear();
  delete movie_;
  movie_ = nullptr;
  // Judged by its content: a picture of another kind under a GIF's name stays out.
  if (QImageReader::imageFormat(fileName) != "gif") return false;
  auto* movie = new QMovie(fileName, "gif", this);
  // A GIF header with no picture after it decodes to nothing.
  if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull()) {
    delete movie;
    return false;
  }
  movie_ = movie;
  setMovie(movie_);
  movie_->start();
  return true;
}
