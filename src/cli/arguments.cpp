#include "arguments.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "commands/summary.h"
#include "common/texts.h"
#include "exercise_output.h"
#include "fretboard_output.h"
#include "notation/mode_names.h"
#include "notation/note_input.h"
#include "notation/note_names.h"
#include "score_output.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "sound_output.h"
#include "wording.h"

namespace armilo::cli {
namespace {

// Sized by its rows, so that a new row cannot leave an empty one behind.
constexpr auto kOptions = std::to_array<OptionEntry>({
    {"--tonic", "", ValueKind::Tonic, "LETTRE", HelpSection::Actions,
     "choisit la tonique : {letters}", ActionKind::Tonic},
    {"--mode", "", ValueKind::Mode, "MODE", HelpSection::Actions,
     "choisit le mode : {modes}, ou {modenumbers}", ActionKind::Mode},
    {"--scale", "", ValueKind::Scale, "GAMME", HelpSection::Actions,
     "choisit une gamme dans le groupe de sa famille, par son libellé (« 02 -2.. ») ou son "
     "numéro de 1 à {scales} (« 2 » ou « 02 »)",
     ActionKind::Scale},
    {"--cancel", "", ValueKind::Family, "FAMILLE", HelpSection::Actions,
     "choisit « annuler » dans le groupe d'une famille", ActionKind::Cancel},
    {"--summary", "", ValueKind::None, "", HelpSection::Actions,
     "« 4: Afficher les gammes », sans rien afficher", ActionKind::Summary},
    {"--show", "", ValueKind::None, "", HelpSection::Actions,
     "« 4: Afficher les gammes », puis affiche les sept cases du résumé, une par ligne : "
     "{boxes}",
     ActionKind::Show},
    {"--table", "", ValueKind::Family, "FAMILLE", HelpSection::Actions,
     "« 5: diatonie » d'une famille, puis affiche les lignes ajoutées au tableau",
     ActionKind::Table},
    {"--list", "", ValueKind::None, "", HelpSection::Actions,
     "affiche le catalogue : famille, libellé, motif, séparés par une tabulation",
     ActionKind::List},
    {"--find", "", ValueKind::Notes, "NOTES", HelpSection::Actions,
     "cherche les gammes, modes et toniques dont « 4: Afficher les gammes » écrit toutes ces "
     "notes, lettre et signes compris, et affiche une ligne par résultat comme la case de la "
     "gamme : catalogue, puis tonique de C à B, puis mode de I à VII",
     ActionKind::Find},
    {"--find-sound", "", ValueKind::Notes, "NOTES", HelpSection::Actions,
     "de même, à l'oreille : une note y vaut toute note de même son (« B# » trouve les gammes "
     "qui ont un C)",
     ActionKind::FindSound},
    {"--find-name", "", ValueKind::Name, "NOM", HelpSection::Actions,
     "de même, par le nom du mode, français ou anglais, l'un quelconque de ses noms, sans égard "
     "aux majuscules ni aux accents (« dorien », « lydian dominant », « lydien b7 » : b # bb ## "
     "et n pour ♭ ♯ 𝄫 𝄪 et ♮)",
     ActionKind::FindName},
    {"--exercise", "", ValueKind::Exercise, "EXERCICE", HelpSection::Exercise,
     "au lieu des actions, une série d'exercices tirée au hasard, les questions puis les "
     "réponses : entendre (le mode joué, lequel ?), ecrire (les notes d'un mode), accord (la "
     "triade ou la septième d'un degré), trouver (une gamme, un mode et une tonique qui "
     "écrivent sept notes)",
     std::nullopt},
    {"--count", "", ValueKind::Count, "N", HelpSection::Exercise,
     "le nombre de questions, de 1 à 100 (10 sans --count)", std::nullopt},
    {"--seed", "", ValueKind::Seed, "GRAINE", HelpSection::Exercise,
     "la graine du tirage, de 0 à 4294967295 : la même graine donne la même série ; sans "
     "--seed, une graine au hasard, montrée avec la série",
     std::nullopt},
    {"--signs", "", ValueKind::Signs, "N", HelpSection::Exercise,
     "des modes dont chaque note a au plus N signes, de 1 à 5 (5 sans --signs)", std::nullopt},
    {"--families", "", ValueKind::Families, "FAMILLES", HelpSection::Exercise,
     "des modes de ces familles seulement, séparées par des virgules (« tonice,tonale »)",
     std::nullopt},
    {"--tonics", "", ValueKind::Tonics, "LETTRES", HelpSection::Exercise,
     "des modes sur ces toniques seulement, séparées par des virgules (« C,D,G »)", std::nullopt},
    {"--among", "", ValueKind::Among, "CHOIX", HelpSection::Exercise,
     "entendre : la réponse parmi les modes de la gamme (gamme, sans --among) ou de toute la "
     "famille (famille)",
     std::nullopt},
    {"--prelude", "", ValueKind::Prelude, "AVANT", HelpSection::Exercise,
     "entendre : avant le mode, rien (sans --prelude), bourdon (sa tonique tenue à l'octave "
     "du dessous) ou cadence (ses triades I IV V I)",
     std::nullopt},
    {"--tsv", "", ValueKind::None, "", HelpSection::Format,
     "lignes du tableau en dix cellules séparées par une tabulation, la première toujours "
     "vide ; sans --tsv, les lignes sont alignées sous les en-têtes des colonnes ; avec --find, "
     "onze cellules : famille, libellé, mode, tonique, puis les sept notes ; avec --exercise, une "
     "ligne par question, l'exercice d'abord",
     std::nullopt, &Request::tsv},
    {"--header", "", ValueKind::None, "", HelpSection::Format,
     "avec --tsv : les en-têtes des colonnes en première ligne, une fois pour le tableau, une "
     "fois pour --find",
     std::nullopt, &Request::header},
    {"--chords", "", ValueKind::None, "", HelpSection::Format,
     "chaque --table affiche, au lieu de ses lignes, les accords du premier mode du bloc (le "
     "mode choisi), un degré par ligne : la triade et l'accord de septième, leurs notes et leurs "
     "noms ; avec --tsv, sept cellules : degré, triade, ses notes, son nom, septième, ses notes, "
     "son nom ; avec --header, leurs en-têtes d'abord",
     std::nullopt, &Request::chords},
    {"--names", "", ValueKind::None, "", HelpSection::Format,
     "chaque --table affiche, au lieu de ses lignes, une ligne par mode dans l'ordre du bloc : "
     "mode, première note, nom français, autres noms français, nom anglais, numéro de Forte, "
     "forme primaire (Rahn), vecteur d'intervalles, numéro de gamme ; un mode sans nom usuel a "
     "son nom systématique, le mode d'église le plus proche et ses degrés qui diffèrent ; avec "
     "--tsv, neuf cellules ; avec --header, leurs en-têtes d'abord",
     std::nullopt, &Request::names},
    {"--fretboard", "", ValueKind::Tuning, "ACCORDAGE", HelpSection::Format,
     "chaque --table affiche, au lieu de ses lignes, le manche du premier mode du bloc (le mode "
     "choisi) : une ligne par corde, dans l'ordre de l'accordage, puis une colonne par case, la "
     "note du mode là où la case en sonne une ; avec --tsv, la corde à vide (« E2 », « -B1 ») "
     "puis une cellule par case, vide hors du mode ; avec --header, les numéros des cases d'abord",
     std::nullopt, nullptr, nullptr, &Request::tuningText},
    {"--frets", "", ValueKind::Frets, "N", HelpSection::Format,
     "avec --fretboard : les cases de 0 (corde à vide) à N, N de 1 à 24 ; 12 sans --frets",
     std::nullopt, nullptr, nullptr, &Request::fretsText},
    {"--midi", "", ValueKind::File, "FICHIER", HelpSection::Sound,
     "l'écrit en fichier MIDI standard ; avec --exercise, les questions jouées à la suite",
     std::nullopt, nullptr, &Request::midiPath},
    {"--wav", "", ValueKind::File, "FICHIER", HelpSection::Sound,
     "le rend en WAV (44,1 kHz, 16 bits, stéréo) par le synthétiseur FluidSynth", std::nullopt,
     nullptr, &Request::wavPath},
    {"--play", "", ValueKind::None, "", HelpSection::Sound,
     "le joue sur la sortie audio, puis s'arrête ; SoundFont : ARMILO_SOUNDFONT, sinon celle du "
     "paquet timgm6mb-soundfont",
     std::nullopt, &Request::play},
    {"--musicxml", "", ValueKind::File, "FICHIER", HelpSection::Score,
     "l'écrit en partition MusicXML 4.0, deux mesures par mode, la formule des degrés sous les "
     "notes, avec l'orthographe exacte de chaque note, ou lisible avec --spelling lisible",
     std::nullopt, nullptr, &Request::musicXmlPath},
    {"--spelling", "", ValueKind::Spelling, "ORTHOGRAPHE", HelpSection::Score,
     "avec --musicxml : {spellings} ; exacte (par défaut) écrit chaque note comme le tableau, "
     "jusqu'à cinq signes ; lisible écrit les mêmes sons avec deux signes au plus, en "
     "déplaçant toutes les lettres d'autant de degrés quand cela suffit, sinon en récrivant les "
     "seules notes qui en ont plus, et le dit au-dessus du mode",
     std::nullopt},
    {"--lilypond", "", ValueKind::File, "FICHIER", HelpSection::Score,
     "l'écrit en source LilyPond 2.24 (noms de notes français), disposé comme la partition "
     "MusicXML, toujours dans l'orthographe lisible : les noms de LilyPond s'arrêtent aux "
     "doubles dièses et bémols",
     std::nullopt, nullptr, &Request::lilyPondPath},
    {"--help", "-h", ValueKind::None, "", HelpSection::Other, "affiche cette aide et s'arrête",
     std::nullopt, &Request::help},
    {"--version", "", ValueKind::None, "", HelpSection::Other, "affiche la version et s'arrête",
     std::nullopt, &Request::version},
});

// The values of --spelling, as the user types them.
constexpr std::array<std::pair<std::string_view, ScoreSpelling>, 2> kSpellings = {{
    {"exacte", ScoreSpelling::Exact},
    {"lisible", ScoreSpelling::Readable},
}};

const OptionEntry* FindOption(std::string_view name) {
    const auto it = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionEntry& o) {
        return o.name == name || (!o.alias.empty() && o.alias == name);
    });
    return it == kOptions.end() ? nullptr : &*it;
}

