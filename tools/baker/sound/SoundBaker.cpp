#include "tools/baker/sound/SoundBaker.h"

#include "tools/baker/sound/Recipe.h"
#include "tools/baker/sound/Score.h"

namespace brenvale::baker {
namespace {

bool isScore(const Source& source) {
    return source.path.extension() == ".abc";
}

void bakeSound(const Source& source, const Cache& cache, Orchestra& orchestra, const Path& folder) {
    int variant = 0;
    const auto bake = [&] {
        return isScore(source) ? bakeScore(source.text, orchestra)
                               : bakeRecipe(source.text, variant, orchestra);
    };
    for (const std::string& name : clipNames(source)) {
        writeFileIfChanged(folder / (name + ".wav"), cache.fetch(name + "\n" + source.text, bake));
        ++variant;
    }
}

}  // namespace

std::vector<std::string> clipNames(const Source& source) {
    const int variants = isScore(source) ? 1 : variantCount(source.text);
    if (variants == 1) return {source.name()};
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(variants));
    for (int variant = 0; variant < variants; ++variant)
        names.push_back(source.name() + "." + std::to_string(variant));
    return names;
}

void bakeSounds(const std::vector<Source>& sources, const Cache& cache, const Path& folder) {
    Orchestra orchestra;
    for (const Source& source : sources) source.blame([&] { bakeSound(source, cache, orchestra, folder); });
}

}  // namespace brenvale::baker
