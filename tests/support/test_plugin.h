#pragma once

#include "core/a_plugin.h"
#include "host/plugin_instance.h"

#include <vector>

namespace velmora::test {

/// An `APlugin` with a fixed seed and no editor, in a host that drives it through the binary interface and records
/// its automation. `->` reaches the plug-in as the editor does. Link `velmora_core` and `velmora_host`.
class TestPlugin : public host::PluginInstance {
public:
    struct Automation {
        int index;
        float value;
        bool operator==(const Automation&) const = default;
    };

    explicit TestPlugin(host::HostSettings hostSettings = {}) : PluginInstance(create, std::move(hostSettings)) {
        onAutomate = [this](int index, float value) { automation.push_back({index, value}); };
    }
    explicit TestPlugin(const char* hostProduct) : TestPlugin(host::HostSettings{.productString = hostProduct}) {}

    /// The editor may still report while it closes.
    ~TestPlugin() { plugin().setEditor(nullptr); }

    APlugin& plugin() const { return static_cast<APlugin&>(*static_cast<AudioEffect*>(effect().object)); }
    APlugin* operator->() const { return &plugin(); }

    void set(Param param, float value) { setParameter(indexOf(param), value); }
    float get(Param param) const { return getParameter(indexOf(param)); }

    /// As a host without chunks restores a sound.
    void setParametersFrom(const TestPlugin& other) {
        for (const Param param : kAllParams)
            set(param, other.get(param));
    }

    /// Renders until the engine has taken up the selected program and every parameter, so that a note sounds.
    void settle() { render(2 * 4096); }

    std::vector<Automation> automation;

private:
    static AEffect* create(HostCallback host) { return (new APlugin(host, /*seed*/ 1))->getAeffect(); }
};

} // namespace velmora::test
