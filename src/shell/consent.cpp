#include "shell/consent.h"

#include <limits>

#include "engine/service/key_value_store.h"
#include "ui/progress.h"

namespace shell::consent {
namespace {

constexpr const char* openingsKey = "appUseTime_new";
constexpr const char* baseModeKey = "isBaseMode";
// The count alone would take quitting in front of the dialog for a yes.
constexpr const char* pendingKey = "isConsentPending";

}  // namespace

bool countMenuOpening() {
    const int openings = ui::storedWithin(openingsKey, 0, 0, std::numeric_limits<int>::max() - 1);
    // Before the count, so that no kill between the two writes can skip the question.
    if (openings == 0) engine::store().setBool(pendingKey, true);
    engine::store().setInt(openingsKey, openings + 1);
    return engine::store().getBool(pendingKey);
}

void markAnswered() {
    engine::store().setBool(pendingKey, false);
}

void askAgain() {
    engine::store().setInt(openingsKey, 0);
}

bool isBaseMode() {
    return engine::store().getBool(baseModeKey);
}

void storeBaseMode(bool on) {
    engine::store().setBool(baseModeKey, on);
}

void reportToActivity(bool agree) {
    const auto getActivity = engine::bridge().findStatic(rtnActivity);
    const std::any activity = getActivity ? getActivity() : std::any();
    if (!activity.has_value()) return;
    if (const auto report = engine::bridge().find(isUserAgreeYszc)) report(activity, agree);
}

}  // namespace shell::consent
