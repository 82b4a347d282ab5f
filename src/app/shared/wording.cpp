#include "shared/wording.h"

#include <QCoreApplication>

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

}  // namespace armilo::ui
