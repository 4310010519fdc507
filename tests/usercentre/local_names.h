#pragma once

namespace usercentre {

/// A name in Chinese, and the form that the name servers know it by, which leads to the loopback address
/// in these tests. The system's resolver is never asked for it.
inline constexpr const char* localName = "例子.测试";
inline constexpr const char* localNameInAscii = "xn--fsqu00a.xn--0zwm56d";
/// No name under it is found; it is not asked for either.
inline constexpr const char* unknownName = "nowhere.invalid";

}  // namespace usercentre
