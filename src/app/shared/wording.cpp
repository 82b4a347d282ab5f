#include "shared/wording.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cerrno>
#include <string_view>

#include "shared/utf8_text.h"

namespace armilo::ui {
namespace {

QString PositionName(Position position) {
    switch (position) {
        case Position::PatternStart:
            return QCoreApplication::translate("Wording", "le début du motif");
        case Position::ReferenceStart:
            return QCoreApplication::translate("Wording", "le début de la gamme de référence");
        case Position::ModeCursor:
            return QCoreApplication::translate("Wording", "le mode");
        case Position::TonicCursor:
            return QCoreApplication::translate("Wording", "la tonique");
    }
    return {};
}

}  // namespace

QString ErrorText(const CoreError& error) {
    switch (error.kind) {
        case ErrorKind::NotAWholeNumber:
            return QCoreApplication::translate("Wording",
                                               "'%1' n'est pas une valeur entière correcte")
                .arg(QString::fromUtf8(error.text.data(),
                                       static_cast<qsizetype>(error.text.size())));
        case ErrorKind::PositionOutOfRange:
            return QCoreApplication::translate("Wording",
                                               "%1 doit être une position de 1 à 7, pas %2")
                .arg(PositionName(error.position))
                .arg(error.value);
    }
    return {};
}

QString ReasonText(EmptyTableReason reason) {
    switch (reason) {
        case EmptyTableReason::NoSummaryYet:
            return QCoreApplication::translate(
                "Wording", "aucun « 4: Afficher les gammes » n'a eu lieu avant");
        case EmptyTableReason::NoScaleOfFamily:
            return QCoreApplication::translate(
                "Wording",
                "aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les "
                "gammes »");
        case EmptyTableReason::ScaleAfterSummary:
            return QCoreApplication::translate(
                "Wording",
                "la gamme de cette famille a été choisie après le dernier « 4: Afficher les "
                "gammes »");
    }
    return {};
}

namespace {

QString FileReason(const FileError& error) {
    switch (error.kind) {
        case FileErrorKind::EmptyName:
            break;
        case FileErrorKind::IsAFolder:
            return QCoreApplication::translate("Wording", "c'est un dossier, pas un fichier");
        case FileErrorKind::OtherHardLinks:
            return error.links == 1
                       ? QCoreApplication::translate(
                             "Wording",
                             "le fichier a un autre lien physique ; le remplacer l'en séparerait, "
                             "il reste tel quel")
                       : QCoreApplication::translate(
                             "Wording",
                             "le fichier a %1 autres liens physiques ; le remplacer l'en "
                             "séparerait, il reste tel quel")
                             .arg(error.links);
        case FileErrorKind::MissingFolder:
            return QCoreApplication::translate("Wording", "le dossier « %1 » n'existe pas")
                .arg(Text(error.folder));
        case FileErrorKind::NotAFolder:
            return QCoreApplication::translate("Wording", "« %1 » n'est pas un dossier")
                .arg(Text(error.folder));
        case FileErrorKind::FolderNotWritable:
            return QCoreApplication::translate("Wording",
                                               "le dossier « %1 » n'est pas accessible en écriture")
                .arg(Text(error.folder));
        case FileErrorKind::NoFifoReader:
            return QCoreApplication::translate(
                "Wording", "aucun programme ne lit ce tube nommé (FIFO) ; rien n'y est écrit");
        case FileErrorKind::System:
            return SystemErrorText(error.error);
        case FileErrorKind::WorkbookNotCreated:
            return QCoreApplication::translate("Wording", "le classeur n'a pas pu être créé");
        case FileErrorKind::WorkbookNotWritten:
            if (error.error == 0)
                return QCoreApplication::translate("Wording", "le classeur n'a pas pu être écrit");
            return QCoreApplication::translate(
                       "Wording", "le classeur n'a pas pu être écrit (erreur libxlsxwriter n° %1)")
                .arg(error.error);
        case FileErrorKind::WorkbookModuleAbsent:
            return QCoreApplication::translate(
                       "Wording",
                       "le module des classeurs n'a pas pu être chargé (%1), réinstallez le paquet "
                       "armilo")
                .arg(ModuleProblemText(error.module));
        case FileErrorKind::SynthWriteFailed:
            return error.detail.empty() ? QCoreApplication::translate(
                                              "Wording", "FluidSynth n'a pas pu écrire le fichier")
                                        : Text(error.detail);
    }
    return {};
}

}  // namespace

QString ModuleProblemText(const ModuleProblem& problem) {
    switch (problem.kind) {
        case ModuleProblem::Kind::None:
            break;
        case ModuleProblem::Kind::Absent:
            return QCoreApplication::translate("Wording", "module %1 absent")
                .arg(Text(problem.file));
        case ModuleProblem::Kind::LoadFailed:
            return Text(problem.loader);
        case ModuleProblem::Kind::OtherVersion:
            return QCoreApplication::translate("Wording", "%1 : module d'une autre version")
                .arg(Text(problem.file));
    }
    return {};
}

QString SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return QCoreApplication::translate("Wording", "plus de place sur le périphérique");
        case EDQUOT:
            return QCoreApplication::translate("Wording", "quota de disque dépassé");
        case EFBIG:
            return QCoreApplication::translate("Wording", "fichier trop gros");
        case EACCES:
            return QCoreApplication::translate("Wording", "permission refusée");
        case EPERM:
            return QCoreApplication::translate("Wording", "opération non permise");
        case EROFS:
            return QCoreApplication::translate("Wording", "système de fichiers en lecture seule");
        case EIO:
            return QCoreApplication::translate("Wording", "erreur d'entrée-sortie");
        case ENOENT:
            return QCoreApplication::translate("Wording", "fichier ou dossier introuvable");
        case ENOTDIR:
            return QCoreApplication::translate("Wording",
                                               "un élément du chemin n'est pas un dossier");
        case EISDIR:
            return QCoreApplication::translate("Wording", "c'est un dossier, pas un fichier");
        case ENAMETOOLONG:
            return QCoreApplication::translate("Wording", "nom de fichier trop long");
        case ELOOP:
            return QCoreApplication::translate("Wording", "trop de liens symboliques");
        case EEXIST:
            return QCoreApplication::translate("Wording", "le fichier existe déjà");
        case EBUSY:
            return QCoreApplication::translate("Wording", "périphérique ou ressource occupé");
        case ETXTBSY:
            return QCoreApplication::translate("Wording", "fichier programme occupé");
        case EPIPE:
            return QCoreApplication::translate("Wording", "tube rompu : le lecteur est parti");
        case ENXIO:
            return QCoreApplication::translate("Wording",
                                               "aucun périphérique ni lecteur à cette adresse");
        case ENODEV:
            return QCoreApplication::translate("Wording", "périphérique introuvable");
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("Wording", "trop de fichiers ouverts");
        case ENOMEM:
            return QCoreApplication::translate("Wording", "mémoire insuffisante");
        case EINVAL:
            return QCoreApplication::translate("Wording", "argument invalide");
        case EXDEV:
            return QCoreApplication::translate("Wording",
                                               "lien entre deux systèmes de fichiers impossible");
        case EAGAIN:
            return QCoreApplication::translate("Wording", "ressource momentanément indisponible");
        case EINTR:
            return QCoreApplication::translate("Wording", "appel système interrompu");
        case ECONNREFUSED:
            return QCoreApplication::translate("Wording", "connexion refusée");
        case ETIMEDOUT:
            return QCoreApplication::translate("Wording", "délai d'attente dépassé");
        default:
            return QCoreApplication::translate("Wording", "erreur système n° %1").arg(error);
    }
}

