// armilo-cli in English: each French text of the program under its English, and each option's
// value name and help under the option's name. {letters}, {modes}, ... are filled in as in
// French. A text or an option missing here is shown in French, and the CLI's tests name it.
#include <algorithm>
#include <iterator>

#include "wording.h"

namespace armilo::cli {
namespace {

// Help for the options, searched by EnglishOptionOf with the name as the key, its two dashes
// included. An empty second field marks an option that takes no value, such as --summary or
// --play; it is a valid row, not a gap. Names in braces, such as {letters} or {scales}, must keep
// their exact spelling, because they are replaced by name and not by position. Adjacent literals
// join with nothing between them, so each piece ends with its own space. Words the user types,
// such as entendre, famille or lisible, stay French here, since translating them would advertise
// values the messages below do not list.
constexpr EnglishOption kOptions[] = {
    {"--tonic", "LETTER", "chooses the tonic: {letters}"},
    {"--mode", "MODE", "chooses the mode: {modes}, or {modenumbers}"},
    {"--scale", "SCALE",
     "chooses a scale in its family's group, by its label (“02 -2..”) or its number from 1 to "
     "{scales} (“2” or “02”)"},
    {"--cancel", "FAMILY", "chooses “annuler” (cancel) in a family's group"},
    {"--summary", "", "“4: Show the scales”, showing nothing"},
    {"--show", "", "“4: Show the scales”, then shows the seven summary boxes, one a line: {boxes}"},
    {"--table", "FAMILY", "a family's “5: diatonic”, then shows the rows added to the table"},
    {"--list", "", "shows the catalogue: family, label, pattern, separated by a tab"},
    {"--find", "NOTES",
     "finds the scales, modes and tonics of which “4: Show the scales” writes all these notes, "
     "letter and signs alike, and shows one line a result as the scale's box does: catalogue, "
     "then tonic from C to B, then mode from I to VII"},
    {"--find-sound", "NOTES",
     "the same, by ear: a note there stands for any note of the same sound (“B#” finds the "
     "scales that have a C)"},
    {"--find-name", "NAME",
     "the same, by the mode's name, French or English, any of its names, ignoring case and "
     "accents (“dorian”, “lydian dominant”, “lydien b7”: b # bb ## and n for ♭ ♯ 𝄫 𝄪 and ♮)"},
    {"--exercise", "EXERCISE",
     "instead of the actions, a series of exercises drawn at random, the questions then the "
     "answers: entendre (the mode played: which one?), ecrire (the notes of a mode), accord (the "
     "triad or the seventh on a degree), trouver (a scale, a mode and a tonic that write seven "
     "notes)"},
    {"--count", "N", "the number of questions, from 1 to 100 (10 without --count)"},
    {"--seed", "SEED",
     "the draw's seed, from 0 to 4294967295: the same seed gives the same series; without "
     "--seed, a random seed, shown with the series"},
    {"--signs", "N",
     "modes of which every note has at most N signs, from 1 to 5 (5 without --signs)"},
    {"--families", "FAMILIES",
     "modes of these families only, separated by commas (“tonice,tonale”)"},
    {"--tonics", "LETTERS", "modes on these tonics only, separated by commas (“C,D,G”)"},
    {"--among", "CHOICE",
     "entendre: the answer among the modes of the scale (gamme, without --among) or of the "
     "whole family (famille)"},
    {"--prelude", "BEFORE",
     "entendre: before the mode, nothing (without --prelude), bourdon (its tonic held an octave "
     "below) or cadence (its triads I IV V I)"},
    {"--tsv", "",
     "table rows as ten cells separated by a tab, the first always empty; without --tsv, the "
     "rows are aligned under the columns' headers; with --find, eleven cells: family, label, "
     "mode, tonic, then the seven notes; with --exercise, one line a question, the exercise "
     "first"},
    {"--header", "",
     "with --tsv: the columns' headers on the first line, once for the table, once for --find"},
    {"--chords", "",
     "each --table shows, instead of its rows, the chords of the block's first mode (the mode "
     "chosen), one degree a line: the triad and the seventh chord, their notes and their names; "
     "with --tsv, seven cells: degree, triad, its notes, its name, seventh, its notes, its name; "
     "with --header, their headers first"},
    {"--names", "",
     "each --table shows, instead of its rows, one line a mode in the block's order: mode, first "
     "note, French name, other French names, English name, Forte number, prime form (Rahn), "
     "interval vector, scale number; a mode without a common name has its systematic name, the "
     "nearest church mode and its degrees that differ; with --tsv, nine cells; with --header, "
     "their headers first"},
    {"--fretboard", "TUNING",
     "each --table shows, instead of its rows, the fretboard of the block's first mode (the mode "
     "chosen): one line a string, in the tuning's order, then one column a fret, the mode's note "
     "where the fret sounds one; with --tsv, the open string (“E2”, “-B1”) then one cell a fret, "
     "empty outside the mode; with --header, the fret numbers first"},
    {"--frets", "N",
     "with --fretboard: frets 0 (open string) to N, N from 1 to 24; 12 without --frets"},
    {"--midi", "FILE",
     "writes it as a standard MIDI file; with --exercise, the played questions one after the "
     "other"},
    {"--wav", "FILE",
     "renders it as WAV (44.1 kHz, 16 bits, stereo) with the FluidSynth synthesiser"},
    {"--play", "",
     "plays it on the audio output, then stops; SoundFont: ARMILO_SOUNDFONT, else the one of "
     "the timgm6mb-soundfont package"},
    {"--musicxml", "FILE",
     "writes it as a MusicXML 4.0 score, two measures a mode, the degree formula under the "
     "notes, with each note's exact spelling, or readable with --spelling lisible"},
    {"--spelling", "SPELLING",
     "with --musicxml: {spellings}; exacte (the default) writes each note as the table does, up "
     "to five signs; lisible writes the same pitches with two signs at most, moving every letter "
     "by the same number of steps when that is enough, else renaming only the notes that have "
     "more, and says so above the mode"},
    {"--lilypond", "FILE",
     "writes it as a LilyPond 2.24 source (French note names), laid out as the MusicXML score, "
     "always in the readable spelling: LilyPond's names stop at double sharps and flats"},
    {"--help", "", "shows this help and stops"},
    {"--version", "", "shows the version and stops"},
};

// Each row pairs a key with its English, and the key must equal the French text byte for byte:
// accents, quotes, line breaks and outer spaces count, as in “ ; ”. Translate a pattern before
// filling it: “%1 majeure” gives “major %1”, then “third” gives “major third”, whereas the filled
// “tierce majeure” is no key. Filling first can even find the wrong row: “quinte diminuée” is the
// chord “diminished triad”, while the interval comes from “%1 diminuée” and “fifth”, “diminished
// fifth”. The English may move %1, %2 and so on, but each number must keep its meaning. Singular
// and plural have separate rows.
constexpr EnglishText kTexts[] = {
    {"Usage : armilo-cli [OPTION]...\n", "Usage: armilo-cli [OPTION]...\n"},
    {"Calculette gammique : applique les actions, dans l'ordre donné, à une calculette neuve, "
     "chacune comme le clic correspondant dans la fenêtre.",
     "Scale calculator: applies the actions, in the order given, to a new calculator, each as "
     "the matching click in the window."},
    {"Actions", "Actions"},
    {"FAMILLE : {families}, ou {familynumbers}.", "FAMILY: {families}, or {familynumbers}."},
    {"ACCORDAGE : %1 ; ou les notes des cordes à vide avec leur octave, dans l'ordre voulu (« D2 "
     "A2 D3 G3 A3 D4 », « ré2 la2 ré3 sol3 la3 ré4 »), jusqu'à douze ; octaves scientifiques : C4 "
     "est le do central (do3 en numérotation française).",
     "TUNING: %1; or the open strings' notes with their octaves, in the order wanted (“D2 A2 D3 G3 "
     "A3 D4”, “ré2 la2 ré3 sol3 la3 ré4”), up to twelve; octaves in scientific pitch notation: C4 "
     "is middle C."},
    {"NOTES : une à sept notes, séparées par des blancs ou des virgules (« D -E F » entre "
     "guillemets) ; ",
     "NOTES: one to seven notes, separated by blanks or commas (“D -E F” in quotes); "},
    {"Exercices", "Exercises"},
    {"Format", "Format"},
    {"Son (le dernier bloc de --table : ses sept modes, un silence entre deux ; ou\nles "
     "questions jouées d'un --exercise, à la suite)",
     "Sound (the last --table block: its seven modes, a rest between two; or\nthe played "
     "questions of an --exercise, one after the other)"},
    {"Partition (le dernier bloc de --table : ses sept modes)",
     "Score (the last --table block: its seven modes)"},
    {"Autres", "Others"},
    {"Règles", "Rules"},
    {"Code de sortie", "Exit status"},
    {"Exemples", "Examples"},
    {"%1 :\n", "%1:\n"},
    {"impossible d'écrire : le nom de fichier est vide", "cannot write: the file name is empty"},
    {"impossible d'écrire « %1 » : %2", "cannot write “%1”: %2"},
    {"c'est un dossier, pas un fichier", "it is a folder, not a file"},
    {"le fichier a un autre lien physique ; le remplacer l'en séparerait, il reste tel quel",
     "the file has another hard link; replacing it would split it from it, so it stays as it is"},
    {"le fichier a %1 autres liens physiques ; le remplacer l'en séparerait, il reste tel quel",
     "the file has %1 other hard links; replacing it would split it from them, so it stays as it "
     "is"},
    {"le dossier « %1 » n'existe pas", "the folder “%1” does not exist"},
    {"« %1 » n'est pas un dossier", "“%1” is not a folder"},
    {"le dossier « %1 » n'est pas accessible en écriture", "the folder “%1” may not be written"},
    {"aucun programme ne lit ce tube nommé (FIFO) ; rien n'y est écrit",
     "no program reads this named pipe (FIFO); nothing is written to it"},
    {"le classeur n'a pas pu être créé", "the workbook could not be created"},
    {"le classeur n'a pas pu être écrit", "the workbook could not be written"},
    {"le classeur n'a pas pu être écrit (erreur libxlsxwriter n° %1)",
     "the workbook could not be written (libxlsxwriter error %1)"},
    {"le module des classeurs n'a pas pu être chargé (%1), réinstallez le paquet armilo",
     "the workbook module could not be loaded (%1); reinstall the armilo package"},
    {"FluidSynth n'a pas pu écrire le fichier", "FluidSynth could not write the file"},
    {"plus de place sur le périphérique", "no space left on the device"},
    {"quota de disque dépassé", "disk quota exceeded"},
    {"fichier trop gros", "file too large"},
    {"permission refusée", "permission denied"},
    {"opération non permise", "operation not permitted"},
    {"système de fichiers en lecture seule", "read-only file system"},
    {"erreur d'entrée-sortie", "input/output error"},
    {"fichier ou dossier introuvable", "no such file or folder"},
    {"un élément du chemin n'est pas un dossier", "a part of the path is not a folder"},
    {"nom de fichier trop long", "file name too long"},
    {"trop de liens symboliques", "too many symbolic links"},
    {"le fichier existe déjà", "the file already exists"},
    {"périphérique ou ressource occupé", "device or resource busy"},
    {"fichier programme occupé", "program file busy"},
    {"tube rompu : le lecteur est parti", "broken pipe: the reader has gone"},
    {"aucun périphérique ni lecteur à cette adresse", "no device or reader at this address"},
    {"périphérique introuvable", "no such device"},
    {"trop de fichiers ouverts", "too many open files"},
    {"mémoire insuffisante", "out of memory"},
    {"argument invalide", "invalid argument"},
    {"lien entre deux systèmes de fichiers impossible", "no link across two file systems"},
    {"ressource momentanément indisponible", "resource temporarily unavailable"},
    {"appel système interrompu", "interrupted system call"},
    {"connexion refusée", "connection refused"},
    {"délai d'attente dépassé", "timed out"},
    {"erreur système n° %1", "system error %1"},
    {"module %1 absent", "module %1 missing"},
    {"PulseAudio : aucun serveur de son n'écoute", "PulseAudio: no sound server is listening"},
    {"PulseAudio : le serveur de son refuse l'accès",
     "PulseAudio: the sound server refuses access"},
    {"PulseAudio : pas de connexion au serveur de son",
     "PulseAudio: no connection to the sound server"},
    {"ALSA : le périphérique audio par défaut ne s'ouvre pas",
     "ALSA: the default audio device does not open"},
    {" ; ", "; "},
    {"%1 : module d'une autre version", "%1: a module of another version"},
    {"Aucune SoundFont General MIDI n'est installée (cherchée en %1). Installez le paquet Debian "
     "%2, ou nommez une SoundFont dans ARMILO_SOUNDFONT.",
     "No General MIDI SoundFont is installed (looked for at %1). Install the Debian package %2, "
     "or name a SoundFont in ARMILO_SOUNDFONT."},
    {"La SoundFont « %1 » que nomme ARMILO_SOUNDFONT est introuvable ou illisible. Corrigez "
     "ARMILO_SOUNDFONT, ou retirez-la pour prendre celle du paquet Debian %2.",
     "The SoundFont “%1” that ARMILO_SOUNDFONT names is missing or unreadable. Correct "
     "ARMILO_SOUNDFONT, or unset it to take the one of the Debian package %2."},
    {"FluidSynth n'a pas pu charger la SoundFont « %1 »%2. Réinstallez le paquet Debian %3, ou "
     "donnez une autre SoundFont dans ARMILO_SOUNDFONT.",
     "FluidSynth could not load the SoundFont “%1”%2. Reinstall the Debian package %3, or give "
     "another SoundFont in ARMILO_SOUNDFONT."},
    {"Le synthétiseur FluidSynth n'a pas pu être chargé (%1). Installez le paquet Debian %2.",
     "The FluidSynth synthesiser could not be loaded (%1). Install the Debian package %2."},
    {"Aucune sortie audio n'a pu être ouverte%1. Installez et démarrez un serveur de son : le "
     "paquet Debian pulseaudio (ou pipewire-pulse).",
     "No audio output could be opened%1. Install and start a sound server: the Debian package "
     "pulseaudio (or pipewire-pulse)."},
    {"FluidSynth n'a pas pu écrire%1", "FluidSynth could not write%1"},
    {"Sans --summary, --show, --table, --list, --find, --find-sound, --find-name ni --exercise, "
     "un --show est fait à la fin.",
     "Without --summary, --show, --table, --list, --find, --find-sound, --find-name or "
     "--exercise, a --show is done at the end."},
    {"Un clic sur l'élément déjà choisi d'un groupe ne fait rien, comme dans la fenêtre ; "
     "« annuler » de la famille sensive ne fait rien non plus.",
     "A click on a group's item already chosen does nothing, as in the window; “annuler” "
     "(cancel) of the family sensive does nothing either."},
    {"Un --table qui n'ajoute rien le dit par une remarque sur la sortie d'erreur, un --find ou "
     "un --find-sound qui ne trouve rien aussi ; ni l'un ni l'autre ne change la calculette.",
     "A --table that adds nothing says so in a note on the error output, and so does a --find "
     "or a --find-sound that finds nothing; neither changes the calculator."},
    {"Tous les arguments sont vérifiés avant la première action.",
     "Every argument is checked before the first action."},
    {"Une option à valeur prend l'argument suivant, même s'il commence par un tiret, ou s'écrit "
     "--option=VALEUR ; -- termine les options.",
     "An option with a value takes the next argument, even when it starts with a dash, or is "
     "written --option=VALUE; -- ends the options."},
    {"--help, puis --version, l'emportent sur tout le reste : rien d'autre n'est fait.",
     "--help, then --version, win over everything else: nothing else is done."},
    {"0  tout s'est bien passé", "0  all went well"},
    {"1  un clic a levé une erreur de conversion ; le message va sur la sortie d'erreur, les "
     "actions suivantes ont lieu et tout le reste est affiché",
     "1  a click raised a conversion error; the message goes to the error output, the next "
     "actions take place and everything else is shown"},
    {"2  argument invalide : message sur la sortie d'erreur, rien n'est fait ni affiché",
     "2  invalid argument: a message on the error output, nothing is done or shown"},
    {"3  écriture impossible sur la sortie standard (disque plein, fichier fermé), ou --midi, "
     "--wav, --play, --musicxml ou --lilypond n'a pas pu écrire ou jouer : message sur la "
     "sortie d'erreur ; un fichier déjà là reste tel qu'il était",
     "3  the standard output cannot be written (disk full, file closed), or --midi, --wav, "
     "--play, --musicxml or --lilypond could not write or play: a message on the error output; "
     "a file already there stays as it was"},
    {"%1 ; voir %2 --help\n", "%1; see %2 --help\n"},
    {"1 à %1", "1 to %1"},
    {" ; %1 : %2", "; %1: %2"},
    {"les lettres s'écrivent en majuscule", "letters are written in capitals"},
    {"les modes s'écrivent en majuscules", "modes are written in capitals"},
    {"les familles s'écrivent en minuscules", "families are written in small letters"},
    {"tonique inconnue %1 (attendu : %2%3)", "unknown tonic %1 (expected: %2%3)"},
    {"%1 attend un nom de mode, pas un texte vide", "%1 expects a mode name, not an empty text"},
    {"nom de mode inconnu %1 (les plus proches : %2)", "unknown mode name %1 (the nearest: %2)"},
    {"--chords donne les accords d'un bloc de --table : il manque un --table",
     "--chords gives the chords of a --table block: a --table is missing"},
    {"--names donne les noms des modes d'un bloc de --table : il manque un --table",
     "--names gives the names of a --table block's modes: a --table is missing"},
    {"--names et --chords remplacent tous deux les lignes de --table : choisir l'un des deux",
     "--names and --chords both replace the lines of --table: choose one of the two"},
    {"--fretboard remplace, comme --chords et --names, les lignes de --table : choisir l'un des "
     "trois",
     "--fretboard, like --chords and --names, replaces the lines of --table: choose one of the "
     "three"},
    {"mode inconnu %1 (attendu : %2 à %3 ou %4%5)", "unknown mode %1 (expected: %2 to %3 or %4%5)"},
    {"gamme inconnue %1 (attendu : un libellé ou un numéro de %2, voir --list)",
     "unknown scale %1 (expected: a label or a number from %2, see --list)"},
    {"famille inconnue %1 (attendu : %2, ou %3%4)", "unknown family %1 (expected: %2, or %3%4)"},
    {"argument inattendu %1", "unexpected argument %1"},
    {"option inconnue %1", "unknown option %1"},
    {"l'option %1 ne prend pas de valeur", "the option %1 takes no value"},
    {"valeur manquante après %1", "missing value after %1"},
    {"%1 attend un nom de fichier, pas un texte vide", "%1 expects a file name, not an empty text"},
    {"« --header » va avec « --tsv » : il manque « --tsv »",
     "“--header” goes with “--tsv”: “--tsv” is missing"},
    {"« --spelling » va avec « --musicxml » : il manque « --musicxml »",
     "“--spelling” goes with “--musicxml”: “--musicxml” is missing"},
    {"orthographe inconnue %1 (attendu : %2)", "unknown spelling %1 (expected: %2)"},
    {" ou ", " or "},
    {"octaves scientifiques : C4 est le do central, do3 en numérotation française",
     "scientific octaves: C4 is middle C, do3 in French numbering"},
    {"--fretboard %1 : aucune note", "--fretboard %1: no note"},
    {"--fretboard : %1 n'est ni un accordage (%2) ni une note avec son octave (%3) ; %4 ; %5",
     "--fretboard: %1 is neither a tuning (%2) nor a note with its octave (%3); %4; %5"},
    {"--fretboard : la note %1 n'a pas d'octave (%2) ; %3",
     "--fretboard: the note %1 has no octave (%2); %3"},
    {"--fretboard : %1 est trop aiguë pour une corde à vide : au plus %2, dont la case %3 est "
     "encore une note MIDI",
     "--fretboard: %1 is too high for an open string: %2 at most, whose fret %3 is still a MIDI "
     "note"},
    {"--fretboard : %1 cordes, au plus %2", "--fretboard: %1 strings, %2 at most"},
    {"--frets va avec --fretboard : il manque --fretboard",
     "--frets goes with --fretboard: --fretboard is missing"},
    {"--frets %1 : attendu un nombre de cases de %2 à %3",
     "--frets %1: expected a number of frets from %2 to %3"},
    {"--fretboard donne le manche d'un bloc de --table : il manque un --table",
     "--fretboard gives the fretboard of a --table block: a --table is missing"},
    {"remarque : --fretboard : le mode %1 n'a pas de notes au dernier « 4: Afficher les gammes » "
     ": pas de manche",
     "note: --fretboard: the mode %1 has no notes at the last “4: Show the scales”: no "
     "fretboard"},
    {"une note s'écrit avec les signes du tableau (« -E », « xF », « E »), en lettre majuscule "
     "suivie de # ou b (« Eb », « F## ») ou en nom français (« mib », « fa## », « ré »), "
     "jusqu'à cinq signes",
     "a note is written with the table's signs (“-E”, “xF”, “E”), as a capital letter followed "
     "by # or b (“Eb”, “F##”) or as a French name (“mib”, “fa##”, “ré”), up to five signs"},
    // Notes and the sound and score options' messages.
    {"remarque : --find %1 : aucune gamme du catalogue n'a ces notes, sur aucune tonique ni "
     "aucun mode",
     "note: --find %1: no scale of the catalogue has these notes, on any tonic or mode"},
    {"remarque : --find-sound %1 : aucune gamme du catalogue n'a ces sons, sur aucune tonique ni "
     "aucun mode",
     "note: --find-sound %1: no scale of the catalogue has these sounds, on any tonic or mode"},
    {"remarque : --chords : le mode %1 n'a pas de notes au dernier « 4: Afficher les gammes » : "
     "pas d'accords",
     "note: --chords: the mode %1 has no notes at the last “4: Show the scales”: no chords"},
    {"remarque : --names : le bloc n'a pas de notes au dernier « 4: Afficher les gammes » : pas "
     "de noms",
     "note: --names: the block has no notes at the last “4: Show the scales”: no names"},
    {"remarque : --table %1 n'a rien ajouté : %2 (voir --summary)",
     "note: --table %1 added nothing: %2 (see --summary)"},
    {"remarque : --table %1 n'a rien ajouté : %2", "note: --table %1 added nothing: %2"},
    {"remarque : --table %1 a ajouté des lignes sans notes : %2 (voir --summary)",
     "note: --table %1 added rows without notes: %2 (see --summary)"},
    {"écriture impossible sur la sortie standard", "the standard output cannot be written"},
    {"--midi, --wav et --play jouent le dernier bloc de --table : il manque un --table",
     "--midi, --wav and --play play the last --table block: a --table is missing"},
    {"le dernier --table n'a ajouté aucun mode à jouer : rien n'est écrit ni joué",
     "the last --table added no mode to play: nothing is written or played"},
    {"%1 écrit le dernier bloc de --table : il manque un --table",
     "%1 writes the last --table block: a --table is missing"},
    {"le dernier --table n'a ajouté aucun mode à écrire : rien n'est écrit dans %1",
     "the last --table added no mode to write: nothing is written to %1"},
    // --exercise: its messages and its series as text.
    {"%1 %2 (attendu : %3)", "%1 %2 (expected: %3)"},
    {"exercice inconnu", "unknown exercise"},
    {"entendre, ecrire, accord ou trouver", "entendre, ecrire, accord or trouver"},
    {"nombre de questions invalide", "invalid number of questions"},
    {"graine invalide", "invalid seed"},
    {"un nombre de 0 à 4294967295", "a number from 0 to 4294967295"},
    {"nombre de signes invalide", "invalid number of signs"},
    {"famille inconnue", "unknown family"},
    {"des noms de famille ou des numéros de 1 à 7, séparés par des virgules",
     "family names or numbers from 1 to 7, separated by commas"},
    {"--families attend au moins une famille", "--families expects at least one family"},
    {"tonique inconnue", "unknown tonic"},
    {"des lettres de C à B, séparées par des virgules", "letters from C to B, separated by commas"},
    {"--tonics attend au moins une lettre", "--tonics expects at least one letter"},
    {"--among inconnu", "unknown --among"},
    {"--prelude inconnu", "unknown --prelude"},
    {"%1 va avec --exercise : il manque --exercise",
     "%1 goes with --exercise: --exercise is missing"},
    {"--exercise donne une série d'exercices, sans action sur la calculette : ôtez --tonic, "
     "--mode, --scale, --cancel, --summary, --show, --table, --list, --find et --find-sound",
     "--exercise gives a series of exercises, with no action on the calculator: remove --tonic, "
     "--mode, --scale, --cancel, --summary, --show, --table, --list, --find and --find-sound"},
    {"--musicxml écrit un bloc de --table, pas une série de --exercise",
     "--musicxml writes a --table block, not an --exercise series"},
    {"--lilypond écrit un bloc de --table, pas une série de --exercise",
     "--lilypond writes a --table block, not an --exercise series"},
    {"--among et --prelude vont avec --exercise entendre",
     "--among and --prelude go with --exercise entendre"},
    {"aucun mode de %1 : élargissez --families, --tonics ou --signs",
     "no mode of %1: widen --families, --tonics or --signs"},
    {"toutes les familles", "all families"},
    {"familles %1", "families %1"},
    {"toutes les toniques", "all tonics"},
    {"toniques %1", "tonics %1"},
    {"jusqu'à %1 signe par note", "up to %1 sign a note"},
    {"jusqu'à %1 signes par note", "up to %1 signs a note"},
    {"remarque : --exercise : graine %1", "note: --exercise: seed %1"},
    {"Entendre le mode", "Hear the mode"},
    {"Écrire le mode", "Write the mode"},
    {"Nommer l'accord", "Name the chord"},
    {"Trouver la gamme", "Find the scale"},
    {"%1 : %2 question, graine %3, %4", "%1: %2 question, seed %3, %4"},
    {"%1 : %2 questions, graine %3, %4", "%1: %2 questions, seed %3, %4"},
    {"Questions :", "Questions:"},
    {"Réponses :", "Answers:"},
    {"mode %1 de %2 %3 sur %4", "mode %1 of %2 %3 on %4"},
    {"Écoutez : quel mode de la famille %1, sur %2 ?",
     "Listen: which mode of the family %1, on %2?"},
    {"Écoutez : quel mode de %1 %2, sur %3 ?", "Listen: which mode of %1 %2, on %3?"},
    {"Écrivez le %1.", "Write %1."},
    {"Écrivez l'accord de septième du degré %1 du %2.",
     "Write the seventh chord on degree %1 of %2."},
    {"Écrivez la triade du degré %1 du %2.", "Write the triad on degree %1 of %2."},
    {"Trouvez une gamme, un mode et une tonique qui écrivent %1.",
     "Find a scale, a mode and a tonic that spell %1."},
    {"%1 : %2", "%1: %2"},
    {"%1 : %2, %3", "%1: %2, %3"},
    {" (et une autre réponse)", " (and one other answer)"},
    {" (et %1 autres réponses)", " (and %1 other answers)"},
    // The core's errors and reasons.
    {"le début du motif", "the start of the pattern"},
    {"le début de la gamme de référence", "the start of the reference scale"},
    {"le mode", "the mode"},
    {"la tonique", "the tonic"},
    {"'%1' n'est pas une valeur entière correcte", "'%1' is not a valid whole number"},
    {"%1 doit être une position de 1 à 7, pas %2", "%1 must be a position from 1 to 7, not %2"},
    {"aucun « 4: Afficher les gammes » n'a eu lieu avant",
     "no “4: Show the scales” has happened before"},
    {"aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les gammes »",
     "no scale of this family was chosen at the last “4: Show the scales”"},
    {"la gamme de cette famille a été choisie après le dernier « 4: Afficher les gammes »",
     "this family's scale was chosen after the last “4: Show the scales”"},
    {"note illisible « %1 » ; %2", "unreadable note “%1”; %2"},
    {"aucune note ; %1", "no note; %1"},
    {"plus de sept notes (%1) ; %2", "more than seven notes (%1); %2"},
    // The aligned output's column headers (TSV headers stay as they are).
    {"degré", "degree"},
    {"triade", "triad"},
    {"notes de la triade", "triad's notes"},
    {"nom de la triade", "triad's name"},
    {"septième", "seventh"},
    {"notes de la septième", "seventh's notes"},
    {"nom de la septième", "seventh's name"},
    {"nom", "French name"},
    {"autres noms", "other French names"},
    {"forme primaire", "prime form"},
    {"vecteur", "vector"},
    {"numéro", "number"},
    {"corde", "string"},
    // Chord names: the named shapes, then an interval's noun and quality.
    {"parfait majeur", "major triad"},
    {"parfait mineur", "minor triad"},
    {"quinte diminuée", "diminished triad"},
    {"quinte augmentée", "augmented triad"},
    {"septième de dominante", "dominant seventh"},
    {"septième majeure", "major seventh"},
    {"mineur septième", "minor seventh"},
    {"demi-diminué", "half-diminished seventh"},
    {"septième diminuée", "diminished seventh"},
    {"mineur septième majeure", "minor major seventh"},
    {"augmenté septième majeure", "augmented major seventh"},
    {"tierce", "third"},
    {"quinte", "fifth"},
    {"%1 majeure", "major %1"},
    {"%1 mineure", "minor %1"},
    {"%1 juste", "perfect %1"},
    {"%1 diminuée", "diminished %1"},
    {"%1 augmentée", "augmented %1"},
    {"%1 doublement diminuée", "doubly diminished %1"},
    {"%1 doublement augmentée", "doubly augmented %1"},
    {"%1 triplement diminuée", "triply diminished %1"},
    {"%1 triplement augmentée", "triply augmented %1"},
    {"%1 quadruplement diminuée", "quadruply diminished %1"},
    {"%1 quadruplement augmentée", "quadruply augmented %1"},
    {"%1 quintuplement diminuée", "quintuply diminished %1"},
    {"%1 quintuplement augmentée", "quintuply augmented %1"},
    {"%1 diminuée %2 fois", "%1 diminished %2 times"},
    {"%1 augmentée %2 fois", "%1 augmented %2 times"},
};

}  // namespace

// Looks a French text up by its exact contents and hands back a view of the English literal, with
// patterns still unfilled. Nothing is allocated or copied, and the view stays valid for the whole
// run, whatever happens to the text passed in. “degré” gives “degree”, but “Degré” gives an empty
// view, as does an empty text, since no row has an empty key. Emptiness is the sole sign of a
// missing row, so a row whose English was left empty would look missing too. A text that reads the
// same in both languages, such as “Actions”, still needs its row to count as covered.
std::string_view EnglishOf(std::string_view french) {
    // The rows are scanned from the top and the scan stops at the first equal key, so a second row
    // with the same French text would never be reached: one French text has one English wherever
    // it is used. Rows can therefore stand in any order, grouped by subject, and the array's
    // bounds follow its contents, so adding one needs no count changed. The lambda copies the
    // view, not the characters, which is enough because it runs only during this call. Comparing
    // two views compares length and bytes, so “%1 : %2” does not match the longer “%1 : %2, %3”.
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [french](const EnglishText& t) { return t.french == french; });
    // The end position must be ruled out before the row is read, because nothing is stored there.
    // The default view returned for a missing key has length zero and a null data pointer, so a
    // caller should test it with empty() and not pass its data() to a function that expects a C
    // string.
    return found != std::end(kTexts) ? found->english : std::string_view();
}

// Returns the whole row, so that one search gives both the value name and the help. A pointer is
// used because absence needs its own sign: for “--summary” the result is a row with an empty
// valueName, while for a name not in the table it is null, and the caller must check for that
// before reading a field. The row belongs to the constant table above: it lives as long as the
// program and must not be freed. The help comes back with its braces unfilled.
const EnglishOption* EnglishOptionOf(std::string_view name) {
    // The whole name has to match, with no prefix or abbreviation accepted: “--find” does not stop
    // at “--find-sound”, and neither “mode” nor “--mode=I” finds “--mode”. A caller holding the
    // joined form must cut it at the equals sign first. Because the match is exact, options that
    // begin alike can stand in any order, and the order of the rows has no effect on the result as
    // long as each name appears once; with a repeated name the upper row would win.
    const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                    [name](const EnglishOption& o) { return o.name == name; });
    // Dereferencing and then taking the address turns the search result into a plain pointer to
    // the row inside the table, not to a copy, so it remains valid after the return. The end test
    // comes first because the end position holds no row.
    return found != std::end(kOptions) ? &*found : nullptr;
}

}  // namespace armilo::cli
