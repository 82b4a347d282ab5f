// The music font's glyphs drawn with QPainter: the treble clef and the accidentals, as outlines
// scaled to a staff space, for every picture that draws a staff (the mode view, the worksheets).
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <optional>
#include <string>

class QPainter;

namespace armilo::ui {

inline constexpr char32_t kTrebleClef = U'\U0001D11E';
inline constexpr char32_t kSharp = U'\u266F';
inline constexpr char32_t kFlat = U'\u266D';
inline constexpr char32_t kDoubleSharp = U'\U0001D12A';
inline constexpr char32_t kDoubleFlat = U'\U0001D12B';

// The music font's family, loaded from its Debian file on the first call (ARMILO_MUSIC_FONT
// names another file); nothing when it cannot be loaded.
std::optional<QString> MusicFontFamily();
// The French message for a missing music font, naming the package that brings it.
QString MissingMusicFontMessage();

// How tall each glyph is drawn, in spaces, and where it sits against its note's line or space:
// the offset of its bottom from the note's height (a flat's bowl sits on it), or centred.
struct GlyphShape {
    double height;
    std::optional<double> bottom;  // below the note, in spaces; nothing: centred on it
};
GlyphShape ShapeOf(char32_t glyph);

// A glyph's outline, one unit high with its top left at the origin, from the music font; empty
// when no font draws it. Made once per glyph.
const QPainterPath& GlyphPath(char32_t glyph);
// Its width in spaces, drawn at its shape's height.
double GlyphWidth(char32_t glyph);
void DrawGlyph(QPainter& painter, char32_t glyph, QPointF topLeft, double height);
// The glyphs of a note's signs, left to right: « ♯𝄪 » for three sharps.
std::u32string GlyphsOf(int signs);

}  // namespace armilo::ui
