#pragma once

namespace usercentre {

/// The keys of what the user has last submitted.
inline constexpr const char* feedbackKey = "user_comment";
inline constexpr const char* complaintKey = "user_jubao_content";
inline constexpr const char* contactKey = "user_jubao_contact";

}  // namespace usercentre
