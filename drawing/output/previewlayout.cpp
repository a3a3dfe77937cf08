/*
 * Keeps the preview's shown pages as a window of one or two page numbers that the commands slide
 * and widen within a range passed afresh to each call, and places the pages as rectangles of the
 * page's shape in the client area.
 */
#include "previewlayout.h"

#include <cstdio>

namespace output {

namespace {

constexpr int kBorder = 15;
constexpr int kPageGap = 30;

}  // namespace

// Both ends move together, so a two-page window stays two pages wide.
void PreviewLayout::previous(int rangeFirst) {
    if (first_ > rangeFirst) {
        --first_;
        --last_;
    }
}

void PreviewLayout::next(int rangeLast) {
    if (canNext(rangeLast) && last_ < rangeLast) {
        ++first_;
        ++last_;
    }
}

void PreviewLayout::onePage() {
    twoPages_ = false;
    last_ = first_;
}

// On the range's last page the pair becomes that page and the one before it; when that last page
// is page 1, the second place holds 0, the empty page.
void PreviewLayout::morePages(int rangeLast) {
    if (twoPages_) return;
    twoPages_ = true;
    if (first_ != rangeLast) {
        last_ = first_ + 1;
    } else if (first_ < 2) {
        last_ = 0;
    } else {
        last_ = first_;
        --first_;
    }
}

std::string PreviewLayout::pageText() const {
    char text[40];
    if (twoPages_ && first_ != last_) {
        std::snprintf(text, sizeof text, "Page %d - %d", first_, last_);
    } else {
        std::snprintf(text, sizeof text, "Page %d", first_);
    }
    return text;
}

PreviewRect PreviewLayout::firstPageRect(int clientWidth, int clientHeight) const {
    if (pageWidth_ <= 0 || pageHeight_ <= 0) return {};
    PreviewRect rect;
    rect.left = kBorder;
    rect.top = kBorder;
    // The page keeps its shape: it takes the client's height when the client is wider than
    // the page's shape, its width otherwise.
    const bool wideClient = static_cast<long long>(clientHeight) * pageWidth_ <
                            static_cast<long long>(clientWidth) * pageHeight_;
    // Example: a 2000 x 3000 page in an 800 x 600 client is wide, so bottom is 585 and percent is
    // 2000 * 95 / 3000 = 63, which makes right 15 + 570 * 63 / 100 = 374.
    if (wideClient) {
        rect.bottom = clientHeight - kBorder;
        const int percent = static_cast<int>(static_cast<long long>(pageWidth_) * 95 / pageHeight_);
        rect.right = rect.left + (rect.bottom - rect.top) * percent / 100;
    } else {
        rect.right = clientWidth - kBorder;
        const int percent = static_cast<int>(static_cast<long long>(pageHeight_) * 95 / pageWidth_);
        rect.bottom = rect.top + (rect.right - rect.left) * percent / 100;
    }
    return rect;
}

PreviewRect PreviewLayout::secondPageRect(int clientWidth, int clientHeight) const {
    PreviewRect rect = firstPageRect(clientWidth, clientHeight);
    const int width = rect.right - rect.left;
    // The second page has the same size as the first and lies to its right, past it by the gap.
    rect.left = rect.right + kPageGap;
    rect.right = rect.left + width;
    return rect;
}

}  // namespace output