template <typename Range>
std::string Joined(const Range& words, std::string_view separator) {
    std::string text;
    for (const auto& word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

std::string FamilyNames() {
    std::vector<std::string_view> names;
    for (const FamilyInfo& family : Families()) names.push_back(family.name);
    return Joined(names, " ");
}

std::string NumbersUpTo(std::size_t count) { return Fill(Say("1 à %1"), {std::to_string(count)}); }

// What the user typed, quoted, with any control character made visible.
std::string QuotedArgument(std::string_view text) { return QuotedFor(Printable(text)); }

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::optional<int> TonicItem(std::string_view value) {
    // The whole value is one caption: "CD" must not match by position.
    const auto it = std::find(TonicCaptions.begin(), TonicCaptions.end(), value);
    if (it == TonicCaptions.end()) return std::nullopt;
    return static_cast<int>(it - TonicCaptions.begin());
}

std::optional<int> ModeItem(std::string_view value) {
    const auto it = std::find(ModeCaptions.begin(), ModeCaptions.end(), value);
    if (it != ModeCaptions.end()) return static_cast<int>(it - ModeCaptions.begin());
    const std::optional<int> number = OneOrTwoDigits(value);
    if (number && *number >= 1 && *number <= static_cast<int>(ModeCaptions.size())) {
        return *number - 1;
    }
    return std::nullopt;
}

// The case hint for a value that would be right in the other case.
std::string CaseHint(std::optional<int> found, std::string_view rightly, std::string_view what) {
    if (!found) return {};
    return Fill(Say(" ; %1 : %2"), {Say(what), QuotedArgument(rightly)});
}

// The action an option's value names, or the message naming the bad value.
std::optional<Action> ValueAction(const OptionEntry& entry, std::string_view value,
                                  std::vector<std::string>& errors) {
    const ActionKind kind = *entry.action;
    switch (entry.value) {
        case ValueKind::Tonic:
            if (const auto item = TonicItem(value)) return Action{kind, -1, *item};
            errors.push_back(Fill(Say("tonique inconnue %1 (attendu : %2%3)"),
                                  {QuotedArgument(value), Joined(TonicCaptions, " "),
                                   CaseHint(TonicItem(Upper(value)), Upper(value),
                                            "les lettres s'écrivent en majuscule")}));
            return std::nullopt;
        case ValueKind::Mode:
            if (const auto item = ModeItem(value)) return Action{kind, -1, *item};
            errors.push_back(Fill(Say("mode inconnu %1 (attendu : %2 à %3 ou %4%5)"),
                                  {QuotedArgument(value), ModeCaptions.front(), ModeCaptions.back(),
                                   NumbersUpTo(ModeCaptions.size()),
                                   CaseHint(ModeItem(Upper(value)), Upper(value),
                                            "les modes s'écrivent en majuscules")}));
            return std::nullopt;
        case ValueKind::Scale:
            if (const CatalogueScale* scale = FindScale(value)) {
                return Action{kind, scale->family, ItemIndexOf(*scale)};
            }
            errors.push_back(Fill(
                Say("gamme inconnue %1 (attendu : un libellé ou un numéro de %2, voir --list)"),
                {QuotedArgument(value), NumbersUpTo(Catalogue().size())}));
            return std::nullopt;
        case ValueKind::Family:
            if (const auto family = FindFamily(value)) return Action{kind, *family};
            errors.push_back(Fill(Say("famille inconnue %1 (attendu : %2, ou %3%4)"),
                                  {QuotedArgument(value), FamilyNames(), NumbersUpTo(kFamilyCount),
                                   CaseHint(FindFamily(Lower(value)), Lower(value),
                                            "les familles s'écrivent en minuscules")}));
            return std::nullopt;
        case ValueKind::Notes: {
            NoteList list = ParseNoteList(value);
            if (list.ok()) return Action{kind, -1, -1, std::move(list.notes), std::string(value)};
            errors.push_back(Fill(Say("%1 : %2"), {std::string(entry.name), NoteListText(list)}));
            return std::nullopt;
        }
        case ValueKind::Name: {
            if (!PatternsNamed(value).empty()) return Action{kind, -1, -1, {}, std::string(value)};
            if (NameKey(value).empty()) {
                errors.push_back(Fill(Say("%1 attend un nom de mode, pas un texte vide"),
                                      {std::string(entry.name)}));
                return std::nullopt;
            }
            std::string nearest;
            for (const std::string& name : NearestNames(value, 3)) {
                nearest += (nearest.empty() ? "" : ", ") + QuotedFor(name);
            }
            errors.push_back(Fill(Say("nom de mode inconnu %1 (les plus proches : %2)"),
                                  {QuotedArgument(value), nearest}));
            return std::nullopt;
        }
        default:
            break;
    }
    return std::nullopt;
}

// Length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::span<const OptionEntry> Options() { return kOptions; }

std::vector<std::string> ValueWords(ValueKind kind) {
    std::vector<std::string> words;
    switch (kind) {
        case ValueKind::Tonic:
            words.assign(TonicCaptions.begin(), TonicCaptions.end());
            break;
        case ValueKind::Mode:
            words.assign(ModeCaptions.begin(), ModeCaptions.end());
            break;
        case ValueKind::Scale:
            for (const CatalogueScale& scale : Catalogue()) {
                words.emplace_back(scale.label.substr(0, 2));
            }
            break;
        case ValueKind::Family:
            for (const FamilyInfo& family : Families()) words.emplace_back(family.name);
            break;
        case ValueKind::Spelling:
            for (const auto& [word, spelling] : kSpellings) words.emplace_back(word);
            break;
        case ValueKind::Notes:
            // Each French name alone is a whole query.
            for (int letter = 0; letter < 7; ++letter) {
                words.push_back(FrenchName({letter, 0}));
            }
            break;
        case ValueKind::Tuning:
            for (const NamedTuning& tuning : NamedTunings()) words.emplace_back(tuning.ascii);
            break;
        case ValueKind::Frets:
            words = {std::to_string(kDefaultFrets), std::to_string(kMaxFrets)};
            break;
        case ValueKind::Name:
            words = CommonNameList();
            break;
        default:
            for (std::string& word : SeriesValueWords(kind)) words.push_back(std::move(word));
            break;
    }
    return words;
}

std::string HelpText(std::string_view text) {
    std::vector<std::string> boxes;
    for (std::string_view start : EditStartTexts) {
        boxes.emplace_back(start.substr(0, start.find_last_not_of('.') + 1));
    }
    const std::array<std::pair<std::string_view, std::string>, 8> fields = {{
        {"{letters}", Joined(TonicCaptions, " ")},
        {"{modes}", Joined(ModeCaptions, " ")},
        {"{modenumbers}", NumbersUpTo(ModeCaptions.size())},
        {"{families}", FamilyNames()},
        {"{familynumbers}", NumbersUpTo(kFamilyCount)},
        {"{scales}", std::to_string(Catalogue().size())},
        {"{boxes}", Joined(boxes, ", ")},
        {"{spellings}", Joined(ValueWords(ValueKind::Spelling), Say(" ou "))},
    }};
    std::string filled(text);
    for (const auto& [field, value] : fields) {
        for (std::size_t at = filled.find(field); at != std::string::npos;
             at = filled.find(field, at + value.size())) {
            filled.replace(at, field.size(), value);
        }
    }
    return filled;
}

std::string Printable(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            shown.append("\\x").append(1, kHex[lead >> 4]).append(1, kHex[lead & 0xF]);
            text.remove_prefix(1);
        } else {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return shown;
}

ParseResult ParseArguments(std::span<const std::string> args) {
    ParseResult result;
    Request& request = result.request;
    auto& errors = result.errors;
    bool printsSomething = false;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            errors.push_back(Fill(Say("argument inattendu %1"), {QuotedArgument(arg)}));
            continue;
        }
        // "--tonic=A" is the same as "--tonic A".
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionEntry* option = FindOption(name);
        if (option == nullptr) {
            errors.push_back(Fill(Say("option inconnue %1"), {QuotedArgument(name)}));
            continue;
        }
        if (option->value == ValueKind::None) {
            if (equals != std::string_view::npos) {
                errors.push_back(
                    Fill(Say("l'option %1 ne prend pas de valeur"), {QuotedArgument(name)}));
                continue;
            }
            if (option->flag != nullptr) request.*(option->flag) = true;
            if (option->action) {
                request.actions.push_back({*option->action});
                // Asked for, even silently: no final --show is implied.
                printsSomething = true;
            }
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like: "--tonic -h" names a tonic.
            value = args[++i];
        } else {
            errors.push_back(Fill(Say("valeur manquante après %1"), {QuotedArgument(name)}));
            continue;
        }
        if (option->path != nullptr) {
            // Given but empty is a mistake, not "no file": it would otherwise be ignored.
            if (value.empty()) {
                errors.push_back(Fill(Say("%1 attend un nom de fichier, pas un texte vide"),
                                      {QuotedArgument(name)}));
                continue;
            }
            request.*(option->path) = value;
            continue;
        }
        if (option->text != nullptr) {
            if (value.empty()) {
                errors.push_back(QuotedArgument(name) + " attend une valeur, pas un texte vide");
                continue;
            }
            request.*(option->text) = value;
            continue;
        }
        if (option->value == ValueKind::Spelling) {
            const auto it = std::find_if(kSpellings.begin(), kSpellings.end(),
                                         [value](const auto& s) { return s.first == value; });
            if (it == kSpellings.end()) {
                errors.push_back(
                    Fill(Say("orthographe inconnue %1 (attendu : %2)"),
                         {QuotedArgument(value), Joined(ValueWords(ValueKind::Spelling), " ")}));
            } else {
                request.spelling = it->second;
                request.spellingGiven = true;
            }
            continue;
        }
        if (!option->action) {
            ReadSeriesValue(*option, value, request, errors);
            continue;
        }
        if (auto action = ValueAction(*option, value, errors)) {
            request.actions.push_back(std::move(*action));
            if (action->kind == ActionKind::Table || action->kind == ActionKind::Find ||
                action->kind == ActionKind::FindSound || action->kind == ActionKind::FindName) {
                printsSomething = true;
            }
        }
    }

    if (request.header && !request.tsv)
        errors.emplace_back(Say("« --header » va avec « --tsv » : il manque « --tsv »"));
    const bool hasTable = std::any_of(request.actions.begin(), request.actions.end(),
                                      [](const Action& a) { return a.kind == ActionKind::Table; });
    if (request.chords && !hasTable) {
        errors.emplace_back(
            Say("--chords donne les accords d'un bloc de --table : il manque un --table"));
    }
    if (request.names && !hasTable) {
        errors.emplace_back(
            Say("--names donne les noms des modes d'un bloc de --table : il manque un "
                "--table"));
    }
    if (request.names && request.chords) {
        errors.emplace_back(
            Say("--names et --chords remplacent tous deux les lignes de --table : "
                "choisir l'un des deux"));
    }
    if (!request.tuningText.empty() && (request.chords || request.names)) {
        errors.emplace_back(
            Say("--fretboard remplace, comme --chords et --names, les lignes de --table : "
                "choisir l'un des trois"));
    }
    CheckFretboardOptions(request, errors);
    CheckSeriesOptions(request, errors);
    if (!printsSomething && !request.exercise) request.actions.push_back({ActionKind::Show});
    CheckSoundOptions(request, errors, result.refusedTargets);
    CheckScoreOptions(request, errors, result.refusedTargets);
    return result;
}

void AddRefusal(const TargetRefusal& refusal, std::vector<std::string>& errors,
                std::vector<std::string>& refused) {
    (refusal.kind == TargetRefusal::Kind::NotWritable ? refused : errors)
        .push_back(FileErrorText(refusal.error));
}

}  // namespace armilo::cli
