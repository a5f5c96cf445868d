#include "platform/gui/modal/message_dialog.h"

#include "platform/gui/utf8.h"

namespace velmora {
namespace {

constexpr int kTextWidth = 320;
constexpr int kBadgeSize = 28;
constexpr int kTextIndent = kBadgeSize + 14;
constexpr int kLineHeight = 17;
constexpr std::size_t kMaxLines = 24;

/// How much of a text goes on its first line. A word too long for any line, such as a path, is broken.
std::size_t lineLength(std::string_view text, const Theme& theme) {
    text = text.substr(0, text.find('\n'));
    std::size_t length = 0;
    while (length < text.size() &&
           theme.textWidth(text.substr(0, nextCharacter(text, length))) <= theme.scaled(kTextWidth))
        length = nextCharacter(text, length);
    const std::size_t blank = text.rfind(' ', length);
    return length == text.size() || blank == std::string_view::npos ? length : blank;
}

std::vector<std::string> wrapped(std::string_view text, const Theme& theme) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMaxLines) {
        text.remove_prefix(lines.emplace_back(text.substr(0, lineLength(text, theme))).size());
        if (text.starts_with(' ') || text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

int heightOf(const std::vector<std::string>& lines) {
    return static_cast<int>(lines.size()) * kLineHeight;
}

} // namespace

MessageDialog::MessageDialog(CFrame& frame, const std::string& text, const std::vector<std::string>& lines)
    : DialogView(frame, {}, kTextIndent + kTextWidth, std::max(heightOf(lines), kBadgeSize)),
      text(text),
      lines(lines) {}

MessageDialog::MessageDialog(CFrame& frame, const std::string& text, std::function<void()> onYes)
    : MessageDialog(frame, text, wrapped(text, Theme(frame))) {
    const auto dismiss = [this] { close(); };
    const auto agree = [this, onYes] {
        close();
        onYes();
    };
    if (onYes)
        setButtons({{"Yes", agree}, {"No", dismiss}}, 1);
    else
        setButtons({{"OK", dismiss}}, 0);
}

void MessageDialog::drawContent(CDrawContext& context) const {
    CRect badge = contentRow(0, kBadgeSize);
    badge.right = badge.left + badge.height();
    context.setFillColor(Theme::kSelection);
    context.fillRoundRect(badge, badge.height() / 2);
    context.setFont({theme.scaled(18), true});
    context.setFontColor(Theme::kBrightText);
    context.drawString(getButtons().size() > 1 ? "?" : "!", badge, TextAlign::Center);

    int top = std::max(kBadgeSize - heightOf(lines), 0) / 2;
    for (const std::string& line : lines) {
        CRect row = contentRow(top, kLineHeight);
        row.left += theme.scaled(kTextIndent);
        theme.drawText(context, line, row, Theme::kText);
        top += kLineHeight;
    }
}

} // namespace velmora
