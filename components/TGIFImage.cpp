#include "components/TGIFImage.h"

#include <QFile>
#include <QMovie>

namespace {

// Judged by its content, so that a picture of another kind under a GIF's name stays out; read
// here rather than by asking every image reader the system has, which start-up would pay for.
bool HasGifSignature(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray signature = file.read(6);
  return signature == "GIF87a" || signature == "GIF89a";
}

}  // namespace

TGIFImage::TGIFImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TGIFImage::LoadFromFile(const QString& fileName) {
  clear();
  delete movie_;
  movie_ = nullptr;
  if (!HasGifSignature(fileName)) return false;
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