QString FileErrorText(const FileError& error) {
    if (error.kind == FileErrorKind::EmptyName)
        return QCoreApplication::translate("Wording",
                                           "impossible d'écrire : le nom de fichier est vide");
    return QCoreApplication::translate("Wording", "impossible d'écrire « %1 » : %2")
        .arg(Text(error.path), FileReason(error));
}

namespace {

QString OutputProblemText(sound::OutputProblem problem) {
    switch (problem) {
        case sound::OutputProblem::PulseNoServer:
            return QCoreApplication::translate("Wording",
                                               "PulseAudio : aucun serveur de son n'écoute");
        case sound::OutputProblem::PulseDenied:
            return QCoreApplication::translate("Wording",
                                               "PulseAudio : le serveur de son refuse l'accès");
        case sound::OutputProblem::PulseNoConnection:
            return QCoreApplication::translate("Wording",
                                               "PulseAudio : pas de connexion au serveur de son");
        case sound::OutputProblem::AlsaUnopened:
            break;
    }
    return QCoreApplication::translate("Wording",
                                       "ALSA : le périphérique audio par défaut ne s'ouvre pas");
}

}  // namespace

QString SoundErrorText(const sound::SoundError& error) {
    // What the synthesiser or the sound server said, in brackets, when it said something.
    QString said = Text(error.detail);
    for (const sound::OutputProblem problem : error.outputs) {
        if (!said.isEmpty()) said += QCoreApplication::translate("Wording", " ; ");
        said += OutputProblemText(problem);
    }
    const QString because = said.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(said);
    const QString soundFontPackage = QString::fromLatin1(sound::kSoundFontPackage);
    switch (error.kind) {
        case sound::SoundError::Kind::NoSoundFontInstalled:
            return QCoreApplication::translate(
                       "Wording",
                       "Aucune SoundFont General MIDI n'est installée (cherchée en %1). Installez "
                       "le paquet Debian %2, ou nommez une SoundFont dans ARMILO_SOUNDFONT.")
                .arg(Text(error.soundfont), soundFontPackage);
        case sound::SoundError::Kind::ChosenSoundFontUnreadable:
            return QCoreApplication::translate(
                       "Wording",
                       "La SoundFont « %1 » que nomme ARMILO_SOUNDFONT est introuvable ou "
                       "illisible. Corrigez ARMILO_SOUNDFONT, ou retirez-la pour prendre celle du "
                       "paquet Debian %2.")
                .arg(Text(error.soundfont), soundFontPackage);
        case sound::SoundError::Kind::SoundFontNotLoaded:
            return QCoreApplication::translate(
                       "Wording",
                       "FluidSynth n'a pas pu charger la SoundFont « %1 »%2. Réinstallez le paquet "
                       "Debian %3, ou donnez une autre SoundFont dans ARMILO_SOUNDFONT.")
                .arg(Text(error.soundfont), because, soundFontPackage);
        case sound::SoundError::Kind::NoSynthesiser:
            return QCoreApplication::translate(
                       "Wording",
                       "Le synthétiseur FluidSynth n'a pas pu être chargé (%1). Installez le "
                       "paquet Debian %2.")
                .arg(ModuleProblemText(error.module), QString::fromLatin1(sound::kSynthPackage));
        case sound::SoundError::Kind::NoAudioOutput:
            return QCoreApplication::translate(
                       "Wording",
                       "Aucune sortie audio n'a pu être ouverte%1. Installez et démarrez un "
                       "serveur de son : le paquet Debian pulseaudio (ou pipewire-pulse).")
                .arg(because);
        case sound::SoundError::Kind::WriteFailed:
            break;
        case sound::SoundError::Kind::FileNotWritten:
            if (error.file) return FileErrorText(*error.file);
            break;
    }
    return QCoreApplication::translate("Wording", "FluidSynth n'a pas pu écrire%1").arg(because);
}

