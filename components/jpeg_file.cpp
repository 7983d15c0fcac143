// Writing an image as a baseline colour JPEG file through libjpeg.
#include "components/jpeg_file.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <unistd.h>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

// libjpeg's own error handler prints and calls exit(); ours jumps back to
// the one frame that set the jump point.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

// Compressed bytes go to the file in chunks, so the picture is never held
// twice in memory.
struct FileDestination {
  jpeg_destination_mgr base;
  QFile* file;
  bool failed;
  std::array<JOCTET, 16384> buffer;
};

void StartChunks(j_compress_ptr cinfo) {
  auto* dest = reinterpret_cast<FileDestination*>(cinfo->dest);
  dest->base.next_output_byte = dest->buffer.data();
  dest->base.free_in_buffer = dest->buffer.size();
}

void Put(FileDestination& dest, size_t size) {
  const auto wanted = static_cast<qint64>(size);
  if (dest.file->write(reinterpret_cast<const char*>(dest.buffer.data()), wanted) != wanted) {
    dest.failed = true;
  }
}

boolean WriteChunk(j_compress_ptr cinfo) {
  auto* dest = reinterpret_cast<FileDestination*>(cinfo->dest);
  Put(*dest, dest->buffer.size());
  StartChunks(cinfo);
  return TRUE;
}

void WriteLastChunk(j_compress_ptr cinfo) {
  auto* dest = reinterpret_cast<FileDestination*>(cinfo->dest);
  Put(*dest, dest->buffer.size() - dest->base.free_in_buffer);
}

// The layouts libjpeg-turbo reads directly, so rows go in without conversion.
J_COLOR_SPACE InputSpace(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      // 0xAARRGGBB words: B, G, R, A in memory on a little-endian machine.
      return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    case QImage::Format_RGB888:
      return JCS_RGB;
    default:
      return JCS_UNKNOWN;
  }
}

// A longjmp from libjpeg lands here; only plain data lives in this frame, so
// no destructor is skipped.
bool Compress(jpeg_compress_struct& cinfo, ErrorManager& errors, FileDestination& dest,
              const QImage& image, J_COLOR_SPACE space, int quality) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_compress(&cinfo);
  cinfo.dest = &dest.base;
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.in_color_space = space;
  cinfo.input_components = space == JCS_RGB ? 3 : 4;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg's row type is not const, but it only reads the rows.
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  return true;
}

bool Encode(const QImage& image, QFile& file, int quality) {
  J_COLOR_SPACE space = InputSpace(image.format());
  if (space == JCS_UNKNOWN) {
    return Encode(image.convertToFormat(QImage::Format_RGB32), file, quality);
  }
  jpeg_compress_struct cinfo{};
  ErrorManager errors{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOut;
  errors.base.emit_message = Quiet;
  FileDestination dest{};
  dest.file = &file;
  dest.base.init_destination = StartChunks;
  dest.base.empty_output_buffer = WriteChunk;
  dest.base.term_destination = WriteLastChunk;

  bool done = Compress(cinfo, errors, dest, image, space, quality);
  jpeg_destroy_compress(&cinfo);
  return done && !dest.failed;
}

// A new file beside the target that takes the target's place only once it
// is whole; until then the target keeps what it had, and a failed file goes.
// Nothing is synced to disk: a picture can always be taken again, and the
// sync alone took longer than taking, encoding and writing the picture.
class FileBeside {
 public:
  explicit FileBeside(const QString& target) : target_(target) {}
  ~FileBeside() {
    if (opened_ && !done_) Discard();
  }
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;

  // NewOnly never opens a file someone else made; a name taken gets another try.
  bool Open() {
    for (int attempt = 0; attempt < 16; ++attempt) {
      file_.setFileName(target_ + QStringLiteral(".") +
                        QString::number(QRandomGenerator::global()->generate(), 36));
      if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return opened_ = true;
      if (!file_.exists()) return false;
    }
    return false;
  }
  QFile& File() { return file_; }
  // rename(2) replaces the target in one step.
  bool Commit() {
    if (!file_.flush()) return false;
    file_.close();
    if (file_.error() != QFileDevice::NoError) return false;
    done_ = std::rename(QFile::encodeName(file_.fileName()).constData(),
                        QFile::encodeName(target_).constData()) == 0;
    return done_;
  }

 private:
  // QFile refuses to remove a file whose closing failed, which is just what a
  // full disk makes of the last buffered bytes; unlink(2) asks no questions.
  void Discard() {
    file_.close();
    ::unlink(QFile::encodeName(file_.fileName()).constData());
  }

  QString target_;
  QFile file_;
  bool opened_ = false;
  bool done_ = false;
};

}  // namespace

void WriteJpegFile(const QImage& image, const QString& file_name, int quality) {
  FileBeside file(file_name);
  if (image.isNull() || !file.Open() || !Encode(image, file.File(), quality) || !file.Commit()) {
    throw std::runtime_error("Cannot create file " + file_name.toLocal8Bit().toStdString());
  }
}
