#pragma once

#include "core/a_plugin.h"
#include "editor/layout/layout_entry.h"
#include "editor/skin.h"
#include "platform/gui/frame.h"

namespace velmora {

/// The editor's frame. It passes on to the host the gestures that edit a parameter, and no others.
class myFrame final : private EditListener, public CFrame {
public:
    myFrame(APlugin& plugin, layout::SkinSize size, void* parentWindow)
        : CFrame(toRect(layout::pixelsOf(layout::kWholeWindow, size)), parentWindow, this, layout::scaleOf(size)),
          plugin(plugin) {}

private:
    std::shared_ptr<void> keepAlive() override { return plugin.keepAlive(); }

    void beginEdit(int tag) override {
        if (isParameterIndex(tag))
            plugin.beginEdit(tag);
    }
    void endEdit(int tag) override {
        if (isParameterIndex(tag))
            plugin.endEdit(tag);
    }

    APlugin& plugin;
};

} // namespace velmora
