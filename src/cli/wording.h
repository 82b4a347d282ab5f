// armilo-cli's own words in the reader's language. French is the source: the code writes its
// French text and passes it through Say(); the English table (wording_en.cpp) holds the same
// text in English under the French one, and each option's help under the option's name. TSV
// cells are data for scripts and never pass through here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "commands/empty_table_reason.h"
#include "common/core_error.h"
#include "common/language.h"
#include "files/whole_file.h"
#include "notation/chords.h"
#include "notation/note_input.h"
#include "sound/synth/player.h"

namespace armilo::cli {

struct OptionEntry;

// The language of this run; French until main() sets the system's.
void SetLanguage(Language language);
Language CurrentLanguage();

// `french` in the reader's language (French itself when English has no entry for it).
std::string Say(std::string_view french);

// `pattern` with %1, %2, ... replaced by `values` in order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A name the user typed, quoted as the reader's language quotes: « D » or “D”.
std::string QuotedFor(std::string_view text);

// An option's value name ("LETTRE") and help sentence in the reader's language.
std::string_view OptionValueName(const OptionEntry& option);
std::string_view OptionHelp(const OptionEntry& option);

// The core's errors and reasons, which it hands over as kinds: « 'l' n'est pas une valeur
// entière correcte », « aucun « 4: Afficher les gammes » n'a eu lieu avant », and so on.
std::string ErrorText(const CoreError& error);
std::string ReasonText(EmptyTableReason reason);
// « impossible d'écrire « modes.mid » : plus de place sur le périphérique », and so on; the
// system's error numbers in words.
std::string FileErrorText(const FileError& error);
std::string SystemErrorText(int error);
// Why one of the program's modules did not open: « module armilo-xlsx.so absent », …
std::string ModuleProblemText(const ModuleProblem& problem);
// The three ways to write a note, as the messages and the help give them; a refused list of
// notes: « note illisible « H » ; une note s'écrit … ».
std::string NoteNotationsHint();
std::string NoteListText(const NoteList& list);
// « Aucune SoundFont General MIDI n'est installée … », naming the package that brings it.
std::string SoundErrorText(const sound::SoundError& error);

// The chord's name as aligned output and the exercises' text give it: « parfait majeur »,
// « tierce majeure, quinte doublement augmentée »; "major triad", "major third, doubly
// augmented fifth". TSV cells keep the core's French.
std::string ChordNameText(const Chord& chord);

// The English table, for the check that it covers every text and every option.
struct EnglishText {
    std::string_view french;
    std::string_view english;
};
struct EnglishOption {
    std::string_view name;       // "--tonic"
    std::string_view valueName;  // "LETTER"
    std::string_view help;
};
std::string_view EnglishOf(std::string_view french);  // empty when the table lacks it
const EnglishOption* EnglishOptionOf(std::string_view name);

}  // namespace armilo::cli
