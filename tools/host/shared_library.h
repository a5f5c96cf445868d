#pragma once

#include <string>

namespace velmora::host {

/// A dynamic library, loaded for as long as this lives.
class SharedLibrary {
public:
    using Function = void (*)();

    /// Throws `std::runtime_error` with the system's reason.
    explicit SharedLibrary(const std::string& path);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    /// Null if the library does not export `name`.
    Function find(const char* name) const;

private:
    void* handle;
};

} // namespace velmora::host
