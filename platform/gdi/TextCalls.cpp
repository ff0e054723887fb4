// The Win32 text calls: colours and modes, DrawTextW, ExtTextOutW and measuring.
#include "gdi/Color.h"
#include "gdi/TextPainter.h"
#include "runtime/Utf.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using namespace vlt::gdi;

namespace {

std::u16string_view textOf(LPCWSTR text, int count) {
    if (!text) return {};
    return count < 0 ? vlt::utf16View(text) : std::u16string_view(text, size_t(count));
}

// GDI centres on the box's two edges at once, halving toward zero: a half pixel goes left where
// the line starts right of the origin and right where it starts left of it.
int lineLeft(const RECT& rect, int lineWidth, UINT format) {
    if (format & DT_CENTER) return int((int64_t(rect.left) + rect.right - lineWidth) / 2);
    if (format & DT_RIGHT) return rect.right - lineWidth;
    return rect.left;
}

// Vertical placement applies to a single line only, as in Win32; GDI halves the two heights
// apart, so an odd text in an even box sits a pixel lower.
int firstLineTop(const RECT& rect, int textHeight, UINT format) {
    if (!(format & DT_SINGLELINE)) return rect.top;
    if (format & DT_VCENTER) return rect.top + (rect.bottom - rect.top) / 2 - textHeight / 2;
    if (format & DT_BOTTOM) return rect.bottom - textHeight;
    return rect.top;
}

// DT_EXPANDTABS puts a stop every this many average characters.
constexpr int kCharactersPerTab = 8;

// An empty text measures as no lines, yet as one line's height where DT_SINGLELINE asks for one.
int measureEmptyText(RECT& rect, UINT format, int lineHeight) {
    rect.right = rect.left;
    rect.bottom = rect.top + ((format & DT_SINGLELINE) ? lineHeight : 0);
    return lineHeight;
}

int measureLines(RECT& rect, const std::vector<vlt::text::TextLine>& lines, UINT format, int lineHeight) {
    int textHeight = lineHeight * int(lines.size());
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    // A single line keeps the place DT_VCENTER or DT_BOTTOM gives it in the box.
    int height = firstLineTop(rect, textHeight, format) - rect.top + textHeight;
    rect.right = rect.left + widest;
    rect.bottom = rect.top + height;
    return height;
}

// Expanded tabs are drawn as blanks with the advance that reaches their stop.
void drawLine(TextPainter& painter, Painter& clipped, int x, int y, const vlt::text::TextLine& line,
              const vlt::text::TextLayout& layout, bool expandTabs) {
    if (!expandTabs || line.text.find(u'\t') == std::u16string::npos) {
        painter.drawRun(clipped, x, y, line.text, nullptr, line.underlined);
        return;
    }
    std::vector<int> widths = layout.advances(line.text);
    std::vector<INT> advances(widths.begin(), widths.end());
    std::u16string blanked = line.text;
    std::replace(blanked.begin(), blanked.end(), u'\t', u' ');
    painter.drawRun(clipped, x, y, blanked, advances.data(), line.underlined);
}

}  // namespace

int SetBkMode(HDC dc, int mode) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(context->state().backgroundMode, mode);
}

int GetBkMode(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? context->state().backgroundMode : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? std::exchange(context->state().textColor, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? context->state().textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? std::exchange(context->state().backgroundColor, color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    return context ? context->state().backgroundColor : CLR_INVALID;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !text || !rect) return 0;
    TextPainter painter(*context);
    int lineHeight = painter.metrics().height;
    // Nothing to lay out: the rectangle stays as given, even under DT_CALCRECT.
    if (count == 0) return lineHeight;
    if (format & DT_SINGLELINE) format &= ~UINT(DT_WORDBREAK);
    bool expandTabs = format & DT_EXPANDTABS;
    auto layout = painter.layout(expandTabs ? kCharactersPerTab * painter.metrics().averageCharWidth : 0);
    std::u16string_view content = textOf(text, count);
    if ((format & DT_CALCRECT) && content.empty()) return measureEmptyText(*rect, format, lineHeight);
    auto lines = layout.lines(content, format, rect->right - rect->left);
    if (format & DT_CALCRECT) return measureLines(*rect, lines, format, lineHeight);
    int textHeight = lineHeight * int(lines.size());
    RECT area = context->toDevice(*rect);
    Painter surface = context->painter();
    Painter clipped(surface.surface(), (format & DT_NOCLIP) ? surface.clip() : intersectRects(surface.clip(), area));
    int top = firstLineTop(area, textHeight, format);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        drawLine(painter, clipped, lineLeft(area, line.width, format), top + int(i) * lineHeight, line, layout,
                 expandTabs);
    }
    return top - area.top + textHeight;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context) return FALSE;
    Painter surface = context->painter();
    RECT clip = surface.clip();
    if (rect && (options & ETO_OPAQUE)) {
        surface.fillRect(context->toDevice(*rect), rgbFromColorref(context->state().backgroundColor));
    }
    if (rect && (options & ETO_CLIPPED)) clip = intersectRects(clip, context->toDevice(*rect));
    if (!text || count == 0) return TRUE;
    Painter clipped(surface.surface(), clip);
    POINT at = context->toDevice(x, y);
    TextPainter(*context).drawRun(clipped, at.x, at.y, std::u16string_view(text, count), dx, -1);
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !size || count < 0 || (!text && count > 0)) return FALSE;
    TextPainter painter(*context);
    size->cx = painter.layout().width(textOf(text, count));
    size->cy = painter.metrics().height;
    return TRUE;
}

BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
    DeviceContext* context = DeviceContext::fromHandle(dc);
    if (!context || !metrics) return FALSE;
    const Font& font = *context->state().font;
    const vlt::text::FontMetrics& cell = font.resolved().metrics;
    const LOGFONTW& logical = font.record();
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = cell.height;
    metrics->tmAscent = cell.ascent;
    metrics->tmDescent = cell.descent;
    metrics->tmInternalLeading = cell.internalLeading;
    metrics->tmAveCharWidth = cell.averageCharWidth;
    metrics->tmMaxCharWidth = cell.maxCharWidth;
    metrics->tmWeight = logical.lfWeight ? logical.lfWeight : FW_NORMAL;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = cell.characters.first;
    metrics->tmLastChar = cell.characters.last;
    metrics->tmDefaultChar = cell.characters.defaultChar;
    metrics->tmBreakChar = cell.characters.breakChar;
    metrics->tmItalic = logical.lfItalic;
    metrics->tmUnderlined = logical.lfUnderline;
    metrics->tmStruckOut = logical.lfStrikeOut;
    metrics->tmPitchAndFamily = cell.characters.pitchAndFamily;
    return TRUE;
}
