/*
 * Reads stored numbers clamped to a range, and writes a level only when it beats that reading.
 */
#include "ui/progress.h"

#include <algorithm>

#include "engine/service/key_value_store.h"

namespace ui {

int Levels::finished() const {
    return storedWithin(progressKey(), 0, 0, count);
}

void Levels::recordWin(int level) const {
    if (level > finished()) engine::store().setInt(progressKey(), level);
}

int storedWithin(const std::string& key, int fallback, int lowest, int highest) {
    return std::clamp(engine::store().getInt(key, fallback), lowest, highest);
}

// The upper limit leaves about 147 million before a 32-bit int overflows.
int storedPoints(const std::string& key, int fallback) {
    return storedWithin(key, fallback, 0, 2'000'000'000);
}

}  // namespace ui
