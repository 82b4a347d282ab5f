// Arbitrary text as typed notes: the parser reads it or refuses it with a message, every note
// it reads is one the search can hold, and each answer of the search holds the notes. The same
// text as a tuning is read or refused whole, every string it reads within the fretboard's range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/scale_search.h"
#include "notation/fretboard.h"
#include "notation/note_input.h"
#include "notation/note_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const armilo::TuningReading tuning = armilo::ReadTuning(text);
    if (tuning.ok() == tuning.strings.empty() || tuning.strings.size() > armilo::kMaxStrings)
        __builtin_trap();
    for (const armilo::PlacedNote string : tuning.strings) {
        if (armilo::PitchNumber(string) < 0 ||
            armilo::PitchNumber(string) > armilo::kHighestOpenPitch)
            __builtin_trap();
    }
    const armilo::NoteList list = armilo::ParseNoteList(text);
    if (list.ok() == list.notes.empty()) __builtin_trap();
    if (!list.ok()) {
        if (list.problem == armilo::NoteListProblem::UnreadableNote && list.word.empty())
            __builtin_trap();
        return 0;
    }
    if (list.notes.size() > armilo::kMaxQueryNotes) __builtin_trap();
    for (const armilo::SpelledNote note : list.notes) {
        if (note.letter < 0 || note.letter > 6 || note.signs < -5 || note.signs > 5) {
            __builtin_trap();
        }
        // Every name the program gives a note reads back as that note.
        for (const std::string& name :
             {armilo::AsciiName(note), armilo::FrenchName(note), armilo::LetterName(note)}) {
            if (armilo::ParseNoteInput(name) != note) __builtin_trap();
        }
    }
    for (const auto by : {armilo::MatchBy::Spelling, armilo::MatchBy::Sound}) {
        for (const armilo::ScalePlacement* found : armilo::FindScales(list.notes, by)) {
            for (const armilo::SpelledNote q : list.notes) {
                const bool held =
                    std::any_of(found->notes.begin(), found->notes.end(), [&](auto n) {
                        return by == armilo::MatchBy::Spelling
                                   ? n == q
                                   : armilo::PitchClass(n) == armilo::PitchClass(q);
                    });
                if (!held) __builtin_trap();
            }
        }
    }
    return 0;
}
