#include "exercises/answer_check.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "notation/note_input.h"
#include "sound/pitch.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

Verdict CheckNotes(std::span<const SpelledNote> expected, std::span<const SpelledNote> given) {
    Verdict verdict;
    verdict.givenCount = static_cast<int>(given.size());
    verdict.expectedCount = static_cast<int>(expected.size());
    if (given.size() != expected.size()) {
        verdict.reason = Mistake::NoteCount;
        return verdict;
    }
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Mistake kind = CompareNotes(given[i], expected[i]);
        if (kind != Mistake::None)
            verdict.notes.push_back({static_cast<int>(i), given[i], expected[i], kind});
    }
    if (verdict.notes.empty()) return verdict;
    const auto byLetterAndSigns = [](SpelledNote a, SpelledNote b) {
        return a.letter != b.letter ? a.letter < b.letter : a.signs < b.signs;
    };
    std::vector<SpelledNote> sortedGiven(given.begin(), given.end());
    std::vector<SpelledNote> sortedExpected(expected.begin(), expected.end());
    std::sort(sortedGiven.begin(), sortedGiven.end(), byLetterAndSigns);
    std::sort(sortedExpected.begin(), sortedExpected.end(), byLetterAndSigns);
    verdict.reason = sortedGiven == sortedExpected ? Mistake::OtherOrder : verdict.notes[0].kind;
    return verdict;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// ASCII letters in lower case and every run of blanks as one, for names typed any way.
