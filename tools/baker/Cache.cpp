/*
 * Looks up baked bytes in a folder by a digest of baker version and ingredients, and calls the
 * bake function on a miss. Without a folder it bakes on every call.
 */
#include "tools/baker/Cache.h"

#include <glib.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace brenvale::baker {
namespace {

std::string digestOf(const std::string& text) {
    // GLib allocates the string, so g_free must release it.
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
    return digest.get();
}

}  // namespace

Cache::Cache(Path folder, std::string bakerVersion)
    : folder_(std::move(folder)), bakerVersion_(std::move(bakerVersion)) {}

Cache Cache::forUser(std::string bakerVersion) {
    const char* chosen = std::getenv("BRENVALE_BAKE_CACHE");
    // A variable that is set but empty gives an empty path, which turns caching off.
    return {chosen ? Path(chosen) : Path(g_get_user_cache_dir()) / "brenvale-baker", std::move(bakerVersion)};
}

std::string Cache::fetch(const std::string& ingredients, const std::function<std::string()>& bake) const {
    if (folder_.empty()) return bake();
    const Path entry = folder_ / digestOf(bakerVersion_ + ingredients);
    // An empty entry counts as a miss and is baked again.
    if (std::optional<std::string> known = tryReadFile(entry); known && !known->empty()) return *known;
    std::string bytes = bake();
    try {
        writeFile(entry, bytes);
    } catch (const std::exception& error) {
        // The bytes are already made, so a failed write costs only the next run's time.
        std::cerr << "note: not cached: " << error.what() << '\n';
    }
    return bytes;
}

}  // namespace brenvale::baker
