#include "help.h"

#include <string_view>
#include <utility>
#include <vector>

#include "arguments.h"
#include "notation/fretboard.h"
#include "notation/note_input.h"
#include "table_text.h"
#include "wording.h"

namespace armilo::cli {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTextColumn = 21;  // where an option's sentence starts

// Words of a text, a quotation « … » kept whole so that no line starts inside one.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    bool quoted = false;
    std::string word;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("«") || text.substr(at).starts_with("“")) quoted = true;
        if (text.substr(at).starts_with("»") || text.substr(at).starts_with("”")) quoted = false;
        if (text[at] == ' ' && !quoted) {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += text[at];
        }
        ++at;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// `text` in lines of at most kWidth characters, the first after `lead`, the rest indented
// to the width of `lead`.
std::string Wrapped(std::string_view lead, std::string_view text, std::size_t indent) {
    std::string page(lead);
    std::size_t used = CharacterCount(lead);
    bool lineHasWords = false;
    for (const std::string& word : Words(text)) {
        const std::size_t length = CharacterCount(word);
        if (lineHasWords && used + 1 + length > kWidth) {
            page.append("\n").append(indent, ' ');
            used = indent;
            lineHasWords = false;
        }
        if (lineHasWords) {
            page += ' ';
            ++used;
        }
        page += word;
        used += length;
        lineHasWords = true;
    }
    return page + "\n";
}

// A section's heading line: "Actions :" in French, "Actions:" in English.
std::string Heading(std::string_view french) {
    std::string line = Say("%1 :\n");
    const std::size_t slot = line.find("%1");
    if (slot != std::string::npos) line.replace(slot, 2, Say(french));
    return line;
}

std::string Paragraph(std::string_view text, std::size_t indent = 0) {
    return Wrapped(std::string(indent, ' '), HelpText(text), indent);
}

std::string OptionLines(HelpSection section) {
    std::string lines;
    for (const OptionEntry& option : Options()) {
        if (option.section != section) continue;
        // "-h, --help" and "    --version" line up their long names.
        std::string lead = "  ";
        if (!option.alias.empty()) {
            lead.append(option.alias).append(", ");
        } else if (section == HelpSection::Other) {
            lead.append("    ");
        }
        lead.append(option.name);
        if (!option.valueName.empty()) lead.append(" ").append(OptionValueName(option));
        const std::size_t width = CharacterCount(lead);
        if (width + 1 > kTextColumn) {
            lines += lead + "\n";
            lead.assign(kTextColumn, ' ');
        } else {
            lead.append(kTextColumn - width, ' ');
        }
        lines += Wrapped(lead, HelpText(OptionHelp(option)), kTextColumn);
    }
    return lines;
}

// « guitare (E2 A2 D3 G3 B3 E4), … »: each tuning's ASCII name and its strings.
std::string TuningNamesText() {
    std::string text;
    for (const NamedTuning& tuning : NamedTunings()) {
        if (!text.empty()) text += ", ";
        text.append(tuning.ascii).append(" (").append(tuning.notes).append(")");
    }
    return text;
}

}  // namespace

