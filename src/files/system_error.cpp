#include "system_error.h"

#include <cerrno>

namespace armilo {

std::string FrenchSystemError(int error) {
    switch (error) {
        case ENOSPC:
            return "plus de place sur le périphérique";
        case EDQUOT:
            return "quota de disque dépassé";
        case EFBIG:
            return "fichier trop gros";
        case EACCES:
            return "permission refusée";
        case EPERM:
            return "opération non permise";
        case EROFS:
            return "système de fichiers en lecture seule";
        case EIO:
            return "erreur d'entrée-sortie";
        case ENOENT:
            return "fichier ou dossier introuvable";
        case ENOTDIR:
            return "un élément du chemin n'est pas un dossier";
        case EISDIR:
            return "c'est un dossier, pas un fichier";
        case ENAMETOOLONG:
            return "nom de fichier trop long";
        case ELOOP:
            return "trop de liens symboliques";
        case EEXIST:
            return "le fichier existe déjà";
        case EBUSY:
            return "périphérique ou ressource occupé";
        case ETXTBSY:
            return "fichier programme occupé";
        case EPIPE:
            return "tube rompu : le lecteur est parti";
        case ENXIO:
            return "aucun périphérique ni lecteur à cette adresse";
        case ENODEV:
            return "périphérique introuvable";
        case EMFILE:
        case ENFILE:
            return "trop de fichiers ouverts";
        case ENOMEM:
            return "mémoire insuffisante";
        case EINVAL:
            return "argument invalide";
        case EXDEV:
            return "lien entre deux systèmes de fichiers impossible";
        case EAGAIN:
            return "ressource momentanément indisponible";
        case EINTR:
            return "appel système interrompu";
        case ECONNREFUSED:
            return "connexion refusée";
        case ETIMEDOUT:
            return "délai d'attente dépassé";
        default:
            return "erreur système n° " + std::to_string(error);
    }
}

}  // namespace armilo
