#include "shared/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstring>

QIcon ArmiloWindowIcon() {
    // The pictures are stored as the pixels the window system takes, written at build time from
    // the PNG files: decoding those at start-up cost as much as drawing the whole form.
    QIcon icon;
    for (int size : {32, 48, 64, 128, 256}) {
        const QResource pixels(QStringLiteral(":/icons/pixels/%1.argb").arg(size));
        quint32 format = 0;
        const qsizetype row = qsizetype(size) * 4;
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qsizetype(sizeof format) + row * size)
            continue;
        // Copied byte-wise: the resource data has no alignment the image could rely on.
        std::memcpy(&format, pixels.data(), sizeof format);
        if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
            continue;
        const uchar* rows = pixels.data() + sizeof format;
        QImage image(size, size, QImage::Format(format));
        for (int y = 0; y < size; ++y) std::memcpy(image.scanLine(y), rows + row * y, size_t(row));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}
