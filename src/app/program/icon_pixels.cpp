// Build-time tool: writes the pixels of an icon picture as the window reads them, so the window
// needs no decoding: the QImage format a pixmap made from the picture takes (premultiplied ARGB,
// or RGB32 for a picture without alpha) as 4 bytes, then its 32-bit rows, all in the build
// machine's byte order.
//
//   armilo_icon_pixels PICTURE SIZE OUTPUT
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: armilo_icon_pixels PICTURE SIZE OUTPUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (picture.isNull() || picture.size() != QSize(size, size)) {
        std::fprintf(stderr, "armilo_icon_pixels: %s is not a %s x %s picture\n", argv[1], argv[2],
                     argv[2]);
        return 1;
    }
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage pixels = picture.convertToFormat(format);
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "armilo_icon_pixels: cannot write %s\n", argv[3]);
        return 1;
    }
    const quint32 header = format;
    bool written =
        out.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    const qsizetype row = qsizetype(size) * 4;
    for (int y = 0; written && y < size; ++y)
        written = out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) == row;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "armilo_icon_pixels: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
