// The program's analysis windows: their library (with QCustomPlot, Qt SVG and FFTW, which
// nothing else needs) is loaded the first time a window is wanted, from beside the
// executable (the build tree) or from the installed tree's library folder.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "shell/explore_access.h"

#ifndef OCUL_EXPLORE_MODULE_FILE
#error "OCUL_EXPLORE_MODULE_FILE: the file name of the analysis windows' library"
#endif
#ifndef OCUL_EXPLORE_MODULE_INSTALLED_DIR
#error "OCUL_EXPLORE_MODULE_INSTALLED_DIR: its folder, relative to the installed executable's"
#endif

namespace ocul {

namespace {

const explore::Module* loaded = nullptr;
bool tried = false;

/// The folder of the running executable, with a trailing '/'; empty when it cannot be read.
std::string executableFolder() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    std::string folder(path.data(), std::size_t(length));
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

const explore::Module* load() {
    const std::string folder = executableFolder();
    const std::array<std::string, 2> candidates{
        folder + OCUL_EXPLORE_MODULE_FILE,
        folder + OCUL_EXPLORE_MODULE_INSTALLED_DIR "/" OCUL_EXPLORE_MODULE_FILE,
    };
    std::string reasons;
    for (const std::string& file : candidates) {
        if (::access(file.c_str(), F_OK) != 0) continue;
        void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* error = ::dlerror();
            reasons += error != nullptr ? error : file.c_str();
            reasons += "; ";
            continue;
        }
        using Entry = const explore::Module* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(library, OCUL_EXPLORE_MODULE_ENTRY));
        if (entry != nullptr && entry() != nullptr) return entry();
        reasons += file + ": no entry " OCUL_EXPLORE_MODULE_ENTRY "; ";
        ::dlclose(library);
    }
    if (reasons.empty()) reasons = candidates[0] + " and " + candidates[1] + " not found";
    std::fprintf(stderr, "ocul: the analysis windows cannot be loaded: %s\n", reasons.c_str());
    return nullptr;
}

}  // namespace

const explore::Module* exploreModuleIfLoaded() { return loaded; }

const explore::Module* exploreModule() {
    if (!tried) {
        tried = true;
        loaded = load();
        if (loaded != nullptr) handOverKeptSettings(*loaded);
    }
    return loaded;
}

}  // namespace ocul
