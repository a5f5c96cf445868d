#pragma once

#include <windows.h>

namespace velmora {

/// The handle of the library that this code is in. With `GET_MODULE_HANDLE_EX_FLAG_PIN` it stays loaded for good.
inline HMODULE thisModule(DWORD reference = GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) {
    static const char anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | reference, &anchor, &module);
    return module;
}

} // namespace velmora
