#include "platform/gui/modal/theme.h"

#include "platform/gui/frame.h"
#include "platform/gui/utf8.h"

namespace velmora {
namespace {

constexpr int kPanelRadius = 5;
constexpr int kBoxRadius = 3;
constexpr int kShadowSpread = 7;
constexpr int kShadowDrop = 2;
constexpr float kSignThickness = 1.5f;
constexpr std::string_view kEllipsis = "...";

void fillBordered(CDrawContext& context, const CRect& rect, int radius, CColor fill, CColor edge) {
    context.setFillColor(edge);
    context.fillRoundRect(rect, radius);
    context.setFillColor(fill);
    context.fillRoundRect(rect.inset(1, 1), radius - 1);
}

} // namespace

Theme::Theme(const CFrame& frame) : typeface(frame.systemFont()), scale(frame.getScale()) {}

std::string Theme::shortenedAtEnd(std::string_view text, int width) const {
    if (textWidth(text) <= width)
        return std::string(text);
    while (!text.empty() && textWidth(text) + textWidth(kEllipsis) > width)
        text = text.substr(0, previousCharacter(text, text.size()));
    return std::string(text).append(kEllipsis);
}

std::string Theme::shortenedAtStart(std::string_view text, int width) const {
    if (textWidth(text) <= width)
        return std::string(text);
    while (!text.empty() && textWidth(text) + textWidth(kEllipsis) > width)
        takeCharacter(text);
    return std::string(kEllipsis).append(text);
}

CRect Theme::withShadow(const CRect& panel) const {
    const int spread = scaled(kShadowSpread);
    return panel.inset(-spread, -spread).moved({0, scaled(kShadowDrop)});
}

void Theme::drawPanel(CDrawContext& context, const CRect& panel) const {
    // Faint layers, each a pixel smaller than the last, add up to a soft shadow.
    const int layers = scaled(kShadowSpread);
    for (int layer = 0; layer < layers; ++layer) {
        context.setFillColor({0, 0, 0, static_cast<std::uint8_t>(300 * (layer + 1) / (layers * layers))});
        context.fillRoundRect(withShadow(panel).inset(layer, layer), scaled(kPanelRadius) + layers - layer);
    }
    fillBordered(context, panel, scaled(kPanelRadius), kPanel, kEdge);
}

void Theme::drawBox(CDrawContext& context, const CRect& box, CColor fill, CColor edge) const {
    fillBordered(context, box, scaled(kBoxRadius), fill, edge);
}

void Theme::drawText(CDrawContext& context, std::string_view text, const CRect& rect, CColor color,
                     TextAlign align) const {
    context.setFont(font());
    context.setFontColor(color);
    context.drawString(shortenedAtEnd(text, rect.width()), rect, align);
}

void Theme::drawSign(CDrawContext& context, CPoint centre, std::span<const CPoint> shape, CColor color) const {
    std::vector<CPoint> points;
    for (const CPoint point : shape)
        points.push_back(centre + CPoint{scaled(point.x), scaled(point.y)});
    context.setFrameColor(color);
    context.drawPolyline(points, kSignThickness * scale);
}

} // namespace velmora
