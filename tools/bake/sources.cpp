#include "bake/sources.h"

#include "bake/art/pictures.h"
#include "bake/audio/sounds.h"
#include "bake/content/brain_teasers.h"
#include "bake/content/strings.h"
#include "bake/copies.h"
#include "bake/levels/maps.h"
#include "bake/rebus/rebuses.h"

namespace bake {
namespace {

struct Kind {
    /// Where its sources lie. Without them it is skipped; a fault that names no line is reported here.
    const char* place;
    void (*plan)(Plan&);
};

// A new kind of source is one function and one line here.
constexpr Kind kKinds[] = {
    {"art", planPictures}, {"audio", planSounds},    {"content/picture_idioms.tsv", planRebuses},
    {"levels", planMaps},  {"content", planStrings}, {"content", planBrainTeasers},
    {".", planFonts},      {"pages", planPages},
};

}  // namespace

Plan planEverything(const fs::path& folder, const std::string& only) {
    Plan plan(folder, only);
    for (const Kind& kind : kKinds) {
        if (fs::exists(folder / kind.place)) plan.attempt({folder / kind.place}, [&] { kind.plan(plan); });
    }
    return plan;
}

}  // namespace bake
