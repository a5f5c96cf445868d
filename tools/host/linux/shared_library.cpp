#include "host/shared_library.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace velmora::host {

// A bare file name would be searched for among the system's libraries.
SharedLibrary::SharedLibrary(const std::string& path)
    : handle(dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle)
        throw std::runtime_error(std::string("cannot load ") + dlerror());
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle);
}

SharedLibrary::Function SharedLibrary::find(const char* name) const {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

} // namespace velmora::host
