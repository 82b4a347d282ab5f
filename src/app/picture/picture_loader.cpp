#include <QCoreApplication>
#include "common/own_module.h"
#include "picture/picture_module.h"
#include "shared/wording.h"

namespace armilo::ui {

const PictureModuleApi* PictureModule(QString* error) {
    struct Opened {
        const PictureModuleApi* api = nullptr;
        QString error;
    };
    static const Opened module = [] {
        Opened opened;
        armilo::OwnModule own = armilo::OpenOwnModule(
            {ARMILO_PICTURE_MODULE_RELATIVE, ARMILO_PICTURE_MODULE_BUILD, ARMILO_BUILD_TREE},
            kPictureModuleEntry, "armilo-picture.so");
        if (own.entry == nullptr) {
            opened.error = ModuleProblemText(own.problem);
            return opened;
        }
        using Entry = const PictureModuleApi* (*)();
        const PictureModuleApi* api = reinterpret_cast<Entry>(own.entry)();
        if (api->version != kPictureModuleVersion)
            opened.error = ModuleProblemText(
                {armilo::ModuleProblem::Kind::OtherVersion, "armilo-picture.so", {}});
        else
            opened.api = api;
        return opened;
    }();
    if (module.api == nullptr && error != nullptr) {
        *error = QCoreApplication::translate(
                     "Wording",
                     "L'export SVG et l'impression n'ont pas pu être chargés (%1). "
                     "Réinstallez le paquet armilo.")
                     .arg(module.error);
    }
    return module.api;
}

}  // namespace armilo::ui
