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

struct OwnModule {
    void* entry = nullptr;  // the entry function, or nullptr with `error` set
    std::string error;      // the loader's message, or that the module is absent
};

// Opens the module found at `place` (RTLD_NOW | RTLD_LOCAL, kept open for the process's life)
// and looks up `entryName`; `fileName` names the module in the error when none is found.
OwnModule OpenOwnModule(const OwnModulePlace& place, const char* entryName, const char* fileName);

}  // namespace armilo
