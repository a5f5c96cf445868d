#pragma once

#include "platform/gui/frame.h"

namespace velmora::test {

/// Stands in for the system's window: a test sets what it answers and reads what it was asked.
struct FakeWindow final : Window {
    static FakeWindow& attachTo(CFrame& frame) {
        frame.setSystemWindow(std::make_unique<FakeWindow>());
        return static_cast<FakeWindow&>(*frame.getSystemWindow());
    }

    void pumpEvents() override {}
    void present(const CRect& area) override { presented.push_back(area); }
    void setKeyboardFocus(bool wanted) override { hasFocus = wanted; }
    bool isInFront() override { return answer(inFront); }
    KeySet keysDown() override { return answer(keys); }
    Dialogs* systemDialogs() override { return nullptr; }

    std::vector<CRect> presented;
    bool hasFocus = false;
    bool inFront = true;
    KeySet keys;
    int questionCount = 0;

private:
    template <typename Answer>
    Answer answer(Answer value) {
        ++questionCount;
        return value;
    }
};

} // namespace velmora::test
