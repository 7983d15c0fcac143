// The JPEG writer: baseline colour files at the standard tables, read back close to the source;
// failures as errors that leave nothing behind.
#include "components/jpeg_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>

#include <csignal>
#include <sys/resource.h>

#include "support/jpeg_layout.h"

namespace {

// Smooth colour ramps with a few hard-edged blocks, the size of a page picture.
QImage Sample(QImage::Format format) {
  QImage image(361, 613, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 255 / 361, y * 255 / 613, 128));
  }
  QPainter painter(&image);
  painter.fillRect(40, 40, 96, 64, Qt::white);
  painter.fillRect(200, 400, 64, 128, QColor(20, 90, 200));
  painter.end();
  return image.convertToFormat(format);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class JpegFile : public ::testing::TestWithParam<QImage::Format> {
 protected:
  QTemporaryDir dir;
};

TEST_P(JpegFile, IsBaselineColourAtStandardTablesAndReadsBackClose) {
  const QImage source = Sample(GetParam());
  const QString path = dir.filePath(QStringLiteral("summary.jpg"));
  WriteJpegFile(source, path);

  const QByteArray bytes = Contents(path);
  const JpegLayout layout = ReadJpegLayout(bytes);
  ASSERT_FALSE(layout.markers.empty());
  EXPECT_EQ(layout.markers.front(), 0xD8);
  EXPECT_EQ(layout.markers.back(), 0xD9);
  EXPECT_EQ(layout.frame_marker, 0xC0);
  EXPECT_EQ(layout.precision, 8);
  EXPECT_EQ(layout.width, 361);
  EXPECT_EQ(layout.height, 613);
  EXPECT_EQ(layout.components, 3);
  EXPECT_EQ(layout.tables.at(0), StandardTable(false, 90));
  EXPECT_EQ(layout.tables.at(1), StandardTable(true, 90));

  const QImage decoded(path);
  EXPECT_LT(MeanDifference(decoded, source), 2.0);
}

// The screen's own layout, two that libjpeg reads directly, and one converted first.
INSTANTIATE_TEST_SUITE_P(Formats, JpegFile,
                         ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32,
                                           QImage::Format_RGB888, QImage::Format_RGB16),
                         [](const auto& info) {
                           switch (info.param) {
                             case QImage::Format_RGB32:
                               return "RGB32";
                             case QImage::Format_ARGB32:
                               return "ARGB32";
                             case QImage::Format_RGB888:
                               return "RGB888";
                             default:
                               return "RGB16";
                           }
                         });

TEST(JpegFileQuality, ScalesTheTablesItIsGiven) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("low.jpg"));
  WriteJpegFile(Sample(QImage::Format_RGB32), path, 50);
  JpegLayout layout = ReadJpegLayout(Contents(path));
  EXPECT_EQ(layout.tables[0], StandardTable(false, 50));
}

// Each target below cannot become a file, whoever runs the test.
TEST(JpegFileFailure, ReportsTheNameAndLeavesNothingBehind) {
  QTemporaryDir dir;
  QDir folder(dir.path());
  QFile(dir.filePath(QStringLiteral("plain-file"))).open(QIODevice::WriteOnly);
  folder.mkdir(QStringLiteral("taken.jpg"));
  const QStringList before =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  for (const char* name : {"missing-folder/summary.jpg", "plain-file/summary.jpg", "taken.jpg"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromLatin1(name));
    try {
      WriteJpegFile(Sample(QImage::Format_RGB32), path);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "Cannot create file " + path.toStdString());
    }
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
  }
}

// An empty picture, and one wider than JPEG allows, which libjpeg itself refuses.
TEST(JpegFileFailure, PicturesJpegCannotHoldAreErrorsNotCrashes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("summary.jpg"));
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  for (const QImage& image : {QImage(), QImage(70000, 1, QImage::Format_RGB32)}) {
    EXPECT_THROW(WriteJpegFile(image, path), std::runtime_error);
    EXPECT_EQ(Contents(path), "earlier");
  }
}

// A disk that fills up part-way through the picture, made with a file-size
// limit: a write past it fails with EFBIG instead of raising SIGXFSZ, as a
// full disk fails with ENOSPC. The limit holds only while the guard lives.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, old_handler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*old_handler_)(int) = SIG_DFL;
};

// Noise, so the encoded picture is far larger than the room left.
QImage Noise() {
  QImage image(361, 613, QImage::Format_RGB32);
  uint32_t state = 12345;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      image.setPixel(x, y, state >> 8);
    }
  }
  return image;
}

TEST(JpegFileFailure, AFullDiskLeavesOnlyTheOldFileWhetherOrNotThereWasOne) {
  for (const std::optional<QByteArray>& old : {std::optional<QByteArray>("earlier"),
                                               std::optional<QByteArray>()}) {
    SCOPED_TRACE(old ? "an old file" : "no old file");
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QString path = dir.filePath(QStringLiteral("summary.jpg"));
    if (old) {
      QFile earlier(path);
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write(*old);
    }
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
      ScopedFileSizeLimit full(4096);
      EXPECT_THROW(WriteJpegFile(Noise(), path), std::runtime_error);
    }
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (old) {
      EXPECT_EQ(Contents(path), *old);
    }
  }
}

}  // namespace
