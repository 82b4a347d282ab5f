// armilo-cli in English: the English table covers every option and every text the program
// passes through Say(), and --help under English lists every option with no French left.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "arguments.h"
#include "notation/chords.h"
#include "run_cli.h"
#include "wording.h"

namespace {

using armilo::cli::EnglishOf;
using armilo::cli::EnglishOptionOf;

// The French texts given to Say() as literals in the CLI's sources, adjacent literals joined.
std::vector<std::string> SaidTexts() {
    std::vector<std::string> texts;
    const std::regex call(R"re(Say\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (const auto& file : std::filesystem::directory_iterator(ARMILO_CLI_SOURCES)) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            std::string joined;
            const std::string parts = (*it)[1];
            for (std::sregex_iterator p(parts.begin(), parts.end(), literal); p != end; ++p)
                joined += (*p)[1];
            // The sources write a newline as \n.
            for (std::size_t at; (at = joined.find("\\n")) != std::string::npos;)
                joined.replace(at, 2, "\n");
            texts.push_back(joined);
        }
    }
    return texts;
}

TEST(EnglishTable, CoversEveryOptionAndEverySaidText) {
    for (const armilo::cli::OptionEntry& option : armilo::cli::Options()) {
        const auto* english = EnglishOptionOf(option.name);
        ASSERT_NE(english, nullptr) << option.name << " has no English help in wording_en.cpp";
        EXPECT_EQ(english->valueName.empty(), option.valueName.empty()) << option.name;
        EXPECT_FALSE(english->help.empty()) << option.name;
    }
    const std::vector<std::string> said = SaidTexts();
    EXPECT_FALSE(said.empty());  // the extraction found the calls
    for (const std::string& french : said)
        EXPECT_FALSE(EnglishOf(french).empty()) << "no English in wording_en.cpp for: " << french;
}

TEST(EnglishTable, HelpListsEveryOptionInEnglish) {
    armilo::cli::SetLanguage(armilo::Language::kEnglish);
    const auto help = armilo::testing::RunCli({"--help"});
    armilo::cli::SetLanguage(armilo::Language::kFrench);
    EXPECT_EQ(help.status, 0);
    for (const armilo::cli::OptionEntry& option : armilo::cli::Options())
        EXPECT_NE(help.out.find(std::string(option.name)), std::string::npos) << option.name;
    // French punctuation and words, which no data cell of the help holds.
    for (const char* french : {"«", " :", " ; ", " les ", " des ", " une ", " est ", " pas "})
        EXPECT_EQ(help.out.find(french), std::string::npos) << "French left: " << french;
    EXPECT_NE(help.out.find("Usage: armilo-cli"), std::string::npos);
}

