/*
 * Passes each call to the current world's PreferenceStore, so that all callers in one world share
 * the same values.
 */
#include "engine/services/Preferences.h"

#include "engine/scene/World.h"
#include "engine/services/internal/PreferenceStore.h"

namespace brenvale::Preferences {
namespace {

PreferenceStore& store() {
    return world().system<PreferenceStore>();
}

}  // namespace

bool has(std::string_view key) {
    return store().find(key) != nullptr;
}

int getInt(std::string_view key, int fallback) {
    // `get_if` gives null both for the null of a missing key and for a value of another type, so
    // either one ends in the fallback.
    const auto* value = std::get_if<int>(store().find(key));
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(store().find(key));
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    store().set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    store().set(key, std::string(value));
}

void remove(std::string_view key) {
    store().remove(key);
}

bool save() {
    return store().save();
}

}  // namespace brenvale::Preferences
