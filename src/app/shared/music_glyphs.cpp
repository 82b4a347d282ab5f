#include "shared/music_glyphs.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QTransform>
#include <map>

#include "notation/note_names.h"

namespace armilo::ui {
namespace {

const QString kFontFile = QStringLiteral("/usr/share/fonts/truetype/euterpe/Euterpe.ttf");
const QString kFontPackage = QStringLiteral("fonts-oflb-euterpe");

}  // namespace

std::optional<QString> MusicFontFamily() {
    static const std::optional<QString> family = []() -> std::optional<QString> {
        const QByteArray chosen = qgetenv("ARMILO_MUSIC_FONT");
        const QString file = chosen.isEmpty() ? kFontFile : QString::fromLocal8Bit(chosen);
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) return std::nullopt;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) return std::nullopt;
        return families.first();
    }();
    return family;
}

QString MissingMusicFontMessage() {
    return QCoreApplication::translate(
               "Wording",
               "La police musicale Euterpe est introuvable : la clé et les altérations ne "
               "peuvent pas être dessinées. Installez le paquet Debian %1 (apt install %1).")
        .arg(kFontPackage);
}

GlyphShape ShapeOf(char32_t glyph) {
    switch (glyph) {
        case kSharp:
            return {2.7, std::nullopt};
        case kDoubleSharp:
            return {1.0, std::nullopt};
        case kFlat:
        case kDoubleFlat:
            return {2.35, 0.55};
        default:
            return {7.3, std::nullopt};
    }
}

const QPainterPath& GlyphPath(char32_t glyph) {
    static std::map<char32_t, QPainterPath> paths;
    auto found = paths.find(glyph);
    if (found != paths.end()) return found->second;
    QFont font(MusicFontFamily().value_or(QString()));
    font.setPixelSize(200);
    QPainterPath outline;
    outline.addText(0, 0, font, QString::fromUcs4(&glyph, 1));
    const QRectF box = outline.boundingRect();
    QPainterPath unit;
    if (box.height() > 0 && box.width() > 0) {
        unit = QTransform::fromScale(1 / box.height(), 1 / box.height())
                   .map(QTransform::fromTranslate(-box.left(), -box.top()).map(outline));
    }
    return paths.emplace(glyph, unit).first->second;
}

double GlyphWidth(char32_t glyph) {
    const QRectF box = GlyphPath(glyph).boundingRect();
    return box.height() > 0 ? box.width() / box.height() * ShapeOf(glyph).height : 0.0;
}

void DrawGlyph(QPainter& painter, char32_t glyph, QPointF topLeft, double height) {
    // The same outline under a transform each time, so that an SVG holds one path per glyph.
    painter.save();
    painter.translate(topLeft);
    painter.scale(height, height);
    painter.drawPath(GlyphPath(glyph));
    painter.restore();
}

std::u32string GlyphsOf(int signs) {
    return QString::fromStdString(MusicSigns(signs)).toStdU32String();
}

}  // namespace armilo::ui
