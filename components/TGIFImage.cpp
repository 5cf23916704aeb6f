#include "components/TGIFImage.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>

#include "files/RegularFile.h"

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
  // Starting decodes the first frame: a GIF header with no picture after it stops there.
  movie->start();
  if (movie->state() != QMovie::Running || movie->currentImage().isNull()) {
    delete movie;
    return false;
  }
  movie_ = movie;
  Rewind();
  setMovie(movie_);
  if (isVisible()) movie_->start();
  return true;
}

// As the label would, but fitted smoothly to a denser screen rather than in blocks.
void TGIFImage::paintEvent(QPaintEvent* event) {
  if (!movie_ || movie_->currentPixmap().isNull()) return QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(contentsRect().topLeft(), movie_->currentPixmap());
}

void TGIFImage::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (movie_) movie_->start();
}

void TGIFImage::hideEvent(QHideEvent* event) {
  QLabel::hideEvent(event);
  if (movie_) Rewind();
}

// A QMovie stopped part-way and started again reads on from where its decoder stopped, which is
// no picture, so the decoder is made afresh over the bytes from their start. The frame on show
// stays until the next start decodes the first one.
void TGIFImage::Rewind() {
  movie_->stop();
  QIODevice* bytes = movie_->device();
  bytes->seek(0);
  movie_->setDevice(bytes);
}
