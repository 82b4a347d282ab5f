#include "fretboard_output.h"

#include <algorithm>

#include "notation/fretboard.h"
#include "notation/note_input.h"
#include "table_text.h"

namespace armilo::cli {
namespace {

constexpr std::string_view kOctaves =
    "octaves scientifiques : C4 est le do central, do3 en numérotation française";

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
        std::find(kNaturalSemitones.begin(), kNaturalSemitones.end(), kHighestOpenPitch % 12);
    return PlacedNoteText(
        {{static_cast<int>(natural - kNaturalSemitones.begin()), 0}, kHighestOpenPitch / 12 - 1});
}

std::string TuningMessage(const TuningReading& reading, std::string_view typed) {
    const std::string word = Quoted(Printable(reading.word));
    switch (reading.problem) {
        case TuningProblem::Empty:
            return "--fretboard " + Quoted(Printable(typed)) + " : aucune note";
        case TuningProblem::UnreadableNote:
            return "--fretboard : " + word + " n'est ni un accordage (" + TuningNames() +
                   ") ni une note avec son octave (« E2 », « -B1 », « mib2 », « ré3 ») ; " +
                   std::string(NoteNotationsHint()) + " ; " + std::string(kOctaves);
        case TuningProblem::NoOctave:
            return "--fretboard : la note " + word + " n'a pas d'octave (« " +
                   Printable(reading.word) + "2 ») ; " + std::string(kOctaves);
        case TuningProblem::TooHigh:
            return "--fretboard : " + word + " est trop aiguë pour une corde à vide : au plus " +
                   HighestOpenString() + ", dont la case " + std::to_string(kMaxFrets) +
                   " est encore une note MIDI";
        case TuningProblem::TooManyStrings:
            return "--fretboard : " + reading.word + " cordes, au plus " +
                   std::to_string(kMaxStrings);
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
            errors.emplace_back("--frets va avec --fretboard : il manque --fretboard");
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
            errors.push_back("--frets " + Quoted(Printable(request.fretsText)) +
                             " : attendu un nombre de cases de " + std::to_string(kMinFrets) +
                             " à " + std::to_string(kMaxFrets));
        }
    }
    if (!HasTable(request)) {
        errors.emplace_back(
            "--fretboard donne le manche d'un bloc de --table : il manque un --table");
    }
}

void PrintFretboard(std::ostream& out, std::ostream& err, const std::vector<SpelledMode>& block,
                    const Request& request, bool& headerShown) {
    if (block.empty()) return;  // the table's own remark said why
    const SpelledMode& mode = block.front();
    if (!mode.spelled) {
        err << "armilo-cli: remarque : --fretboard : le mode " << mode.name
            << " n'a pas de notes au dernier « 4: Afficher les gammes » : pas de manche\n";
        return;
    }
    std::vector<std::string> captions = {"corde"};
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
