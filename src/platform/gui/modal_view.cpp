#include "platform/gui/modal_view.h"

#include "platform/gui/frame.h"

namespace velmora {

ModalView::ModalView(CFrame& frame) : CView(frame.getViewSize()), frame(frame) {}

void ModalView::close() {
    frame.closeModal(*this);
}

} // namespace velmora
