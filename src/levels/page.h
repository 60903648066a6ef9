#pragma once

namespace fox {

/// All the numbers that a paged screen needs. Pages count from 1, records from 0.
class Page {
public:
    /// The current page is taken as it is, be it within the range or not.
    /// `scopeSize` is the width of a window of page numbers around the current one.
    Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize);

    int getCurentPageNo() const { return curentPageNo_; }
    int getPageRecordCount() const { return pageRecordCount_; }
    int getRecordCount() const { return recordCount_; }
    int getScopeSize() const { return scopeSize_; }
    int getPageCount() const;
    /// The first record of the current page.
    int getPageRecordNo() const;
    static int getFirst() { return 1; }
    int getLast() const { return getPageCount(); }
    int getNext() const;
    int getPrev() const;
    int getScopeStart() const;
    int getScopeLast() const;

    /// The window width that every screen passes.
    static constexpr int usualScope = 10;

private:
    int curentPageNo_;
    int recordCount_;
    int pageRecordCount_;
    int scopeSize_;
};

}  // namespace fox
