// Writing an image as a baseline colour JPEG file through libjpeg.
#pragma once

#include <QString>

class QImage;

// The quality the page pictures are saved with; libjpeg scales its standard
// quantisation tables by it.
inline constexpr int kJpegQuality = 90;

// Writes `image` to `file_name` as a baseline JPEG with three components
// (YCbCr) and the standard tables scaled to `quality`. The file appears only
// whole: it is written beside the target and renamed over it, so a failure
// leaves any earlier file as it was. Throws std::runtime_error with
// "Cannot create file <file_name>" when the file cannot be written.
void WriteJpegFile(const QImage& image, const QString& file_name, int quality = kJpegQuality);
