#pragma once

#include <string_view>
#include <vector>

namespace velmora {

/// The topics are pages 1 to this; page 0 says that there is no help.
inline constexpr int kHelpPageCount = 23;

/// The lines of a page of resources/help/pages.txt, its title first.
std::vector<std::string_view> helpPageLines(int page);

/// The page that explains the control with this tag, or 0.
int helpPageOfTag(int tag);

} // namespace velmora