// The core hands over a file's or a sound's error as a kind; these are the words the CLI has
// always said for each, and English ones that carry the same values.
TEST(ErrorWording, FileAndSoundErrorsKeepTheirFrenchAndHaveEnglish) {
    using armilo::FileError;
    using armilo::FileErrorKind;
    using armilo::sound::SoundError;
    const auto file = [](FileErrorKind kind, int error = 0, long links = 0,
                         std::string detail = {}) {
        FileError made = armilo::Failure(kind, error);
        made.path = "d/m.mid";
        made.folder = "d";
        made.links = links;
        made.detail = std::move(detail);
        return made;
    };
    const auto sound = [](SoundError::Kind kind, std::string soundfont, std::string detail) {
        SoundError made;
        made.kind = kind;
        made.soundfont = std::move(soundfont);
        made.detail = std::move(detail);
        return made;
    };
    const struct {
        std::function<std::string()> say;
        std::string french;
        std::string english;
    } kCases[] = {
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::EmptyName)); },
         "impossible d'écrire : le nom de fichier est vide",
         "cannot write: the file name is empty"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::System, ENOSPC)); },
         "impossible d'écrire « d/m.mid » : plus de place sur le périphérique",
         "cannot write “d/m.mid”: no space left on the device"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::System, 99999)); },
         "impossible d'écrire « d/m.mid » : erreur système n° 99999",
         "cannot write “d/m.mid”: system error 99999"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::IsAFolder)); },
         "impossible d'écrire « d/m.mid » : c'est un dossier, pas un fichier",
         "cannot write “d/m.mid”: it is a folder, not a file"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::OtherHardLinks, 0, 1)); },
         "impossible d'écrire « d/m.mid » : le fichier a un autre lien physique ; le remplacer "
         "l'en séparerait, il reste tel quel",
         "cannot write “d/m.mid”: the file has another hard link; replacing it would split it "
         "from it, so it stays as it is"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::OtherHardLinks, 0, 3)); },
         "impossible d'écrire « d/m.mid » : le fichier a 3 autres liens physiques ; le remplacer "
         "l'en séparerait, il reste tel quel",
         "cannot write “d/m.mid”: the file has 3 other hard links; replacing it would split it "
         "from them, so it stays as it is"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::MissingFolder)); },
         "impossible d'écrire « d/m.mid » : le dossier « d » n'existe pas",
         "cannot write “d/m.mid”: the folder “d” does not exist"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::NotAFolder)); },
         "impossible d'écrire « d/m.mid » : « d » n'est pas un dossier",
         "cannot write “d/m.mid”: “d” is not a folder"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::FolderNotWritable)); },
         "impossible d'écrire « d/m.mid » : le dossier « d » n'est pas accessible en écriture",
         "cannot write “d/m.mid”: the folder “d” may not be written"},
        {[&] { return armilo::cli::FileErrorText(file(FileErrorKind::NoFifoReader)); },
         "impossible d'écrire « d/m.mid » : aucun programme ne lit ce tube nommé (FIFO) ; rien "
         "n'y est écrit",
         "cannot write “d/m.mid”: no program reads this named pipe (FIFO); nothing is written to "
         "it"},
        {[&] {
             return armilo::cli::FileErrorText(
                 file(FileErrorKind::SynthWriteFailed, 0, 0, "disque"));
         },
         "impossible d'écrire « d/m.mid » : disque", "cannot write “d/m.mid”: disque"},
        {[&] {
             FileError error = file(FileErrorKind::WorkbookModuleAbsent);
             error.module = {armilo::ModuleProblem::Kind::Absent, "armilo-xlsx.so", {}};
             return armilo::cli::FileErrorText(error);
         },
         "impossible d'écrire « d/m.mid » : le module des classeurs n'a pas pu être chargé (module "
         "armilo-xlsx.so absent), réinstallez le paquet armilo",
         "cannot write “d/m.mid”: the workbook module could not be loaded (module armilo-xlsx.so "
         "missing); reinstall the armilo package"},
        {[&] {
             SoundError error = sound(SoundError::Kind::NoSynthesiser, "", "");
             error.module = {armilo::ModuleProblem::Kind::OtherVersion, "armilo-synth.so", {}};
             return armilo::cli::SoundErrorText(error);
         },
         "Le synthétiseur FluidSynth n'a pas pu être chargé (armilo-synth.so : module d'une autre "
         "version). Installez le paquet Debian libfluidsynth3.",
         "The FluidSynth synthesiser could not be loaded (armilo-synth.so: a module of another "
         "version). Install the Debian package libfluidsynth3."},
        {[&] {
             return armilo::cli::SoundErrorText(
                 sound(SoundError::Kind::NoSoundFontInstalled, "/s.sf2", ""));
         },
         "Aucune SoundFont General MIDI n'est installée (cherchée en /s.sf2). Installez le "
         "paquet Debian timgm6mb-soundfont, ou nommez une SoundFont dans ARMILO_SOUNDFONT.",
         "No General MIDI SoundFont is installed (looked for at /s.sf2). Install the Debian "
         "package timgm6mb-soundfont, or name a SoundFont in ARMILO_SOUNDFONT."},
        {[&] {
             return armilo::cli::SoundErrorText(
                 sound(SoundError::Kind::SoundFontNotLoaded, "/s.sf2", ""));
         },
         "FluidSynth n'a pas pu charger la SoundFont « /s.sf2 ». Réinstallez le paquet Debian "
         "timgm6mb-soundfont, ou donnez une autre SoundFont dans ARMILO_SOUNDFONT.",
         "FluidSynth could not load the SoundFont “/s.sf2”. Reinstall the Debian package "
         "timgm6mb-soundfont, or give another SoundFont in ARMILO_SOUNDFONT."},
        {[&] {
             SoundError error = sound(SoundError::Kind::NoAudioOutput, "", "");
             error.outputs = {armilo::sound::OutputProblem::PulseNoServer,
                              armilo::sound::OutputProblem::AlsaUnopened};
             return armilo::cli::SoundErrorText(error);
         },
         "Aucune sortie audio n'a pu être ouverte (PulseAudio : aucun serveur de son n'écoute ; "
         "ALSA : le périphérique audio par défaut ne s'ouvre pas). Installez et démarrez un "
         "serveur de son : le paquet Debian pulseaudio (ou pipewire-pulse).",
         "No audio output could be opened (PulseAudio: no sound server is listening; ALSA: the "
         "default audio device does not open). Install and start a sound server: the Debian "
         "package pulseaudio (or pipewire-pulse)."},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(row.say(), row.french);
        armilo::cli::SetLanguage(armilo::Language::kEnglish);
        EXPECT_EQ(row.say(), row.english);
        armilo::cli::SetLanguage(armilo::Language::kFrench);
    }
}

