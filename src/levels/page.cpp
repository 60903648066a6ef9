/*
 * Derives page and record numbers from four stored integers, afresh on each call. The page count
 * bounds both getNext() and the window of page numbers, whose start is counted back from its end.
 */
#include "levels/page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fox {
namespace {

/// The current page may be any number from the settings store, so sums with it are taken in 64 bits.
int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : curentPageNo_(curentPageNo),
      recordCount_(recordCount),
      pageRecordCount_(pageRecordCount),
      scopeSize_(scopeSize) {}

int Page::getPageCount() const {
    // Dividing as double lets a part-filled page count: 71 records at 35 a page make 3 pages.
    return static_cast<int>(std::ceil(static_cast<double>(recordCount_) / pageRecordCount_));
}

int Page::getPageRecordNo() const {
    // Page 3 at 35 records a page starts at record 70.
    return saturated((std::int64_t{curentPageNo_} - 1) * pageRecordCount_);
}

int Page::getNext() const {
    return curentPageNo_ < getLast() ? curentPageNo_ + 1 : getLast();
}

int Page::getPrev() const {
    return curentPageNo_ > getFirst() ? curentPageNo_ - 1 : getFirst();
}

int Page::getScopeLast() const {
    const std::int64_t start =
        std::max<std::int64_t>(std::int64_t{curentPageNo_} - scopeSize_ / 2, getFirst());
    return std::min(saturated(start + scopeSize_), getLast());
}

int Page::getScopeStart() const {
    // Near the end the window moves back to keep its width: page 19 of 20 with a scope of 10 gives
    // 10 to 20.
    return std::max(getScopeLast() - scopeSize_, getFirst());
}

}  // namespace fox
