// The program's own modules: shared objects it opens on first use, so that start-up loads
// neither them nor the libraries they link. An installed program finds a module beside it; a
// program run from its build tree takes the tree's own copy. An installed program never looks
// into the folder it was built in, which on another machine may hold anything.
#pragma once

#include <string>

namespace armilo {

struct OwnModulePlace {
    const char* relative;   // from the program's folder to the installed module
    const char* built;      // the module in the build tree
    const char* buildTree;  // the build tree, whose programs may take `built`
};

// Why a module did not open; the faces word it.
struct ModuleProblem {
    enum class Kind { None, Absent, LoadFailed, OtherVersion };
    Kind kind = Kind::None;
    std::string file;    // Absent, OtherVersion: the module's file name, or the path found
    std::string loader;  // LoadFailed: the loader's own message, as it gave it
    bool operator==(const ModuleProblem&) const = default;
};

struct OwnModule {
    void* entry = nullptr;  // the entry function, or nullptr with `problem` set
    ModuleProblem problem;
};

// Opens the module found at `place` (RTLD_NOW | RTLD_LOCAL, kept open for the process's life)
// and looks up `entryName`; `fileName` names the module in the problem when none is found.
OwnModule OpenOwnModule(const OwnModulePlace& place, const char* entryName, const char* fileName);

}  // namespace armilo
