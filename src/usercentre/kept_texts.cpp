#include "usercentre/kept_texts.h"

#include "engine/resource/utf8.h"
#include "engine/service/key_value_store.h"

namespace usercentre {

std::string keptText(const char* key, std::size_t longest) {
    // Cut before it is repaired, so that a huge value costs no more than a short one.
    const std::string stored = engine::store().getString(key);
    const std::string cut = engine::utf8::repaired(std::string_view(stored).substr(0, 4 * longest));
    return std::string(engine::utf8::firstCharacters(cut, longest));
}

}  // namespace usercentre
