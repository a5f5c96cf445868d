/*
 * Declares the seed makers that the table of targets pairs with its readers.
 */
#pragma once

#include "fuzz/targets.h"

namespace velmora::fuzz {

Files wavSeeds();
Files aiffSeeds();
Files tuningSeeds();
Files chunkSeeds();
Files bankSeeds();
Files presetSeeds();
Files ecsSeeds();
Files arpSeeds();
Files settingsSeeds();

} // namespace velmora::fuzz
