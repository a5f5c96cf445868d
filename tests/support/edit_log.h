/*
 * Turns the begin, change and end reports of controls into one space-separated line that a test
 * can compare as a string.
 */
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/frame.h"

namespace velmora::test {

/// Writes down what controls report, as "(7 7 7)" for one change of tag 7 within its edit.
struct EditLog final : CControlListener, EditListener {
    void beginEdit(int tag) override { add('(' + std::to_string(tag)); }
    void endEdit(int tag) override { add(std::to_string(tag) + ')'); }
    void valueChanged(CControl& control) override {
        add(std::to_string(control.getTag()));
        lastControl = &control;
        values.push_back(control.getValue());
        // Runs last, so the callback already finds this change in the text and in `values`.
        if (onChange)
            onChange();
    }

    // Empties the text only; `values` and `lastControl` stay.
    std::string take() { return std::exchange(text, {}); }

    CControl* lastControl = nullptr;
    std::vector<float> values;
    std::function<void()> onChange;

private:
    void add(const std::string& word) { text.append(text.empty() ? "" : " ").append(word); }

    std::string text;
};

} // namespace velmora::test
