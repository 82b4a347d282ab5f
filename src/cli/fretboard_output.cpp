#include "fretboard_output.h"

#include <algorithm>

#include "notation/fretboard.h"
#include "notation/note_input.h"
#include "table_text.h"
#include "wording.h"

namespace armilo::cli {
namespace {

// The octave numbering every tuning message recalls.
std::string Octaves() {
    return Say("octaves scientifiques : C4 est le do central, do3 en numérotation française");
}

std::string TuningNames() {
    std::string names;
    for (const NamedTuning& tuning : NamedTunings()) {
        names += (names.empty() ? "" : ", ") + std::string(tuning.ascii);
    }
    return names;
}

// kHighestOpenPitch as a note, "G7".
std::string HighestOpenString() {
    const auto natural =
        std::find(kLetterSemitones.begin(), kLetterSemitones.end(), kHighestOpenPitch % 12);
    return PlacedNoteText(
        {{static_cast<int>(natural - kLetterSemitones.begin()), 0}, kHighestOpenPitch / 12 - 1});
}

std::string TuningMessage(const TuningReading& reading, std::string_view typed) {
    const std::string word = QuotedFor(Printable(reading.word));
    switch (reading.problem) {
        case TuningProblem::Empty:
            return Fill(Say("--fretboard %1 : aucune note"), {QuotedFor(Printable(typed))});
        case TuningProblem::UnreadableNote:
            return Fill(Say("--fretboard : %1 n'est ni un accordage (%2) ni une note avec son "
                            "octave (%3) ; %4 ; %5"),
                        {word, TuningNames(),
                         QuotedFor("E2") + ", " + QuotedFor("-B1") + ", " + QuotedFor("mib2") +
                             ", " + QuotedFor("ré3"),
                         NoteNotationsHint(), Octaves()});
        case TuningProblem::NoOctave:
            return Fill(Say("--fretboard : la note %1 n'a pas d'octave (%2) ; %3"),
                        {word, QuotedFor(Printable(reading.word) + "2"), Octaves()});
        case TuningProblem::TooHigh:
            return Fill(Say("--fretboard : %1 est trop aiguë pour une corde à vide : au plus %2, "
                            "dont la case %3 est encore une note MIDI"),
                        {word, HighestOpenString(), std::to_string(kMaxFrets)});
        case TuningProblem::TooManyStrings:
            return Fill(Say("--fretboard : %1 cordes, au plus %2"),
                        {reading.word, std::to_string(kMaxStrings)});
        case TuningProblem::None:
            break;
    }
    return {};
}

bool HasTable(const Request& request) {
    return std::any_of(request.actions.begin(), request.actions.end(),
                       [](const Action& a) { return a.kind == ActionKind::Table; });
}

}  // namespace

void CheckFretboardOptions(Request& request, std::vector<std::string>& errors) {
    if (request.tuningText.empty()) {
        if (!request.fretsText.empty())
            errors.push_back(Say("--frets va avec --fretboard : il manque --fretboard"));
        return;
    }
    const TuningReading reading = ReadTuning(request.tuningText);
    if (reading.ok()) {
        request.tuning = reading.strings;
    } else {
        errors.push_back(TuningMessage(reading, request.tuningText));
    }
    if (!request.fretsText.empty()) {
        const auto frets = OneOrTwoDigits(request.fretsText);
        if (frets && *frets >= kMinFrets && *frets <= kMaxFrets) {
            request.frets = *frets;
        } else {
            errors.push_back(Fill(Say("--frets %1 : attendu un nombre de cases de %2 à %3"),
                                  {QuotedFor(Printable(request.fretsText)),
                                   std::to_string(kMinFrets), std::to_string(kMaxFrets)}));
        }
    }
    if (!HasTable(request)) {
        errors.push_back(
            Say("--fretboard donne le manche d'un bloc de --table : il manque un --table"));
    }
}

void PrintFretboard(std::ostream& out, std::ostream& err, const std::vector<SpelledMode>& block,
                    const Request& request, bool& headerShown) {
    if (block.empty()) return;  // the table's own remark said why
    const SpelledMode& mode = block.front();
    if (!mode.spelled) {
        err << "armilo-cli: "
            << Fill(Say("remarque : --fretboard : le mode %1 n'a pas de notes au dernier "
                        "« 4: Afficher les gammes » : pas de manche"),
                    {mode.name})
            << '\n';
        return;
    }
    std::vector<std::string> captions = {request.tsv ? std::string("corde") : Say("corde")};
    for (int fret = 0; fret <= request.frets; ++fret) captions.push_back(std::to_string(fret));
    std::vector<std::vector<std::string>> rows;
    for (const FretboardString& string : ModeFretboard(mode.notes, request.tuning, request.frets)) {
        std::vector<std::string> cells = {PlacedNoteText(string.open)};
        for (const int degree : string.degrees) {
            cells.push_back(degree == kNoDegree
                                ? std::string()
                                : BareNoteText(mode.notes[static_cast<std::size_t>(degree)]));
        }
        rows.push_back(std::move(cells));
    }
    out << CaptionedRows(captions, std::move(rows), request.tsv, request.header, headerShown);
}

}  // namespace armilo::cli