std::string HelpPage() {
    std::string page = Say("Usage : armilo-cli [OPTION]...\n");
    page += Paragraph(
        Say("Calculette gammique : applique les actions, dans l'ordre donné, à une calculette "
            "neuve, chacune comme le clic correspondant dans la fenêtre."));
    page += "\n" + Heading("Actions") + OptionLines(HelpSection::Actions) + "\n";
    page += Paragraph(Say("FAMILLE : {families}, ou {familynumbers}."));
    page += Paragraph(Say("NOTES : une à sept notes, séparées par des blancs ou des virgules (« D "
                          "-E F » entre guillemets) ; ") +
                      NoteNotationsHint() + ".");
    page += Paragraph(
        Fill(Say("ACCORDAGE : %1 ; ou les notes des cordes à vide avec leur octave, dans l'ordre "
                 "voulu (« D2 A2 D3 G3 A3 D4 », « ré2 la2 ré3 sol3 la3 ré4 »), jusqu'à douze ; "
                 "octaves scientifiques : C4 est le do central (do3 en numérotation française)."),
             {TuningNamesText()}));
    page += "\n" + Heading("Exercices") + OptionLines(HelpSection::Exercise);
    page += "\n" + Heading("Format") + OptionLines(HelpSection::Format);
    page += "\n" +
            Heading(
                "Son (le dernier bloc de --table : ses sept modes, un silence entre deux ; ou\n"
                "les questions jouées d'un --exercise, à la suite)") +
            OptionLines(HelpSection::Sound);
    page += "\n" + Heading("Partition (le dernier bloc de --table : ses sept modes)") +
            OptionLines(HelpSection::Score);
    page += "\n" + Heading("Autres") + OptionLines(HelpSection::Other);
    page += "\n" + Heading("Règles");
    for (std::string_view rule : {
             "Sans --summary, --show, --table, --list, --find, --find-sound, --find-name ni "
             "--exercise, un --show est fait à la fin.",
             "Un clic sur l'élément déjà choisi d'un groupe ne fait rien, comme dans la "
             "fenêtre ; « annuler » de la famille sensive ne fait rien non plus.",
             "Un --table qui n'ajoute rien le dit par une remarque sur la sortie d'erreur, un "
             "--find ou un --find-sound qui ne trouve rien aussi ; ni l'un ni l'autre ne change "
             "la calculette.",
             "Tous les arguments sont vérifiés avant la première action.",
             "Une option à valeur prend l'argument suivant, même s'il commence par un tiret, "
             "ou s'écrit --option=VALEUR ; -- termine les options.",
             "--help, puis --version, l'emportent sur tout le reste : rien d'autre n'est fait.",
         }) {
        page += Paragraph(Say(rule), 2);
    }
    page += "\n" + Heading("Code de sortie");
    for (std::string_view french : {
             "0  tout s'est bien passé",
             "1  un clic a levé une erreur de conversion ; le message va sur la sortie "
             "d'erreur, les actions suivantes ont lieu et tout le reste est affiché",
             "2  argument invalide : message sur la sortie d'erreur, rien n'est fait ni "
             "affiché",
             "3  écriture impossible sur la sortie standard (disque plein, fichier fermé), "
             "ou --midi, --wav, --play, --musicxml ou --lilypond n'a pas pu écrire ou jouer : "
             "message sur la sortie d'erreur ; un fichier déjà là reste tel qu'il était",
         }) {
        // "0  tout s'est bien passé": the code, two blanks, then the text.
        const std::string status = Say(french);
        page += Wrapped("  " + status.substr(0, 3), std::string_view(status).substr(3), 5);
    }
    page += "\n" + Heading("Exemples");
    for (std::string_view example : {
             "armilo-cli",
             "armilo-cli --tonic A --mode VI --scale 04 --scale 58 --scale 63 --show",
             "armilo-cli --tonic D --mode III --scale \"02 -2..\" --show --table tonale",
             "armilo-cli --show --table 1 --tsv",
             "armilo-cli --tonic D --scale 02 --summary --table tonale --tsv --header",
             "armilo-cli --tonic D --scale 02 --summary --table tonale --chords",
             "armilo-cli --tonic E --mode 4 --scale 64 --summary --table 2 --fretboard basse",
             "armilo-cli --scale 02 --summary --table 2 --fretboard \"G4 C4 E4 A4\" --tsv",
             "armilo-cli --tonic D --scale 2 --summary --table tonale --wav modes.wav --play",
             "armilo-cli --tonic D --scale 2 --summary --table 2 --musicxml modes.musicxml",
             "armilo-cli --tonic E --mode 4 --scale 66 --summary --table 5 --lilypond m.ly",
             "armilo-cli --list",
             "armilo-cli --find \"D -E F\"",
             "armilo-cli --find-sound \"do mib sol si\" --tsv --header",
             "armilo-cli --exercise ecrire --count 5 --seed 42 --signs 2",
             "armilo-cli --exercise entendre --count 3 --prelude bourdon --wav serie.wav",
         }) {
        page.append("  ").append(example).append("\n");
    }
    return page;
}

}  // namespace armilo::cli
