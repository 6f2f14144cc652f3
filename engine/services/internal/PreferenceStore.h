#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/System.h"

namespace brenvale {

/// The state behind `Preferences`. On disk it is one JSON object whose members are integers and texts.
class PreferenceStore final : public System {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    PreferenceStore();
    ~PreferenceStore() override;

    /// Null for a missing key.
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    bool save();

private:
    std::string path_;
    Values values_;
    bool changed_ = false;
};

}  // namespace brenvale
