#pragma once

#include <cstddef>
#include <string>

namespace usercentre {

/// The keys of what the user has last submitted.
inline constexpr const char* feedbackKey = "user_comment";
inline constexpr const char* complaintKey = "user_jubao_content";
inline constexpr const char* contactKey = "user_jubao_contact";

/// The most characters that the text boxes take, and so that a page reads.
inline constexpr std::size_t longestText = 500;
inline constexpr std::size_t longestContact = 30;

/// A text as stored, cut to what a text box can have written; a file may hold more.
std::string keptText(const char* key, std::size_t longest = longestText);

}  // namespace usercentre
