#include "shared/wording.h"

namespace armilo::ui {
namespace {

QString PositionName(Position position) {
    switch (position) {
        case Position::PatternStart:
            return QStringLiteral("le début du motif");
        case Position::ReferenceStart:
            return QStringLiteral("le début de la gamme de référence");
        case Position::ModeCursor:
            return QStringLiteral("le mode");
        case Position::TonicCursor:
            return QStringLiteral("la tonique");
    }
    return {};
}

}  // namespace

QString ErrorText(const CoreError& error) {
    switch (error.kind) {
        case ErrorKind::NotAWholeNumber:
            return QStringLiteral("'%1' n'est pas une valeur entière correcte")
                .arg(QString::fromUtf8(error.text.data(),
                                       static_cast<qsizetype>(error.text.size())));
        case ErrorKind::PositionOutOfRange:
            return QStringLiteral("%1 doit être une position de 1 à 7, pas %2")
                .arg(PositionName(error.position))
                .arg(error.value);
    }
    return {};
}

QString ReasonText(EmptyTableReason reason) {
    switch (reason) {
        case EmptyTableReason::NoSummaryYet:
            return QStringLiteral("aucun « 4: Afficher les gammes » n'a eu lieu avant");
        case EmptyTableReason::NoScaleOfFamily:
            return QStringLiteral(
                "aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les "
                "gammes »");
        case EmptyTableReason::ScaleAfterSummary:
            return QStringLiteral(
                "la gamme de cette famille a été choisie après le dernier « 4: Afficher les "
                "gammes »");
    }
    return {};
}

}  // namespace armilo::ui
