// The window's words for what the core hands over as data: its errors and its reasons. The one
// place these texts come from, in French; a translation of the window goes through here.
#pragma once

#include <QString>

#include "commands/empty_table_reason.h"
#include "common/core_error.h"

namespace armilo::ui {

// « 'l' n'est pas une valeur entière correcte », and so on for each kind.
QString ErrorText(const CoreError& error);
// « aucun « 4: Afficher les gammes » n'a eu lieu avant », and so on.
QString ReasonText(EmptyTableReason reason);

}  // namespace armilo::ui
