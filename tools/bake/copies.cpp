/*
 * Plans the outputs that are plain copies of existing files: one font and a tree of pages. Each
 * selected output is read while it is being planned and wrapped by fileOf, so the oven later just
 * writes bytes that the recipe holds. What fails during such a read, a font that is not installed
 * included, becomes a problem of the plan.
 */
#include "bake/copies.h"

#include <fontconfig/fontconfig.h>

#include "bake/core/files.h"
#include "bake/core/owned.h"

namespace bake {
namespace {

/// Lists instead of matching, as a match would quietly answer with some other font.
fs::path installedFont(const std::string& family) {
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), fields.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name) != FcResultMatch) continue;
        fs::path file = reinterpret_cast<const char*>(name);
        // The output is named .ttf, so the family's files in other formats are passed over.
        if (file.extension() == ".ttf") return file;
    }
    throw std::runtime_error("the font " + family + " is not installed");
}

void copyTree(Plan& plan, const fs::path& root, const fs::path& folder) {
    for (const auto& file : filesIn(folder)) {
        // Capturing by reference is enough, as add calls this before it returns. The name is
        // relative to root, so pages/a/b.txt becomes a/b.txt.
        plan.add(file.lexically_relative(root), {file}, [&] { return fileOf(readFile(file)); });
    }
    for (const auto& inner : foldersIn(folder)) copyTree(plan, root, inner);
}

}  // namespace

void planFonts(Plan& plan) {
    plan.add("fonts/huawenyuanti.ttf", {plan.sources() / "fonts"},
             [] { return fileOf(readFile(installedFont("Smiley Sans"))); });
}

void planPages(Plan& plan) {
    copyTree(plan, plan.sources() / "pages", plan.sources() / "pages");
}

}  // namespace bake
