#include "musicxml.h"

#include <array>
#include <cstdlib>

#include "common/texts.h"
#include "files/report_text.h"
#include "notation/notation.h"

namespace armilo {
namespace {

// The accidental glyph of one to three signs, flats first: standard notation has none for four or
// five, so those notes carry their alter alone.
constexpr std::array<std::string_view, 7> kAccidentals = {
    "triple-flat", "flat-flat", "flat", "", "sharp", "double-sharp", "triple-sharp"};

std::string_view AccidentalOf(int signs) {
    return signs < -3 || signs > 3 ? std::string_view()
                                   : kAccidentals[static_cast<std::size_t>(signs + 3)];
}

void AppendWords(std::string& out, std::string_view words) {
    out += "      <direction placement=\"above\">\n        <direction-type>\n";
    out += "          <words xml:space=\"preserve\">";
    AppendMarkupText(out, words);
    out += "</words>\n        </direction-type>\n      </direction>\n";
}

// Writes the measures of one mode, numbering them from `measure`.
class ModeWriter {
  public:
    ModeWriter(std::string& out, int& measure) : out_(out), measure_(measure) {}

    void write(const SpelledMode& mode, ScoreSpelling spelling, std::string_view heading,
               bool first, bool last) {
        const ReadableSpelling written = ScoreNotes(mode, spelling);
        const std::array<PlacedNote, 8>& notes = written.notes;
        const std::array<std::string, 8> lyrics = FormulaLyrics(mode);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (i % 4 == 0) openMeasure(first && i == 0);
            if (i == 0) {
                // Score programs stack a note's directions upwards in their order: the block's
                // heading comes last, to stand over the mode's name, and what the readable
                // spelling changed first, under it.
                if (const std::string change = SpellingWords(mode, written); !change.empty())
                    AppendWords(out_, change);
                AppendWords(out_, ModeWords(mode));
                if (!heading.empty()) AppendWords(out_, heading);
            }
            note(notes[i], lyrics[i]);
            if (i % 4 == 3)
                closeMeasure(i == notes.size() - 1 ? (last ? "light-heavy" : "light-light")
                                                   : std::string_view());
        }
    }

  private:
    void openMeasure(bool withAttributes) {
        out_ += "    <measure number=\"" + std::to_string(measure_++) + "\">\n";
        if (withAttributes) {
            out_ +=
                "      <attributes>\n"
                "        <divisions>1</divisions>\n"
                "        <time>\n          <beats>4</beats>\n          <beat-type>4</beat-type>\n"
                "        </time>\n"
                "        <clef>\n          <sign>G</sign>\n          <line>2</line>\n"
                "        </clef>\n"
                "      </attributes>\n";
        }
        shown_.fill(0);
    }

    void closeMeasure(std::string_view barStyle) {
        if (!barStyle.empty()) {
            out_ += "      <barline location=\"right\">\n        <bar-style>";
            out_ += barStyle;
            out_ += "</bar-style>\n      </barline>\n";
        }
        out_ += "    </measure>\n";
    }

    void note(const PlacedNote& placed, std::string_view lyric) {
        const int signs = placed.note.signs;
        const auto letter = static_cast<std::size_t>(placed.note.letter);
        out_ += "      <note>\n        <pitch>\n          <step>";
        out_ += LetterOrder[letter];
        out_ += "</step>\n";
        if (signs != 0) out_ += "          <alter>" + std::to_string(signs) + "</alter>\n";
        out_ += "          <octave>" + std::to_string(placed.octave) + "</octave>\n";
        out_ += "        </pitch>\n        <duration>1</duration>\n        <type>quarter</type>\n";
        // No key signature: every altered note shows its signs, and a letter coming back
        // unaltered after an altered one in the same measure shows a natural.
        std::string_view accidental = AccidentalOf(signs);
        if (signs == 0 && shown_[letter] != 0) accidental = "natural";
        shown_[letter] = signs;
        if (!accidental.empty()) {
            out_ += "        <accidental>";
            out_ += accidental;
            out_ += "</accidental>\n";
        }
        if (!lyric.empty()) {
            out_ += "        <lyric number=\"1\">\n          <syllabic>single</syllabic>\n";
            out_ += "          <text>";
            AppendMarkupText(out_, lyric);
            out_ += "</text>\n        </lyric>\n";
        }
        out_ += "      </note>\n";
    }

    std::string& out_;
    int& measure_;
    std::array<int, 7> shown_{};  // the signs each letter last had in this measure
};

}  // namespace

std::string MusicXmlScore(std::span<const ScoreBlock> blocks, ScoreSpelling spelling) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
        "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
        "<score-partwise version=\"4.0\">\n"
        "  <identification>\n    <encoding>\n      <software>Armilo</software>\n"
        "    </encoding>\n  </identification>\n"
        "  <part-list>\n    <score-part id=\"P1\">\n      <part-name>";
    AppendMarkupText(out, PartName(blocks));
    out +=
        "</part-name>\n"
        // The General MIDI piano that Armilo plays the modes on.
        "      <score-instrument id=\"P1-I1\">\n        <instrument-name>Piano</instrument-name>\n"
        "      </score-instrument>\n"
        "      <midi-instrument id=\"P1-I1\">\n        <midi-channel>1</midi-channel>\n"
        "        <midi-program>1</midi-program>\n      </midi-instrument>\n"
        "    </score-part>\n  </part-list>\n"
        "  <part id=\"P1\">\n";
    const std::size_t total = ScoreModeCount(blocks);
    std::size_t written = 0;
    int measure = 1;
    ModeWriter writer(out, measure);
    for (const ScoreBlock& block : blocks) {
        bool headed = false;
        for (const SpelledMode& mode : block.modes) {
            if (!HasScoreNotes(mode)) continue;
            ++written;
            writer.write(mode, spelling,
                         headed ? std::string_view() : std::string_view(block.heading),
                         written == 1, written == total);
            headed = true;
        }
    }
    // A score needs a measure: with no mode it is one measure's rest.
    if (total == 0) {
        out +=
            "    <measure number=\"1\">\n      <attributes>\n        <divisions>1</divisions>\n"
            "      </attributes>\n      <note>\n        <rest measure=\"yes\"/>\n"
            "        <duration>4</duration>\n      </note>\n    </measure>\n";
    }
    out += "  </part>\n</score-partwise>\n";
    return out;
}

}  // namespace armilo
