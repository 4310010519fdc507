#pragma once

#include "engine/service/bridge.h"

/// What is stored about the user's consent to the privacy policy, and who is told of it.
namespace shell::consent {

/// The activity's two methods: the first gives the object that the second is called on.
inline const engine::Bridge::MethodId rtnActivity{"org/tesselor/cpp/AppActivity", "rtnActivity",
                                                  "()Ljava/lang/Object;"};
inline const engine::Bridge::MethodId isUserAgreeYszc{rtnActivity.classPath, "isUserAgreeYszc", "(Z)V"};

/// Counts an opening of the main menu and says whether the user must be asked.
bool countMenuOpening();
/// The user has agreed, or has chosen base mode.
void markAnswered();
/// After a refusal or a withdrawal: the next opening asks as if it were the first.
void askAgain();

bool isBaseMode();
void storeBaseMode(bool on);

/// Skipped when the activity cannot be reached.
void reportToActivity(bool agree);

}  // namespace shell::consent
