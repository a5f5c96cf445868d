/*
 * Ties a DLL to the lifetime of an object through the Win32 loader.
 */
#include "host/shared_library.h"

#include <filesystem>
#include <stdexcept>
#include <windows.h>

namespace velmora::host {

// An absolute path keeps the loader from searching its own directories for a bare file name.
SharedLibrary::SharedLibrary(const std::string& path) : handle(LoadLibraryW(std::filesystem::absolute(path).c_str())) {
    if (!handle) {
        // Read at once, before building the message can replace it.
        const DWORD error = GetLastError();
        throw std::runtime_error("cannot load " + path + ": Windows error " + std::to_string(error));
    }
}

SharedLibrary::~SharedLibrary() {
    FreeLibrary(static_cast<HMODULE>(handle));
}

SharedLibrary::Function SharedLibrary::find(const char* name) const {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

} // namespace velmora::host
