#include "cli.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "arguments.h"
#include "commands/click_session.h"
#include "commands/empty_table_reason.h"
#include "commands/scale_search.h"
#include "common/texts.h"
#include "exercise_output.h"
#include "files/report_text.h"
#include "fretboard_output.h"
#include "help.h"
#include "notation/chords.h"
#include "notation/fretboard.h"
#include "notation/mode_names.h"
#include "notation/notation.h"
#include "notation/set_class.h"
#include "score_output.h"
#include "selection/catalogue.h"
#include "sound_output.h"
#include "table_text.h"
#include "wording.h"

namespace armilo::cli {
namespace {

constexpr std::string_view kProgram = "armilo-cli";

void PrintCatalogue(std::ostream& out) {
    const auto families = Families();
    for (const CatalogueScale& scale : Catalogue()) {
        out << families[static_cast<std::size_t>(scale.family)].name << '\t' << scale.label << '\t'
            << scale.pattern << '\n';
    }
}

// Column captions of --find's TSV cells.
constexpr std::string_view kFindHeader = "famille\tgamme\tmode\ttonique\t1\t2\t3\t4\t5\t6\t7\n";

// The answers of one --find or --find-sound, one line each; true when there was one.
bool PrintFound(const Action& action, const Request& request, bool withHeader, std::ostream& out,
                std::ostream& err) {
    const bool bySound = action.kind == ActionKind::FindSound;
    // A name was checked before anything ran: some mode carries it.
    const auto found = action.kind == ActionKind::FindName
                           ? FindScalesNamed(action.text)
                           : FindScales(action.notes, bySound ? MatchBy::Sound : MatchBy::Spelling);
    if (found.empty()) {
        err << kProgram << ": "
            << Fill(bySound ? Say("remarque : --find-sound %1 : aucune gamme du catalogue n'a ces "
                                  "sons, sur aucune tonique ni aucun mode")
                            : Say("remarque : --find %1 : aucune gamme du catalogue n'a ces "
                                  "notes, sur aucune tonique ni aucun mode"),
                    {QuotedFor(Printable(action.text))})
            << '\n';
        return false;
    }
    if (request.tsv && withHeader) out << kFindHeader;
    // Lines gathered into blocks of a few kilobytes, each block one write: the stream's cost goes
    // by block, not by cell.
    std::string block;
    for (const ScalePlacement* placement : found) {
        if (request.tsv) {
            AppendPlacementTsv(block, *placement);
        } else {
            AppendBoxLine(block, *placement);
        }
        if (block.size() >= 16384) {
            out << block;
            block.clear();
        }
    }
    out << block;
    return true;
}

// The modes of a --table block, headed « tonale 02 -2.. sur D » and named « Tonale n° 02 sur
// ré »: the family, its scale at the last summary and the letter the block starts on, as the
// window heads and names a block.
ScoreBlock TableBlock(const ClickSession& session, int family, std::vector<SpelledMode> modes) {
    if (modes.empty()) return {};
    ScoreBlock block =
        NamedBlock(family, session.state().ScaleLabels[static_cast<std::size_t>(family)],
                   CharAt(LetterOrder, modes.front().notes[0].letter + 1));
    block.modes = std::move(modes);
    return block;
}

// The chords of a block's first mode, the mode chosen, one line a degree.
void PrintChords(std::ostream& out, std::ostream& err, const std::vector<SpelledMode>& block,
                 const Request& request, bool& headerShown) {
    if (block.empty()) return;  // the table's own remark said why
    if (!block.front().spelled) {
        err << kProgram << ": "
            << Fill(Say("remarque : --chords : le mode %1 n'a pas de notes au dernier « 4: "
                        "Afficher les gammes » : pas d'accords"),
                    {block.front().name})
            << '\n';
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const DegreeChords& degree : ModeChords(block.front().notes)) {
        auto cells = ChordCells(degree, ChordSpelling::Ascii);
        // The names are read in the aligned output; TSV keeps the core's French.
        if (!request.tsv) {
            cells[3] = ChordNameText(degree.triad);
            cells[6] = ChordNameText(degree.seventh);
        }
        rows.emplace_back(cells.begin(), cells.end());
    }
    // TSV headers are data for scripts; the aligned ones are read.
    const std::vector<std::string> captions =
        request.tsv ? std::vector<std::string>(kChordCaptions.begin(), kChordCaptions.end())
                    : std::vector<std::string>{Say("degré"),
                                               Say("triade"),
                                               Say("notes de la triade"),
                                               Say("nom de la triade"),
                                               Say("septième"),
                                               Say("notes de la septième"),
                                               Say("nom de la septième")};
    out << CaptionedRows(captions, std::move(rows), request.tsv, request.header, headerShown);
}

// Column captions of --names.
constexpr std::array<std::string_view, 9> kNameCaptions = {
    "mode", "note", "nom", "autres noms", "name", "Forte", "forme primaire", "vecteur", "numéro"};

// The names and set class of each mode of a block, one line a mode in the block's order.
void PrintNames(std::ostream& out, std::ostream& err, const std::vector<SpelledMode>& block,
                const Request& request, bool& headerShown) {
    if (block.empty()) return;  // the table's own remark said why
    if (!block.front().spelled) {
        err << kProgram << ": "
            << Say("remarque : --names : le bloc n'a pas de notes au dernier « 4: Afficher les "
                   "gammes » : pas de noms")
            << '\n';
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const SpelledMode& mode : block) {
        const std::string pattern = StepPatternOf(mode.notes);
        const ModeNaming french = NamesOf(pattern, NameLanguage::French);
        std::string others;
        for (const std::string& name : french.others)
            others += (others.empty() ? "" : " / ") + name;
        const ModeSetClass set = SetClassOfPattern(pattern).value_or(ModeSetClass{});
        const SpelledNote first = mode.notes[0];
        rows.push_back({mode.name, BareNoteText(first), french.primary, others,
                        NamesOf(pattern, NameLanguage::English).primary, std::string(set.forte),
                        PitchClassText(set.primeForm), IntervalVectorText(set.vector),
                        std::to_string(set.scaleNumber)});
    }
    const std::vector<std::string> captions =
        request.tsv ? std::vector<std::string>(kNameCaptions.begin(), kNameCaptions.end())
                    : std::vector<std::string>{"mode",
                                               "note",
                                               Say("nom"),
                                               Say("autres noms"),
                                               "name",
                                               "Forte",
                                               Say("forme primaire"),
                                               Say("vecteur"),
                                               Say("numéro")};
    out << CaptionedRows(captions, std::move(rows), request.tsv, request.header, headerShown);
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseArguments(args);
    const Request& request = parsed.request;
    int status = 0;
    if (request.help) {
        out << HelpPage();
    } else if (request.version) {
        out << kProgram << ' ' << ARMILO_VERSION << '\n';
    } else if (!parsed.errors.empty()) {
        for (const std::string& message : parsed.errors) {
            std::string line = Say("%1 ; voir %2 --help\n");
            if (const auto at = line.find("%2"); at != std::string::npos)
                line.replace(at, 2, kProgram);
            if (const auto at = line.find("%1"); at != std::string::npos)
                line.replace(at, 2, message);
            err << kProgram << ": " << line;
        }
        return 2;
    } else if (!parsed.refusedTargets.empty()) {
        for (const std::string& message : parsed.refusedTargets) {
            err << kProgram << ": " << message << '\n';
        }
        return 3;
    } else if (request.exercise) {
        status = RunSeries(request, out, err);
    } else {
        CalculatorState state;
        ClickSession session(state);
        bool headerShown = false;
        bool findHeaderShown = false;
        ScoreBlock lastBlock;  // what the sound and score options take
        for (const Action& action : request.actions) {
            try {
                switch (action.kind) {
                    case ActionKind::Tonic:
                        session.clickTonic(action.item);
                        break;
                    case ActionKind::Mode:
                        session.clickMode(action.item);
                        break;
                    case ActionKind::Scale:
                        session.clickFamily(action.family, action.item);
                        break;
                    case ActionKind::Cancel:
                        session.clickCancel(action.family);
                        break;
                    case ActionKind::Summary:
                        session.pressShow();
                        break;
                    case ActionKind::Show:
                        session.pressShow();
                        for (const std::string& text : session.boxes()) out << text << '\n';
                        break;
                    case ActionKind::Table: {
                        lastBlock =
                            TableBlock(session, action.family, session.pressModes(action.family));
                        const std::vector<ReportRow> rows = ModeRows(lastBlock.modes);
                        if (rows.empty()) {
                            const auto reason = WhyNoRows(session.state(), action.family);
                            if (reason) {
                                err << kProgram << ": "
                                    << Fill(reason == EmptyTableReason::NoSummaryYet
                                                ? Say("remarque : --table %1 n'a rien ajouté : "
                                                      "%2 (voir --summary)")
                                                : Say("remarque : --table %1 n'a rien ajouté : "
                                                      "%2"),
                                            {Families()[static_cast<std::size_t>(action.family)]
                                                 .name,
                                             ReasonText(*reason)})
                                    << '\n';
                            }
                        } else if (!lastBlock.modes.front().spelled) {
                            err << kProgram << ": "
                                << Fill(Say("remarque : --table %1 a ajouté des lignes sans "
                                            "notes : %2 (voir --summary)"),
                                        {Families()[static_cast<std::size_t>(action.family)].name,
                                         ReasonText(EmptyTableReason::ScaleAfterSummary)})
                                << '\n';
                        }
                        if (request.chords) {
                            PrintChords(out, err, lastBlock.modes, request, headerShown);
                        } else if (request.names) {
                            PrintNames(out, err, lastBlock.modes, request, headerShown);
                        } else if (!request.tuning.empty()) {
                            PrintFretboard(out, err, lastBlock.modes, request, headerShown);
                        } else if (request.tsv) {
                            out << ReportTsv(rows, request.header && !rows.empty() && !headerShown);
                        } else {
                            if (!rows.empty() && !headerShown) out << AlignedHeader() << '\n';
                            for (const ReportRow& row : rows) out << AlignedLine(row) << '\n';
                        }
                        if (!rows.empty()) headerShown = true;
                        break;
                    }
                    case ActionKind::List:
                        PrintCatalogue(out);
                        break;
                    case ActionKind::Find:
                    case ActionKind::FindSound:
                    case ActionKind::FindName:
                        if (PrintFound(action, request, request.header && !findHeaderShown, out,
                                       err)) {
                            findHeaderShown = true;
                        }
                        break;
                }
            } catch (const ConversionError& error) {
                // As in the window: the message is reported and the next click goes on.
                err << kProgram << ": " << ErrorText(error.error()) << '\n';
                status = 1;
            }
        }
        status = std::max(status, RunSoundOptions(request, lastBlock.modes, err));
        status = std::max(status, RunScoreOptions(request, lastBlock, err));
    }
    // A full disk or a closed file must not pass for success. A closed pipe never gets here:
    // SIGPIPE ends the program quietly, as for any filter.
    if (!out.flush()) {
        err << kProgram << ": " << Say("écriture impossible sur la sortie standard") << '\n';
        return 3;
    }
    return status;
}

}  // namespace armilo::cli
