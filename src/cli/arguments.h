// Turns the command line into actions, checking every argument before anything runs. The
// option table below is the one list of options: the parser, the help and any generated shell
// completion read it. A new option is a row in it, plus its work in run().
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"
#include "files/score_block.h"
#include "files/whole_file.h"
#include "notation/fretboard.h"
#include "notation/notation.h"

namespace armilo::cli {

enum class ActionKind {
    Tonic,
    Mode,
    Scale,
    Cancel,
    Summary,
    Show,
    Table,
    List,
    Find,
    FindSound,
    FindName
};

struct Action {
    ActionKind kind;
    int family = -1;                   // Scale, Cancel, Table
    int item = -1;                     // Tonic, Mode, Scale: the item index in its radio group
    std::vector<SpelledNote> notes{};  // Find, FindSound: the notes searched for
    std::string text{};                // Find, FindSound: the notes as given; FindName: the name
    bool operator==(const Action&) const = default;
};

struct Request {
    bool help = false;
    bool version = false;
    bool tsv = false;
    bool header = false;   // with tsv: the column captions before the first table row
    bool chords = false;   // each --table prints its first mode's chords instead of its rows
    bool names = false;    // each --table prints its modes' names instead of its rows
    std::string midiPath;  // --midi, --wav: files for the last --table block
    std::string wavPath;
    std::string musicXmlPath;  // --musicxml: the score of the last --table block
    std::string lilyPondPath;  // --lilypond: the same score as LilyPond source
    ScoreSpelling spelling = ScoreSpelling::Exact;  // --spelling: what --musicxml writes
    bool spellingGiven = false;
    bool play = false;  // --play
    // --exercise: a practice series instead of actions, drawn from `series` (its seed given or
    // drawn at random).
    std::optional<ExerciseKind> exercise;
    SeriesOptions series{};
    bool seedGiven = false;
    std::vector<std::string> seriesOptionsGiven;  // --count, --seed, ...: need --exercise
    std::string tuningText;  // --fretboard: each --table prints its first mode's fretboard
    std::string fretsText;   // --frets
    Tuning tuning;           // read from tuningText once the arguments are checked
    int frets = kDefaultFrets;
    std::vector<Action> actions;  // in the order given; a final Show is added when implied
};

// What an option's value names: how it is checked, and the words a completion may offer.
enum class ValueKind {
    None,
    Tonic,
    Mode,
    Scale,
    Family,
    File,
    Notes,
    Name,
    Spelling,  // --spelling: exacte, lisible
    // A practice series: its kind, its length, its seed and its range.
    Exercise,
    Count,
    Seed,
    Signs,
    Families,
    Tonics,
    Among,
    Prelude,
    // A fretboard: its tuning and its fret count.
    Tuning,
    Frets
};

// The part of --help an option is listed in.
enum class HelpSection { Actions, Exercise, Format, Sound, Score, Other };

struct OptionEntry {
    std::string_view name;       // "--tonic"
    std::string_view alias;      // "-h", or empty
    ValueKind value;             // None: the option takes no value
    std::string_view valueName;  // "LETTRE", as the help writes the value
    HelpSection section;
    // One sentence for --help. {letters}, {modes}, {modenumbers}, {families}, {familynumbers},
    // {scales} and {boxes} are filled in from the core's tables.
    std::string_view help;
    // What the option does: an action in the sequence, or else a switch of the request.
    std::optional<ActionKind> action;
    bool Request::*flag = nullptr;
    std::string Request::*path = nullptr;  // for a File value
    std::string Request::*text = nullptr;  // a value kept as given, checked once all are read
};

// Every option, in the order --help lists them.
std::span<const OptionEntry> Options();

// The values a completion may offer for a kind: letters, mode captions, family names, scale
// numbers, tuning names, the usual fret counts; numbers of modes and families are not repeated.
// A File takes any path: none.
std::vector<std::string> ValueWords(ValueKind kind);

// A help text with its {…} fields filled in.
std::string HelpText(std::string_view text);

// A user's text fit to quote in a message: a byte that is not UTF-8, or a control character,
// is written as \xNN.
std::string Printable(std::string_view text);

struct ParseResult {
    Request request;
    std::vector<std::string> errors;  // one message per bad argument, without program prefix
    // Files named that the user may not write (exit 3 before any action, as cp refuses).
    std::vector<std::string> refusedTargets;
};

ParseResult ParseArguments(std::span<const std::string> args);

// A refused output file's message goes with the bad arguments (status 2) when its name is no
// file to write, with the refused targets (status 3) when the user may not write it.
void AddRefusal(const TargetRefusal& refusal, std::vector<std::string>& errors,
                std::vector<std::string>& refused);

}  // namespace armilo::cli
