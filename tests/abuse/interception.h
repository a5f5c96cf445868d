#pragma once

#include <functional>
#include <set>
#include <string>

namespace velmora::test {

/// The functions that allocate, free, lock, wait or touch a file which `work` calls on this thread, from whichever
/// library. A program that links this has those functions replaced, so it cannot run under a sanitizer.
std::set<std::string> blockingCallsIn(const std::function<void()>& work);

} // namespace velmora::test