std::string Folded(std::string_view text) {
    std::string folded;
    bool blank = false;
    for (const char c : Trimmed(text)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        if (blank && !folded.empty()) folded += ' ';
        blank = false;
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// Every shape a chord of the catalogue's reach can take, with the texts the chord list gives it.
struct ShapeTexts {
    int size;
    std::array<ChordInterval, 3> intervals;
    std::string symbol;
    std::string musicSymbol;
    std::string foldedName;
};

const std::vector<ShapeTexts>& Shapes() {
    static const std::vector<ShapeTexts> shapes = [] {
        std::vector<ShapeTexts> built;
        for (int size = 3; size <= 4; ++size) {
            for (int third = -kMaxNoteSigns; third <= kMaxNoteSigns; ++third) {
                for (int fifth = -kMaxNoteSigns; fifth <= kMaxNoteSigns; ++fifth) {
                    for (int seventh = -kMaxNoteSigns; seventh <= kMaxNoteSigns; ++seventh) {
                        if (size == 3 && seventh != 0) continue;
                        Chord chord;
                        chord.size = size;
                        chord.intervals = {ChordInterval{3, third}, ChordInterval{5, fifth},
                                           ChordInterval{7, size == 4 ? seventh : 0}};
                        built.push_back({size, chord.intervals, ChordQualitySymbol(chord),
                                         ChordQualityMusicSymbol(chord), Folded(ChordName(chord))});
                    }
                }
            }
        }
        return built;
    }();
    return shapes;
}

const ShapeTexts* ShapeOfQuality(std::string_view quality, const ChordShapeNamer& otherName) {
    const std::string folded = Folded(quality);
    for (const ShapeTexts& shape : Shapes()) {
        if (shape.symbol == quality || shape.musicSymbol == quality || shape.foldedName == folded)
            return &shape;
    }
    if (!otherName || folded.empty()) return nullptr;
    for (const ShapeTexts& shape : Shapes()) {
        Chord chord;
        chord.size = shape.size;
        chord.intervals = shape.intervals;
        if (Folded(otherName(chord)) == folded) return &shape;
    }
    return nullptr;
}

bool SameShape(const ChordNameAnswer& name, const Chord& chord) {
    for (int i = 0; i + 1 < chord.size; ++i) {
        if (name.intervals[static_cast<std::size_t>(i)] !=
            chord.intervals[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

}  // namespace

Mistake CompareNotes(SpelledNote given, SpelledNote expected) {
    if (given == expected) return Mistake::None;
    if (given.letter == expected.letter) return Mistake::OtherSigns;
    if (PitchClass(given) == PitchClass(expected)) return Mistake::SameSoundOtherLetter;
    return Mistake::OtherNote;
}

Verdict CheckWrittenMode(const Question& question, std::span<const SpelledNote> notes) {
    if (question.placement == nullptr) return {Mistake::OtherNote, {}, 0, 7};
    return CheckNotes(question.placement->notes, notes);
}

Verdict CheckChordNotes(const Question& question, std::span<const SpelledNote> notes) {
    const Chord chord = QuestionChord(question);
    return CheckNotes(std::span<const SpelledNote>(chord.notes)
                          .first(static_cast<std::size_t>(chord.size == 4 ? 4 : 3)),
                      notes);
}

std::optional<ChordNameAnswer> ParseChordName(std::string_view text,
                                              const ChordShapeNamer& otherName) {
    text = Trimmed(text);
    // The longest note in front whose rest is a shape: "Bbm" is B♭ minor, "Cbdim" C♭ diminished.
    for (std::size_t split = text.size(); split > 0; --split) {
        const auto root = ParseNoteInput(text.substr(0, split));
        if (!root) continue;
        if (const ShapeTexts* shape = ShapeOfQuality(Trimmed(text.substr(split)), otherName))
            return ChordNameAnswer{*root, shape->size, shape->intervals};
    }
    return std::nullopt;
}

Verdict CheckChordName(const Question& question, const std::optional<ChordNameAnswer>& name) {
    Verdict verdict;
    if (!name) {
        verdict.reason = Mistake::Unreadable;
        return verdict;
    }
    const Chord chord = QuestionChord(question);
    if (const Mistake root = CompareNotes(name->root, chord.notes[0]); root != Mistake::None) {
        verdict.reason = Mistake::OtherRoot;
        verdict.notes.push_back({0, name->root, chord.notes[0], root});
    } else if (name->size != chord.size) {
        verdict.reason = Mistake::OtherSize;
    } else if (!SameShape(*name, chord)) {
        verdict.reason = Mistake::OtherShape;
    }
    return verdict;
}

Verdict CheckChordText(const Question& question, std::string_view text,
                       const ChordShapeNamer& otherName) {
    const NoteList list = ParseNoteList(text);
    if (list.ok() && list.notes.size() >= 2) return CheckChordNotes(question, list.notes);
    return CheckChordName(question, ParseChordName(text, otherName));
}

Verdict CheckHeardMode(const Question& question, const CatalogueScale& scale, int mode) {
    Verdict verdict;
    verdict.reason = Mistake::OtherMode;
    if (question.placement == nullptr || mode < 1 || mode > 7) return verdict;
    const auto played = sound::ModeNotes(question.placement->notes);
    const auto answered =
        sound::ModeNotes(SpellDegrees(scale.pattern, mode, question.placement->tonic));
    if (played && answered && *played == *answered) verdict.reason = Mistake::None;
    return verdict;
}

Verdict CheckFoundScale(const Question& question, const CatalogueScale& scale, int mode,
                        int tonic) {
    Verdict verdict;
    verdict.reason = Mistake::OtherNotes;
    if (mode < 1 || mode > 7 || tonic < 1 || tonic > 7) return verdict;
    const auto notes = SpellDegrees(scale.pattern, mode, tonic);
    int pitchesShown = 0;
    int pitchesAnswered = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        pitchesShown |= 1 << PitchClass(question.shown[i]);
        pitchesAnswered |= 1 << PitchClass(notes[i]);
        // The notes shown hold every letter once: each note answered has its one to compare to.
        const auto same = std::find_if(question.shown.begin(), question.shown.end(),
                                       [&](SpelledNote s) { return s.letter == notes[i].letter; });
        if (same == question.shown.end()) continue;
        if (const Mistake kind = CompareNotes(notes[i], *same); kind != Mistake::None)
            verdict.notes.push_back({static_cast<int>(i), notes[i], *same, kind});
    }
    if (verdict.notes.empty()) {
        verdict.reason = Mistake::None;
    } else if (pitchesShown == pitchesAnswered) {
        verdict.reason = Mistake::SameSoundsOtherSpelling;
    }
    return verdict;
}

}  // namespace armilo
