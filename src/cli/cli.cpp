#include "cli.h"

#include <algorithm>
#include <string_view>

#include "arguments.h"
#include "export/report_text.h"
#include "selection/catalogue.h"
#include "session/click_session.h"
#include "sound_output.h"
#include "spelling/notation.h"
#include "table_text.h"

namespace armilo::cli {
namespace {

constexpr std::string_view kProgram = "armilo-cli";

constexpr std::string_view kHelp =
    R"(Usage : armilo-cli [OPTION]...
Calculette gammique : applique les actions, dans l'ordre donné, à une calculette neuve,
chacune comme le clic correspondant dans la fenêtre.

Actions :
  --tonic LETTRE     choisit la tonique : C D E F G A B               --tonic A
  --mode MODE        choisit le mode : I à VII, ou 1 à 7               --mode VI
  --scale GAMME      choisit une gamme dans le groupe de sa famille,   --scale "02 -2.."
                     par son libellé ou son numéro                     --scale 2
  --cancel FAMILLE   choisit « annuler » dans le groupe d'une famille  --cancel tonale
  --summary          « 4: Afficher les gammes », sans rien afficher         --summary
  --show             « 4: Afficher les gammes », puis affiche les sept
                     cases, Edit1 d'abord, une par ligne               --show
  --table FAMILLE    « 5: diatonie » d'une famille, puis affiche les
                     lignes ajoutées au tableau                        --table 1
  --list             affiche le catalogue : famille, libellé, motif,
                     séparés par une tabulation                        --list

FAMILLE : tonice tonale melode median domine harmone sensive, ou 1 à 7.

Format :
  --tsv              lignes du tableau en cellules séparées par une tabulation, de la
                     première colonne (toujours vide) à la dernière cellule, sans en-tête ;
                     sans --tsv, les lignes sont alignées sous les en-têtes des colonnes
  --header           avec --tsv : les en-têtes des colonnes en première ligne, une fois

Son (le dernier bloc de --table : ses sept modes, un silence entre deux) :
  --midi FICHIER     l'écrit en fichier MIDI standard                  --midi modes.mid
  --wav FICHIER      le rend en WAV (44,1 kHz, 16 bits, stéréo)
                     par le synthétiseur FluidSynth                    --wav modes.wav
  --play             le joue sur la sortie audio, puis s'arrête        --play
                     SoundFont : ARMILO_SOUNDFONT, sinon celle du paquet timgm6mb-soundfont

Autres :
  -h, --help         affiche cette aide et s'arrête
      --version      affiche la version et s'arrête

Règles :
  Sans --summary, --show, --table ni --list, un --show est fait à la fin.
  Un clic sur l'élément déjà choisi d'un groupe ne fait rien, comme dans la fenêtre ;
  « annuler » de la famille sensive ne fait rien non plus.
  Tous les arguments sont vérifiés avant la première action.
  --help, puis --version, l'emportent sur tout le reste : rien d'autre n'est fait.
  Une option à valeur s'écrit aussi --option=VALEUR.

Code de sortie :
  0  tout s'est bien passé
  1  un clic a levé une erreur de conversion ; le message va sur la sortie d'erreur,
     les actions suivantes ont lieu et tout le reste est affiché
  2  argument invalide : message sur la sortie d'erreur, rien n'est fait ni affiché
  3  --midi, --wav ou --play n'a pas pu écrire ou jouer le son (message sur la sortie
     d'erreur) ; un fichier déjà là reste tel qu'il était

Exemples :
  armilo-cli
  armilo-cli --tonic A --mode VI --scale 04 --scale 58 --scale 63 --show
  armilo-cli --tonic D --mode III --scale "02 -2.." --show --table tonale
  armilo-cli --show --table 1 --tsv
  armilo-cli --tonic D --scale 02 --summary --table tonale --tsv --header
  armilo-cli --list
  armilo-cli --tonic D --scale 2 --summary --table tonale --midi modes.mid --wav modes.wav --play
)";

void PrintCatalogue(std::ostream& out) {
    const auto families = Families();
    for (const CatalogueScale& scale : Catalogue()) {
        out << families[static_cast<std::size_t>(scale.family)].name << '\t' << scale.label << '\t'
            << scale.pattern << '\n';
    }
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseArguments(args);
    const Request& request = parsed.request;
    if (request.help) {
        out << kHelp;
        return 0;
    }
    if (request.version) {
        out << kProgram << ' ' << ARMILO_VERSION << '\n';
        return 0;
    }
    if (!parsed.errors.empty()) {
        for (const std::string& message : parsed.errors) {
            err << kProgram << ": " << message << " ; voir " << kProgram << " --help\n";
        }
        return 2;
    }

    ClickSession session;
    bool headerShown = false;
    std::vector<ReportRow> lastBlock;  // what --midi, --wav and --play take
    int status = 0;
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
                    lastBlock.clear();
                    const auto rows = session.pressTable(action.family);
                    lastBlock = rows;
                    if (request.tsv) {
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
            }
        } catch (const ConversionError& error) {
            // As in the window: the message is reported and the next click goes on.
            err << kProgram << ": " << error.what() << '\n';
            status = 1;
        }
    }
    out.flush();
    return std::max(status, RunSoundOptions(request, lastBlock, err));
}

}  // namespace armilo::cli
