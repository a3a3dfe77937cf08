#pragma once
// The print preview's pages without Qt: which page numbers are shown (one page or two), what
// its commands do and when they are offered, the page-number text, and where the pages lie in
// the client area.
#include <string>

namespace output {

struct PreviewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PreviewRect&) const = default;
};

class PreviewLayout {
public:
    // `pageWidth` x `pageHeight`: the printable page in printer pixels. The range is the
    // printer's page range, read afresh by every command (the first painted page narrows it).
    PreviewLayout(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

    int firstShown() const { return first_; }
    int lastShown() const { return last_; }
    bool twoPages() const { return twoPages_; }
    // The second page's number (0: an empty page); only while two pages are shown.
    int secondPage() const { return last_; }

    bool canPrevious() const { return first_ != 1; }
    // The empty page beside the last one does not step on.
    bool canNext(int rangeLast) const { return last_ != rangeLast && last_ != 0; }
    bool canMorePages() const { return pageHeight_ >= pageWidth_; }

    void previous(int rangeFirst);
    void next(int rangeLast);
    void onePage();
    void morePages(int rangeLast);

    // "Page 1" or "Page 1 - 2".
    std::string pageText() const;

    // The first page's place in a client area of that size, and the second's beside it.
    PreviewRect firstPageRect(int clientWidth, int clientHeight) const;
    PreviewRect secondPageRect(int clientWidth, int clientHeight) const;

private:
    int pageWidth_;
    int pageHeight_;
    int first_ = 1;
    int last_ = 1;
    bool twoPages_ = false;
};

}  // namespace output
