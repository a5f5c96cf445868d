#pragma once

#include "editor/layout/geometry.h"
#include "editor/throttle.h"
#include "platform/os/clock.h"
#include "platform/vst/aeff_editor.h"

#include <memory>
#include <vector>

namespace velmora {

class APlugin;
class CFrame;
class EditorWindow;

/// The editor as the host sees it. It lives as long as the plug-in, and builds a window for each opening.
class uEditor final : public AEffEditor {
public:
    /// The "Big" setting is read here, because a host asks for the size only once.
    explicit uEditor(APlugin& plugin, Clock clock = tickCount);
    ~uEditor() override;

    ERect getRect() override;

    /// Moves an open editor to the new parent. Without a parent it works all the same, unseen.
    bool open(void* parentWindow) override;
    void close() override;
    bool isOpen() const override { return window != nullptr; }
    void idle() override;
    bool onKeyDown(const VstKeyCode& key) override;
    bool onWheel(float distance) override;

    /// Null while the editor is closed.
    CFrame* getFrame();

private:
    void destroyClosedWindows();

    APlugin& plugin;
    const Clock clock;
    const layout::SkinSize skinSize;
    std::unique_ptr<EditorWindow> window;
    std::vector<std::unique_ptr<EditorWindow>> closedWindows; // closed from within a call of their own
};

} // namespace velmora