// A chord of `size` notes whose third, fifth and seventh have these qualities.
armilo::Chord ShapedChord(int size, std::array<int, 3> qualities) {
    armilo::Chord chord;
    chord.size = size;
    chord.intervals = {{{3, qualities[0]}, {5, qualities[1]}, {7, qualities[2]}}};
    return chord;
}

// Chord names as the reader gets them: English under English, and under French the core's
// names byte for byte, which the scripts and the answer reader keep.
TEST(ChordNameWording, EnglishNamesAndTheCoresFrench) {
    const struct {
        int size;
        std::array<int, 3> qualities;
        const char* english;
    } cases[] = {
        {3, {0, 0, 0}, "major triad"},
        {3, {-1, 0, 0}, "minor triad"},
        {3, {-1, -1, 0}, "diminished triad"},
        {3, {0, 1, 0}, "augmented triad"},
        {4, {0, 0, -1}, "dominant seventh"},
        {4, {0, 0, 0}, "major seventh"},
        {4, {-1, 0, -1}, "minor seventh"},
        {4, {-1, -1, -1}, "half-diminished seventh"},
        {4, {-1, -1, -2}, "diminished seventh"},
        {4, {-1, 0, 0}, "minor major seventh"},
        {4, {0, 1, 0}, "augmented major seventh"},
        {3, {0, 2, 0}, "major third, doubly augmented fifth"},
        {3, {-4, -3, 0}, "triply diminished third, triply diminished fifth"},
        {4, {1, 0, -1}, "augmented third, perfect fifth, minor seventh"},
        {4,
         {-2, -6, -6},
         "diminished third, fifth diminished 6 times, quintuply diminished "
         "seventh"},
    };
    for (const auto& c : cases) {
        const armilo::Chord chord = ShapedChord(c.size, c.qualities);
        armilo::cli::SetLanguage(armilo::Language::kEnglish);
        const std::string english = armilo::cli::ChordNameText(chord);
        armilo::cli::SetLanguage(armilo::Language::kFrench);
        EXPECT_EQ(english, c.english);
        EXPECT_EQ(armilo::cli::ChordNameText(chord), armilo::ChordName(chord)) << c.english;
    }
    // Every quality the faces build from parts says the core's French.
    for (int third = -8; third <= 8; ++third) {
        for (int fifth = -8; fifth <= 8; ++fifth) {
            const armilo::Chord chord = ShapedChord(3, {third, fifth, 0});
            EXPECT_EQ(armilo::cli::ChordNameText(chord), armilo::ChordName(chord));
        }
    }
}
}  // namespace

