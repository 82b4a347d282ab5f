// The window's words for what the core hands over as data: its errors and its reasons. The one
// place these texts come from, in French; a translation of the window goes through here.
#pragma once

#include <QString>

#include "commands/empty_table_reason.h"
#include "common/core_error.h"
#include "files/whole_file.h"
#include "notation/chords.h"
#include "notation/note_input.h"
#include "sound/synth/player.h"

namespace armilo::ui {

// « 'l' n'est pas une valeur entière correcte », and so on for each kind.
QString ErrorText(const CoreError& error);
// « aucun « 4: Afficher les gammes » n'a eu lieu avant », and so on.
QString ReasonText(EmptyTableReason reason);
// « impossible d'écrire « modes.mid » : plus de place sur le périphérique », and so on; the
// system's error numbers in words.
QString FileErrorText(const FileError& error);
QString SystemErrorText(int error);
// Why one of the program's modules did not open: « module armilo-picture.so absent », …
QString ModuleProblemText(const ModuleProblem& problem);
// A refused list of notes: « note illisible « H » ; une note s'écrit … », with the three
// notations.
QString NoteListText(const NoteList& list);
// « Aucune SoundFont General MIDI n'est installée … », naming the package that brings it.
QString SoundErrorText(const sound::SoundError& error);
// The chord's name: « parfait majeur », « tierce majeure, quinte doublement augmentée »; the
// core's French is the source.
QString ChordNameText(const Chord& chord);

}  // namespace armilo::ui
