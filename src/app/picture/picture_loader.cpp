#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture/picture_module.h"

namespace armilo::ui {
namespace {

// Beside the installed programs; for a program run from the build tree, the tree's own module.
// An installed program never looks into the folder it was built in.
std::vector<std::string> ModulePlaces() {
    std::vector<std::string> places;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return places;
    places.push_back((program.parent_path() / ARMILO_PICTURE_MODULE_RELATIVE).string());
    const std::string tree = ARMILO_BUILD_TREE "/";
    if (program.string().starts_with(tree)) places.emplace_back(ARMILO_PICTURE_MODULE_BUILD);
    return places;
}

}  // namespace

const PictureModuleApi* PictureModule(QString* error) {
    struct Opened {
        const PictureModuleApi* api = nullptr;
        QString error;
    };
    static const Opened module = [] {
        Opened opened;
        for (const std::string& place : ModulePlaces()) {
            if (!std::filesystem::exists(place)) continue;
            void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                opened.error = QString::fromLocal8Bit(dlerror());
                return opened;
            }
            using Entry = const PictureModuleApi* (*)();
            auto entry = reinterpret_cast<Entry>(dlsym(handle, kPictureModuleEntry));
            if (entry == nullptr || entry()->version != kPictureModuleVersion) {
                opened.error =
                    QString::fromStdString(place) + QStringLiteral(" : module d'une autre version");
                return opened;
            }
            opened.api = entry();
            return opened;
        }
        opened.error = QStringLiteral("module armilo-picture.so absent");
        return opened;
    }();
    if (module.api == nullptr && error != nullptr) {
        *error = QStringLiteral(
                     "L'export SVG et l'impression n'ont pas pu être chargés (%1). "
                     "Réinstallez le paquet armilo.")
                     .arg(module.error);
    }
    return module.api;
}

}  // namespace armilo::ui
