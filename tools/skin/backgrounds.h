#pragma once

#include "faceplate.h"

namespace velmora::skin {

void drawMainScreen(Faceplate& face);
void drawAboutScreen(Faceplate& face);
void drawManagerScreen(Faceplate& face);
Canvas drawHelpBackground(layout::SkinSize size);

// The panels are drawn onto the main screen, whose plates reach into them.
void drawModPanel(Faceplate& face);
void drawArpPanel(Faceplate& face);
void drawPresetPanel(Faceplate& face);
void drawAdvancedPanel(Faceplate& face);
void drawFxPanel(Faceplate& face, FxType type);

/// The three oscillators, a part of the main screen.
void drawOscillators(Faceplate& face);

} // namespace velmora::skin
