#include "wording.h"

#include <cerrno>

#include "arguments.h"

namespace armilo::cli {
namespace {

Language language = Language::kFrench;

}  // namespace

void SetLanguage(Language chosen) { language = chosen; }
Language CurrentLanguage() { return language; }

std::string Say(std::string_view french) {
    if (language == Language::kEnglish) {
        if (const std::string_view english = EnglishOf(french); !english.empty())
            return std::string(english);
    }
    return std::string(french);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t index = at + 1 < pattern.size() && pattern[at] == '%'
                                      ? static_cast<std::size_t>(pattern[at + 1] - '1')
                                      : values.size();
        if (index < values.size()) {
            filled += *(values.begin() + index);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

std::string QuotedFor(std::string_view text) {
    return language == Language::kEnglish ? "“" + std::string(text) + "”"
                                          : "« " + std::string(text) + " »";
}

std::string_view OptionValueName(const OptionEntry& option) {
    if (language == Language::kEnglish) {
        if (const EnglishOption* english = EnglishOptionOf(option.name)) return english->valueName;
    }
    return option.valueName;
}

std::string_view OptionHelp(const OptionEntry& option) {
    if (language == Language::kEnglish) {
        if (const EnglishOption* english = EnglishOptionOf(option.name)) return english->help;
    }
    return option.help;
}

namespace {

std::string PositionName(Position position) {
    switch (position) {
        case Position::PatternStart:
            return Say("le début du motif");
        case Position::ReferenceStart:
            return Say("le début de la gamme de référence");
        case Position::ModeCursor:
            return Say("le mode");
        case Position::TonicCursor:
            return Say("la tonique");
    }
    return {};
}

}  // namespace

std::string ErrorText(const CoreError& error) {
    switch (error.kind) {
        case ErrorKind::NotAWholeNumber:
            return Fill(Say("'%1' n'est pas une valeur entière correcte"), {error.text});
        case ErrorKind::PositionOutOfRange:
            return Fill(Say("%1 doit être une position de 1 à 7, pas %2"),
                        {PositionName(error.position), std::to_string(error.value)});
    }
    return {};
}

std::string ReasonText(EmptyTableReason reason) {
    switch (reason) {
        case EmptyTableReason::NoSummaryYet:
            return Say("aucun « 4: Afficher les gammes » n'a eu lieu avant");
        case EmptyTableReason::NoScaleOfFamily:
            return Say(
                "aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les "
                "gammes »");
        case EmptyTableReason::ScaleAfterSummary:
            return Say(
                "la gamme de cette famille a été choisie après le dernier « 4: Afficher les "
                "gammes »");
    }
    return {};
}

std::string ModuleProblemText(const ModuleProblem& problem) {
    switch (problem.kind) {
        case ModuleProblem::Kind::None:
            break;
        case ModuleProblem::Kind::Absent:
            return Fill(Say("module %1 absent"), {problem.file});
        case ModuleProblem::Kind::LoadFailed:
            return problem.loader;
        case ModuleProblem::Kind::OtherVersion:
            return Fill(Say("%1 : module d'une autre version"), {problem.file});
    }
    return {};
}

std::string SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return Say("plus de place sur le périphérique");
        case EDQUOT:
            return Say("quota de disque dépassé");
        case EFBIG:
            return Say("fichier trop gros");
        case EACCES:
            return Say("permission refusée");
        case EPERM:
            return Say("opération non permise");
        case EROFS:
            return Say("système de fichiers en lecture seule");
        case EIO:
            return Say("erreur d'entrée-sortie");
        case ENOENT:
            return Say("fichier ou dossier introuvable");
        case ENOTDIR:
            return Say("un élément du chemin n'est pas un dossier");
        case EISDIR:
            return Say("c'est un dossier, pas un fichier");
        case ENAMETOOLONG:
            return Say("nom de fichier trop long");
        case ELOOP:
            return Say("trop de liens symboliques");
        case EEXIST:
            return Say("le fichier existe déjà");
        case EBUSY:
            return Say("périphérique ou ressource occupé");
        case ETXTBSY:
            return Say("fichier programme occupé");
        case EPIPE:
            return Say("tube rompu : le lecteur est parti");
        case ENXIO:
            return Say("aucun périphérique ni lecteur à cette adresse");
        case ENODEV:
            return Say("périphérique introuvable");
        case EMFILE:
        case ENFILE:
            return Say("trop de fichiers ouverts");
        case ENOMEM:
            return Say("mémoire insuffisante");
        case EINVAL:
            return Say("argument invalide");
        case EXDEV:
            return Say("lien entre deux systèmes de fichiers impossible");
        case EAGAIN:
            return Say("ressource momentanément indisponible");
        case EINTR:
            return Say("appel système interrompu");
        case ECONNREFUSED:
            return Say("connexion refusée");
        case ETIMEDOUT:
            return Say("délai d'attente dépassé");
        default:
            return Fill(Say("erreur système n° %1"), {std::to_string(error)});
    }
}

namespace {

std::string FileReason(const FileError& error) {
    switch (error.kind) {
        case FileErrorKind::EmptyName:
            break;
        case FileErrorKind::IsAFolder:
            return Say("c'est un dossier, pas un fichier");
        case FileErrorKind::OtherHardLinks:
            return error.links == 1
                       ? Say("le fichier a un autre lien physique ; le remplacer l'en séparerait, "
                             "il reste tel quel")
                       : Fill(Say("le fichier a %1 autres liens physiques ; le remplacer l'en "
                                  "séparerait, il reste tel quel"),
                              {std::to_string(error.links)});
        case FileErrorKind::MissingFolder:
            return Fill(Say("le dossier « %1 » n'existe pas"), {error.folder});
        case FileErrorKind::NotAFolder:
            return Fill(Say("« %1 » n'est pas un dossier"), {error.folder});
        case FileErrorKind::FolderNotWritable:
            return Fill(Say("le dossier « %1 » n'est pas accessible en écriture"), {error.folder});
        case FileErrorKind::NoFifoReader:
            return Say("aucun programme ne lit ce tube nommé (FIFO) ; rien n'y est écrit");
        case FileErrorKind::System:
            return SystemErrorText(error.error);
        case FileErrorKind::WorkbookNotCreated:
            return Say("le classeur n'a pas pu être créé");
        case FileErrorKind::WorkbookNotWritten:
            if (error.error == 0) return Say("le classeur n'a pas pu être écrit");
            return Fill(Say("le classeur n'a pas pu être écrit (erreur libxlsxwriter n° %1)"),
                        {std::to_string(error.error)});
        case FileErrorKind::WorkbookModuleAbsent:
            return Fill(Say("le module des classeurs n'a pas pu être chargé (%1), réinstallez le "
                            "paquet armilo"),
                        {ModuleProblemText(error.module)});
        case FileErrorKind::SynthWriteFailed:
            return error.detail.empty() ? Say("FluidSynth n'a pas pu écrire le fichier")
                                        : error.detail;
    }
    return {};
}

}  // namespace

std::string FileErrorText(const FileError& error) {
    if (error.kind == FileErrorKind::EmptyName)
        return Say("impossible d'écrire : le nom de fichier est vide");
    return Fill(Say("impossible d'écrire « %1 » : %2"), {error.path, FileReason(error)});
}

namespace {

std::string OutputProblemText(sound::OutputProblem problem) {
    switch (problem) {
        case sound::OutputProblem::PulseNoServer:
            return Say("PulseAudio : aucun serveur de son n'écoute");
        case sound::OutputProblem::PulseDenied:
            return Say("PulseAudio : le serveur de son refuse l'accès");
        case sound::OutputProblem::PulseNoConnection:
            return Say("PulseAudio : pas de connexion au serveur de son");
        case sound::OutputProblem::AlsaUnopened:
            break;
    }
    return Say("ALSA : le périphérique audio par défaut ne s'ouvre pas");
}

}  // namespace

std::string SoundErrorText(const sound::SoundError& error) {
    // What the synthesiser or the sound server said, in brackets, when it said something.
    std::string said = error.detail;
    for (const sound::OutputProblem problem : error.outputs)
        said += (said.empty() ? "" : Say(" ; ")) + OutputProblemText(problem);
    const std::string because = said.empty() ? "" : " (" + said + ")";
    switch (error.kind) {
        case sound::SoundError::Kind::NoSoundFontInstalled:
            return Fill(Say("Aucune SoundFont General MIDI n'est installée (cherchée en %1). "
                            "Installez le paquet Debian %2, ou nommez une SoundFont dans "
                            "ARMILO_SOUNDFONT."),
                        {error.soundfont, sound::kSoundFontPackage});
        case sound::SoundError::Kind::ChosenSoundFontUnreadable:
            return Fill(Say("La SoundFont « %1 » que nomme ARMILO_SOUNDFONT est introuvable ou "
                            "illisible. Corrigez ARMILO_SOUNDFONT, ou retirez-la pour prendre "
                            "celle du paquet Debian %2."),
                        {error.soundfont, sound::kSoundFontPackage});
        case sound::SoundError::Kind::SoundFontNotLoaded:
            return Fill(Say("FluidSynth n'a pas pu charger la SoundFont « %1 »%2. Réinstallez le "
                            "paquet Debian %3, ou donnez une autre SoundFont dans "
                            "ARMILO_SOUNDFONT."),
                        {error.soundfont, because, sound::kSoundFontPackage});
        case sound::SoundError::Kind::NoSynthesiser:
            return Fill(Say("Le synthétiseur FluidSynth n'a pas pu être chargé (%1). Installez le "
                            "paquet Debian %2."),
                        {ModuleProblemText(error.module), sound::kSynthPackage});
        case sound::SoundError::Kind::NoAudioOutput:
            return Fill(Say("Aucune sortie audio n'a pu être ouverte%1. Installez et démarrez un "
                            "serveur de son : le paquet Debian pulseaudio (ou pipewire-pulse)."),
                        {because});
        case sound::SoundError::Kind::WriteFailed:
            return Fill(Say("FluidSynth n'a pas pu écrire%1"), {because});
        case sound::SoundError::Kind::FileNotWritten:
            if (error.file) return FileErrorText(*error.file);
            break;
    }
    return Fill(Say("FluidSynth n'a pas pu écrire%1"), {because});
}

std::string NoteNotationsHint() {
    return Say(
        "une note s'écrit avec les signes du tableau (« -E », « xF », « E »), en lettre "
        "majuscule suivie de # ou b (« Eb », « F## ») ou en nom français (« mib », "
        "« fa## », « ré »), jusqu'à cinq signes");
}

std::string NoteListText(const NoteList& list) {
    switch (list.problem) {
        case NoteListProblem::None:
            break;
        case NoteListProblem::UnreadableNote:
            return Fill(Say("note illisible « %1 » ; %2"),
                        {Printable(list.word), NoteNotationsHint()});
        case NoteListProblem::NoNote:
            return Fill(Say("aucune note ; %1"), {NoteNotationsHint()});
        case NoteListProblem::TooManyNotes:
            return Fill(Say("plus de sept notes (%1) ; %2"),
                        {std::to_string(list.count), NoteNotationsHint()});
    }
    return {};
}

namespace {

std::string IntervalNameText(ChordInterval interval) {
    const std::string noun = interval.number == 3   ? Say("tierce")
                             : interval.number == 5 ? Say("quinte")
                             : interval.number == 7 ? Say("septième")
                                                    : std::to_string(interval.number);
    const IntervalWords words = WordsOf(interval);
    const bool diminished = words.word == QualityWord::Diminished;
    switch (words.word) {
        case QualityWord::Major:
            return Fill(Say("%1 majeure"), {noun});
        case QualityWord::Minor:
            return Fill(Say("%1 mineure"), {noun});
        case QualityWord::Perfect:
            return Fill(Say("%1 juste"), {noun});
        case QualityWord::Diminished:
        case QualityWord::Augmented:
            break;
    }
    switch (words.times) {
        case 1:
            return Fill(diminished ? Say("%1 diminuée") : Say("%1 augmentée"), {noun});
        case 2:
            return Fill(diminished ? Say("%1 doublement diminuée") : Say("%1 doublement augmentée"),
                        {noun});
        case 3:
            return Fill(diminished ? Say("%1 triplement diminuée") : Say("%1 triplement augmentée"),
                        {noun});
        case 4:
            return Fill(
                diminished ? Say("%1 quadruplement diminuée") : Say("%1 quadruplement augmentée"),
                {noun});
        case 5:
            return Fill(
                diminished ? Say("%1 quintuplement diminuée") : Say("%1 quintuplement augmentée"),
                {noun});
        default:
            return Fill(diminished ? Say("%1 diminuée %2 fois") : Say("%1 augmentée %2 fois"),
                        {noun, std::to_string(words.times)});
    }
}

}  // namespace

std::string ChordNameText(const Chord& chord) {
    if (const ChordShape shape = ShapeOf(chord); shape != ChordShape::Other)
        return Say(kChordShapeNames[static_cast<std::size_t>(shape)]);
    std::string name;
    for (const ChordInterval& interval : IntervalsOf(chord)) {
        if (!name.empty()) name += ", ";
        name += IntervalNameText(interval);
    }
    return name;
}

}  // namespace armilo::cli
