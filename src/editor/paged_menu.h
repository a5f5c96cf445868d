#pragma once

#include "platform/gui/option_menu.h"

#include <functional>
#include <string>

// The 128 waves and the 128 programs are listed in four submenus, and numbered straight through.

namespace velmora {

inline constexpr int kMenuPageSize = 32;
inline constexpr int kMenuPageCount = 4;

/// Appends the submenus "`what` 1-32" and so on, with entries that have no titles yet.
void addPages(COptionMenu& menu, std::string_view what);

void setPageTitles(COptionMenu& menu, const std::function<std::string(int)>& titleOf);

/// The menu's current entry has to be one of the pages.
int pagedCurrent(const COptionMenu& menu);
void setPagedCurrent(COptionMenu& menu, int number);

} // namespace velmora
