#include "exercises/exercise_wording.h"

#include "notation/chords.h"
#include "notation/note_names.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/wording.h"

namespace armilo::ui {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

QString Name(SpelledNote note) { return Utf8(FrenchName(note)); }

QString Family(const ScalePlacement& p) {
    return Utf8(Families()[static_cast<std::size_t>(p.scale->family)].name);
}

QString Tonic(const ScalePlacement& p) { return Name({p.tonic - 1, 0}); }

QString ModeCaption(int mode) {
    return mode >= 1 && mode <= 7 ? Utf8(ModeCaptions[static_cast<std::size_t>(mode - 1)])
                                  : QString();
}

}  // namespace

QString ExerciseWording::title(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::Hear:
            return tr("Entendre le mode");
        case ExerciseKind::Write:
            return tr("Écrire le mode");
        case ExerciseKind::Chord:
            return tr("Nommer l'accord");
        case ExerciseKind::Find:
            return tr("Trouver la gamme");
    }
    return {};
}

QString ExerciseWording::notes(std::span<const SpelledNote> notes) {
    QStringList names;
    for (const SpelledNote& note : notes) names << Name(note);
    return names.join(QLatin1Char(' '));
}

QString ExerciseWording::mode(const ScalePlacement& p) {
    return tr("mode %1 de %2 %3 sur %4")
        .arg(ModeCaption(p.mode), Family(p), Utf8(p.scale->label), Tonic(p));
}

QString ExerciseWording::question(const Question& q) {
    if (q.placement == nullptr) return {};
    const ScalePlacement& p = *q.placement;
    switch (q.kind) {
        case ExerciseKind::Hear:
            return q.choices == HearChoices::Family
                       ? tr("Écoutez : quel mode de la famille %1, sur %2 ?")
                             .arg(Family(p), Tonic(p))
                       : tr("Écoutez : quel mode de %1 %2, sur %3 ?")
                             .arg(Family(p), Utf8(p.scale->label), Tonic(p));
        case ExerciseKind::Write:
            return tr("Écrivez le %1.").arg(mode(p));
        case ExerciseKind::Chord:
            return (q.chordSize == 4 ? tr("Écrivez l'accord de septième du degré %1 du %2.")
                                     : tr("Écrivez la triade du degré %1 du %2."))
                .arg(Utf8(DegreeNumeral(q.degree)), mode(p));
        case ExerciseKind::Find:
            return tr("Trouvez une gamme, un mode et une tonique qui écrivent %1.")
                .arg(notes(q.shown));
    }
    return {};
}

QString ExerciseWording::answer(const Question& q) {
    if (q.placement == nullptr) return {};
    const ScalePlacement& p = *q.placement;
    switch (q.kind) {
        case ExerciseKind::Hear:
            return tr("%1 : %2").arg(mode(p), notes(p.notes));
        case ExerciseKind::Write:
            return notes(p.notes);
        case ExerciseKind::Chord: {
            const Chord chord = QuestionChord(q);
            return tr("%1, %2 (%3)")
                .arg(Utf8(ChordFrenchNotes(chord)), Utf8(ChordFrenchSymbol(chord)),
                     ChordNameText(chord));
        }
        case ExerciseKind::Find: {
            const auto answers = FindAnswers(q);
            if (answers.empty()) return {};
            const QString first = mode(*answers.front());
            if (answers.size() == 1) return first;
            if (answers.size() == 2) return tr("%1, ou une autre réponse").arg(first);
            return tr("%1, ou %2 autres réponses").arg(first).arg(answers.size() - 1);
        }
    }
    return {};
}

QString ExerciseWording::mistake(const Verdict& verdict) {
    const auto first = [&verdict]() -> QString {
        if (verdict.notes.empty()) return {};
        const NoteMistake& m = verdict.notes.front();
        const QString pair = tr("%1 au lieu de %2").arg(Name(m.given), Name(m.expected));
        switch (m.kind) {
            case Mistake::SameSoundOtherLetter:
                return tr("%1 : même son, autre lettre").arg(pair);
            case Mistake::OtherSigns:
                return tr("%1 : la bonne lettre, d'autres signes").arg(pair);
            default:
                return tr("%1 : ni la lettre ni le son").arg(pair);
        }
    };
    switch (verdict.reason) {
        case Mistake::None:
            return {};
        case Mistake::NoteCount:
            return (verdict.givenCount == 1 ? tr("une note au lieu de %2")
                                            : tr("%1 notes au lieu de %2").arg(verdict.givenCount))
                .arg(verdict.expectedCount);
        case Mistake::SameSoundOtherLetter:
        case Mistake::OtherSigns:
        case Mistake::OtherNote:
            return first();
        case Mistake::OtherOrder:
            return tr("les bonnes notes, dans un autre ordre");
        case Mistake::OtherRoot:
            return tr("autre fondamentale : %1").arg(first());
        case Mistake::OtherShape:
            return tr("la bonne fondamentale, d'autres intervalles");
        case Mistake::OtherSize:
            return tr("une triade pour un accord de septième, ou l'inverse");
        case Mistake::OtherMode:
            return tr("ce mode sonne autrement");
        case Mistake::SameSoundsOtherSpelling:
            return tr("mêmes sons, autre orthographe : %1").arg(first());
        case Mistake::OtherNotes:
            return verdict.notes.empty() ? tr("cette gamme n'a pas ces notes")
                                         : tr("cette gamme n'a pas ces notes : %1").arg(first());
        case Mistake::Unreadable:
            return tr("ni des notes ni un nom d'accord");
    }
    return {};
}

QString ExerciseWording::signs(int most) {
    switch (most) {
        case 1:
            return tr("jusqu'à un signe");
        case 2:
            return tr("jusqu'à deux signes");
        case 3:
            return tr("jusqu'à trois signes");
        case 4:
            return tr("jusqu'à quatre signes");
        default:
            return tr("jusqu'à cinq signes");
    }
}

}  // namespace armilo::ui
