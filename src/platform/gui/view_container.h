#pragma once

#include "platform/gui/view.h"

#include <span>
#include <vector>

namespace velmora {

/// A view that shows other views over its background, placed from its own top left corner.
class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size, const CBitmap* background = nullptr);
    ~CViewContainer() override;

    /// Puts the view on top of the others, taking it from wherever it was.
    void addView(CView& view);
    void removeView(CView& view);
    void removeAll();

    /// Lowest first.
    std::span<CView* const> getViews() const { return views; }

    void draw(CDrawContext& context) override;
    CView* viewAt(CPoint where) override;

private:
    std::vector<CView*> views;
};

} // namespace velmora
