// The exercises' sentences for people: each question, its right answer and why an answer is
// wrong, from the core's values and kinds. Written through tr(), French being the source.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <span>

#include "exercises/answer_check.h"
#include "exercises/exercise.h"

namespace armilo::ui {

class ExerciseWording {
    Q_DECLARE_TR_FUNCTIONS(ExerciseWording)

  public:
    // « Écrire le mode », « Entendre le mode », …
    static QString title(ExerciseKind kind);
    // « ré mi♭ fa »
    static QString notes(std::span<const SpelledNote> notes);
    // « mode III de tonale 02 -2.. sur ré »
    static QString mode(const ScalePlacement& placement);
    static QString question(const Question& question);
    // The right answer in full: the notes, the chord's notes and name, the mode heard, the first
    // scale found and how many more there are.
    static QString answer(const Question& question);
    // Why the answer is wrong, one sentence: « mi♭ au lieu de ré♯ : même son, autre lettre ».
    static QString mistake(const Verdict& verdict);
    // « jusqu'à deux signes »
    static QString signs(int most);
};

}  // namespace armilo::ui
