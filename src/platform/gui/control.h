#pragma once

#include "platform/gui/view.h"

#include <optional>

namespace velmora {

class CControl;

class CControlListener {
public:
    /// The user changed the control. `setValue` never reports.
    virtual void valueChanged(CControl& control) = 0;

protected:
    ~CControlListener() = default;
};

/// A view that holds a value, with a tag by which its listener knows it.
class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener, int tag, const CBitmap* background = nullptr);

    float getValue() const { return value; }

    /// Marks the control dirty if the value differs.
    virtual void setValue(float newValue);

    /// What the reset gesture restores.
    float getDefaultValue() const { return defaultValue; }
    void setDefaultValue(float newValue) { defaultValue = newValue; }

    int getTag() const { return tag; }
    virtual void setTag(int newTag);

    CControlListener* getListener() const { return listener; }
    void setListener(CControlListener* newListener) { listener = newListener; }

    /// Bracket a gesture for the host. An end without a beginning does nothing, and the end names the tag that the
    /// beginning named.
    void beginEdit();
    void endEdit();

protected:
    void notifyListener();

    /// Sets and reports a value as one whole gesture.
    void editValue(float newValue);

    /// Draws one of the `count` images that lie above each other in `strip`.
    void drawStripFrame(CDrawContext& context, const CBitmap* strip, int index, int count) const;

private:
    struct Edit {
        CFrame* frame;
        int tag;
    };

    CControlListener* listener;
    int tag;
    float value = 0;
    float defaultValue = 0;
    std::optional<Edit> edit;
};

} // namespace velmora