// The notes and messages under English, each a whole line as the reader gets it, and the
// exercise series as text with no French word left but the data (note and family names).
TEST(EnglishTable, NotesAndMessagesReadInEnglish) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--table", "tonale"},
         0,
         "armilo-cli: note: --table tonale added nothing: no “4: Show the scales” has happened "
         "before (see --summary)\n"},
        {{"--find", "C -C"},
         0,
         "armilo-cli: note: --find “C -C”: no scale of the catalogue has these notes, on any "
         "tonic or mode\n"},
        {{"--musicxml", "x.musicxml"},
         2,
         "armilo-cli: --musicxml writes the last --table block: a --table is missing; see "
         "armilo-cli --help\n"},
        {{"--exercise", "entendre", "--signs", "9"},
         2,
         "armilo-cli: invalid number of signs “9” (expected: 1 to 5); see armilo-cli --help\n"},
        {{"--seed", "1"},
         2,
         "armilo-cli: --seed goes with --exercise: --exercise is missing; see armilo-cli --help\n"},
        {{"--find-name", "dorienx"},
         2,
         "armilo-cli: unknown mode name “dorienx” (the nearest: “dorien”, “dorian”, “locrien”); "
         "see armilo-cli --help\n"},
        {{"--summary", "--table", "tonale", "--fretboard", "guitare", "--chords"},
         2,
         "armilo-cli: --fretboard, like --chords and --names, replaces the lines of --table: "
         "choose one of the three; see armilo-cli --help\n"},
    };
    armilo::cli::SetLanguage(armilo::Language::kEnglish);
    for (const Case& c : cases) {
        const auto run = armilo::testing::RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.front();
        EXPECT_EQ(run.err, c.err);
    }
    // The aligned headers are read and speak English; TSV headers are data and stay.
    const auto aligned = armilo::testing::RunCli({"--summary", "--table", "tonice", "--chords"});
    const std::string header = aligned.out.substr(0, aligned.out.find('\n'));
    for (const char* caption : {"degree", "triad's notes", "triad's name", "seventh's name"})
        EXPECT_NE(header.find(caption), std::string::npos) << header;
    // The names are read too; in TSV they are data and stay French.
    EXPECT_NE(aligned.out.find("major triad"), std::string::npos) << aligned.out;
    for (const char* french : {"parfait", "septième", "tierce", "quinte", "mineur"})
        EXPECT_EQ(aligned.out.find(french), std::string::npos) << "French left: " << french;
    const auto chordsTsv =
        armilo::testing::RunCli({"--summary", "--table", "tonice", "--chords", "--tsv"});
    EXPECT_NE(chordsTsv.out.find("\tparfait majeur\t"), std::string::npos) << chordsTsv.out;
    const auto tsv =
        armilo::testing::RunCli({"--summary", "--table", "tonice", "--names", "--tsv", "--header"});
    EXPECT_EQ(tsv.out.rfind("mode\tnote\tnom\tautres noms\tname\tForte\tforme primaire\t", 0), 0u)
        << tsv.out;
    const auto series =
        armilo::testing::RunCli({"--exercise", "accord", "--count", "3", "--seed", "7"});
    armilo::cli::SetLanguage(armilo::Language::kFrench);
    EXPECT_EQ(series.status, 0);
    EXPECT_EQ(series.out.rfind("Name the chord: 3 questions, seed 7, all families, all tonics, "
                               "up to 5 signs a note\n\nQuestions:\n",
                               0),
              0u)
        << series.out;
    EXPECT_NE(series.out.find("\nAnswers:\n"), std::string::npos);
    for (const char* french :
         {"«", " : ", " du ", " de ", "Écrivez", "graine", "parfait", "septième", "mineur"})
        EXPECT_EQ(series.out.find(french), std::string::npos) << "French left: " << french;
}
