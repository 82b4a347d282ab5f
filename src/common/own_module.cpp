#include "common/own_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace armilo {

OwnModule OpenOwnModule(const OwnModulePlace& place, const char* entryName, const char* fileName) {
    OwnModule module;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::string> places;
    if (!error) {
        places.push_back((program.parent_path() / place.relative).string());
        if (program.string().starts_with(std::string(place.buildTree) + "/"))
            places.emplace_back(place.built);
    }
    for (const std::string& path : places) {
        if (!std::filesystem::exists(path, error)) continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            module.problem.kind = ModuleProblem::Kind::LoadFailed;
            module.problem.loader = reason != nullptr ? reason : path;
            return module;
        }
        module.entry = dlsym(handle, entryName);
        if (module.entry == nullptr) module.problem = {ModuleProblem::Kind::OtherVersion, path, {}};
        return module;
    }
    module.problem = {ModuleProblem::Kind::Absent, fileName, {}};
    return module;
}

}  // namespace armilo
