#include "components/TGIFImage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include "files/FilePath.h"

namespace {

TEST(TGIFImage, PlaysTheLogoWithTheFramesDelaysAndLoopsItCarries) {
  TGIFImage image;
  ASSERT_TRUE(image.LoadFromFile(ONDULOR_LOGO));
  QMovie* movie = image.Movie();
  ASSERT_NE(movie, nullptr);
  image.show();
  EXPECT_EQ(movie->state(), QMovie::Running);
  EXPECT_EQ(movie->frameCount(), 24);
  // The movie takes the time it spent decoding a frame off the frame's own delay.
  QImageReader frames(ONDULOR_LOGO);
  ASSERT_FALSE(frames.read().isNull());
  EXPECT_EQ(frames.nextImageDelay(), 80);
  EXPECT_GT(movie->nextFrameDelay(), 0);
  EXPECT_LE(movie->nextFrameDelay(), 80);
  EXPECT_EQ(movie->loopCount(), -1) << "loops for ever";
  EXPECT_EQ(movie->currentImage().size(), QSize(165, 69));
  EXPECT_EQ(image.movie(), movie);
}

// A hidden picture decodes nothing and sets no timer, so an idle program sleeps; each showing
// plays from the first frame. The picture hides and shows with its window, as in a dialog.
TEST(TGIFImage, PlaysOnlyWhileShownAndStartsOverFromTheFirstFrame) {
  QWidget window;
  auto* image = new TGIFImage(&window);
  ASSERT_TRUE(image->LoadFromFile(ONDULOR_LOGO));
  QMovie* movie = image->Movie();
  // A QImage is a value, so this keeps the first frame while the movie moves on. Loading alone
  // must already have decoded it, as the window is still hidden.
  const QImage first = movie->currentImage();
  EXPECT_EQ(movie->state(), QMovie::NotRunning) << "loaded before its window is shown";
  EXPECT_FALSE(first.isNull());

  // The second round is the one that proves the rewind: the first leaves the movie at frame 2 or
  // later, yet the next showing must begin at 0.
  for (int showing = 1; showing <= 2; ++showing) {
    window.show();
    EXPECT_EQ(movie->state(), QMovie::Running) << showing;
    EXPECT_EQ(movie->currentFrameNumber(), 0) << showing;
    EXPECT_EQ(movie->currentImage(), first) << showing;
    // Runs the event loop, which the movie's timer needs to advance. Frame 2 is due after about 2
    // x 80 = 160 ms; the 5000 is only a limit for slow machines.
    ASSERT_TRUE(QTest::qWaitFor([movie] { return movie->currentFrameNumber() >= 2; }, 5000))
        << showing;
    window.hide();
    EXPECT_EQ(movie->state(), QMovie::NotRunning) << showing;
    const int frame = movie->currentFrameNumber();
    QTest::qWait(250);  // three frames' time
    EXPECT_EQ(movie->currentFrameNumber(), frame) << "no frame decoded while hidden";
  }
}

// The reverse order of the test above: no show event follows the load, so loading itself has to
// start the movie.
TEST(TGIFImage, LoadedWhileShownItPlaysAtOnce) {
  TGIFImage image;
  image.show();
  ASSERT_TRUE(image.LoadFromFile(ONDULOR_LOGO));
  EXPECT_EQ(image.Movie()->state(), QMovie::Running);
  EXPECT_EQ(image.Movie()->currentFrameNumber(), 0);
}

// One file that must be refused. With write false no file is created, so content is ignored. The
// name becomes part of the test's name and may hold only letters, digits and underscores.
struct Unplayable {
  const char* name;
  QByteArray content;
  bool write;
};

class UnplayableFile : public testing::TestWithParam<Unplayable> {};

TEST_P(UnplayableFile, LeavesTheAreaEmpty) {
  QTemporaryDir dir;
  const QString path = dir.filePath("logo.gif");
  const Unplayable& u = GetParam();
  if (u.write) {
    // The inner scope closes the file, and so flushes it, before LoadFromFile() reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(u.content);
  }
  TGIFImage image;
  EXPECT_FALSE(image.LoadFromFile(EncodePath(path)));
  EXPECT_EQ(image.Movie(), nullptr);
  EXPECT_EQ(image.movie(), nullptr);
  EXPECT_TRUE(image.pixmap().isNull());
}

// A valid picture of another format, so that a load which accepts whatever Qt can read, or trusts
// the name's ending, is caught.
QByteArray PngBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
  return bytes;
}

// A GIF opens with a signature of 6 bytes and a screen descriptor of 7, so the first 13 bytes name
// the format and size but contain no frame.
QByteArray LogoHead(int length) {
  QFile logo(ONDULOR_LOGO);
  return logo.open(QIODevice::ReadOnly) ? logo.read(length) : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableFile,
                         testing::Values(Unplayable{"Missing", {}, false},
                                         Unplayable{"Empty", {}, true},
                                         Unplayable{"Text", "not a picture\n", true},
                                         Unplayable{"PngUnderAGifName", PngBytes(), true},
                                         Unplayable{"HeaderOnly", LogoHead(13), true}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32  // Windows has no FIFOs in its file system.
// A FIFO under the logo's name would hold the About box, and the start, up for ever.
TEST(TGIFImage, AFifoIsNoPictureAndDoesNotWait) {
  QTemporaryDir dir;
  const QByteArray path = EncodePath(dir.filePath("logo.gif"));
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here: a plain
  // open would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo(path.constData(), 0666), 0);
  TGIFImage image;
  EXPECT_FALSE(image.LoadFromFile(path));
  EXPECT_EQ(image.Movie(), nullptr);
}
#endif

}  // namespace