QString NoteListText(const NoteList& list) {
    const QString hint = QCoreApplication::translate(
        "Wording",
        "une note s'écrit avec les signes du tableau (« -E », « xF », « E »), en lettre majuscule "
        "suivie de # ou b (« Eb », « F## ») ou en nom français (« mib », « fa## », « ré »), "
        "jusqu'à cinq signes");
    switch (list.problem) {
        case NoteListProblem::None:
            break;
        case NoteListProblem::UnreadableNote:
            return QCoreApplication::translate("Wording", "note illisible « %1 » ; %2")
                .arg(Text(list.word), hint);
        case NoteListProblem::NoNote:
            return QCoreApplication::translate("Wording", "aucune note ; %1").arg(hint);
        case NoteListProblem::TooManyNotes:
            return QCoreApplication::translate("Wording", "plus de sept notes (%1) ; %2")
                .arg(QString::number(list.count), hint);
    }
    return {};
}

namespace {

// The named shapes, marked for the catalogue; the same French as the core's.
constexpr std::array<const char*, 11> kShapeNames = {
    QT_TRANSLATE_NOOP("Wording", "parfait majeur"),
    QT_TRANSLATE_NOOP("Wording", "parfait mineur"),
    QT_TRANSLATE_NOOP("Wording", "quinte diminuée"),
    QT_TRANSLATE_NOOP("Wording", "quinte augmentée"),
    QT_TRANSLATE_NOOP("Wording", "septième de dominante"),
    QT_TRANSLATE_NOOP("Wording", "septième majeure"),
    QT_TRANSLATE_NOOP("Wording", "mineur septième"),
    QT_TRANSLATE_NOOP("Wording", "demi-diminué"),
    QT_TRANSLATE_NOOP("Wording", "septième diminuée"),
    QT_TRANSLATE_NOOP("Wording", "mineur septième majeure"),
    QT_TRANSLATE_NOOP("Wording", "augmenté septième majeure")};
static_assert(
    [] {
        if (kShapeNames.size() != kChordShapeNames.size()) return false;
        for (std::size_t i = 0; i < kShapeNames.size(); ++i) {
            if (std::string_view(kShapeNames[i]) != kChordShapeNames[i]) return false;
        }
        return true;
    }(),
    "the window's chord names must be the core's");

QString IntervalNameText(ChordInterval interval) {
    const QString noun = interval.number == 3   ? QCoreApplication::translate("Wording", "tierce")
                         : interval.number == 5 ? QCoreApplication::translate("Wording", "quinte")
                         : interval.number == 7 ? QCoreApplication::translate("Wording", "septième")
                                                : QString::number(interval.number);
    const IntervalWords words = WordsOf(interval);
    const bool diminished = words.word == QualityWord::Diminished;
    switch (words.word) {
        case QualityWord::Major:
            return QCoreApplication::translate("Wording", "%1 majeure").arg(noun);
        case QualityWord::Minor:
            return QCoreApplication::translate("Wording", "%1 mineure").arg(noun);
        case QualityWord::Perfect:
            return QCoreApplication::translate("Wording", "%1 juste").arg(noun);
        case QualityWord::Diminished:
        case QualityWord::Augmented:
            break;
    }
    switch (words.times) {
        case 1:
            return (diminished ? QCoreApplication::translate("Wording", "%1 diminuée")
                               : QCoreApplication::translate("Wording", "%1 augmentée"))
                .arg(noun);
        case 2:
            return (diminished ? QCoreApplication::translate("Wording", "%1 doublement diminuée")
                               : QCoreApplication::translate("Wording", "%1 doublement augmentée"))
                .arg(noun);
        case 3:
            return (diminished ? QCoreApplication::translate("Wording", "%1 triplement diminuée")
                               : QCoreApplication::translate("Wording", "%1 triplement augmentée"))
                .arg(noun);
        case 4:
            return (diminished
                        ? QCoreApplication::translate("Wording", "%1 quadruplement diminuée")
                        : QCoreApplication::translate("Wording", "%1 quadruplement augmentée"))
                .arg(noun);
        case 5:
            return (diminished
                        ? QCoreApplication::translate("Wording", "%1 quintuplement diminuée")
                        : QCoreApplication::translate("Wording", "%1 quintuplement augmentée"))
                .arg(noun);
        default:
            return (diminished ? QCoreApplication::translate("Wording", "%1 diminuée %2 fois")
                               : QCoreApplication::translate("Wording", "%1 augmentée %2 fois"))
                .arg(noun)
                .arg(words.times);
    }
}

}  // namespace

QString ChordNameText(const Chord& chord) {
    if (const ChordShape shape = ShapeOf(chord); shape != ChordShape::Other)
        return QCoreApplication::translate("Wording", kShapeNames[static_cast<std::size_t>(shape)]);
    QStringList names;
    for (const ChordInterval& interval : IntervalsOf(chord)) names << IntervalNameText(interval);
    return names.join(QStringLiteral(", "));
}

}  // namespace armilo::ui
