#pragma once

namespace shell {

/// One page of a paged screen, and what follows from it. Pages count from 1.
class Page {
public:
    /// The current page is taken as it comes; `pageRecordCount` must be positive.
    Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize);

    int getCurentPageNo() const { return curentPageNo; }
    int getPageRecordCount() const { return pageRecordCount; }
    int getRecordCount() const { return recordCount; }
    int getPageCount() const { return pageCount; }
    /// The index of the page's first record, from 0.
    int getPageRecordNo() const;

    int getFirst() const { return 1; }
    int getLast() const { return pageCount; }
    int getNext() const { return curentPageNo < pageCount ? curentPageNo + 1 : pageCount; }
    int getPrev() const { return curentPageNo > 1 ? curentPageNo - 1 : 1; }

    /// The window of page numbers around the current one.
    int getScopeSize() const { return scopeSize; }
    int getScopeStart() const;
    int getScopeLast() const;

private:
    int curentPageNo;
    int pageRecordCount;
    int recordCount;
    int scopeSize;
    int pageCount;
};

}  // namespace shell
