#include "components/TGIFImage.h"

#include <QBuffer>
#include <QMovie>

#include "settings/RegularFile.h"

namespace {

// Judged by its content, so that a picture of another kind under a GIF's name stays out; read
// here rather than by asking every image reader the system has, which start-up would pay for.
bool HasGifSignature(const QByteArray& bytes) {
  return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

}  // namespace

TGIFImage::TGIFImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TGIFImage::LoadFromFile(const QByteArray& fileName) {
  clear();
  delete movie_;
  movie_ = nullptr;
  const FileContents file = ReadRegularFile(fileName);
  if (file.state != FileContents::State::Read || !HasGifSignature(file.bytes)) return false;
  auto* movie = new QMovie(this);
  auto* buffer = new QBuffer(movie);
  buffer->setData(file.bytes);
  movie->setFormat("gif");
  movie->setDevice(buffer);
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
