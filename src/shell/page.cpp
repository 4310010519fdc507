#include "shell/page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace shell {

// The page number may come from the store, so whatever is derived from it is worked out in 64 bits.

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : curentPageNo(curentPageNo),
      pageRecordCount(pageRecordCount),
      recordCount(recordCount),
      scopeSize(scopeSize),
      pageCount(int(std::ceil(double(recordCount) / pageRecordCount))) {}

int Page::getPageRecordNo() const {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(pageRecordCount * (std::int64_t{curentPageNo} - 1), Limits::min(),
                                        Limits::max()));
}

int Page::getScopeStart() const {
    return std::max(getScopeLast() - scopeSize, 1);
}

int Page::getScopeLast() const {
    const auto start = std::max<std::int64_t>(std::int64_t{curentPageNo} - scopeSize / 2, 1);
    return int(std::min<std::int64_t>(start + scopeSize, pageCount));
}

}  // namespace shell
