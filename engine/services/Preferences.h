#pragma once

#include <string>
#include <string_view>

/// A small key-value store, kept in one file of the persistent data folder.
///
/// It is read on first use, and written by `save` and when the world ends. A damaged file is set aside and
/// the store starts empty. A key that is missing, or holds another type, reads as the fallback.
namespace brenvale::Preferences {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);

/// Writes any changes now. A failure is a warning, and leaves the earlier file as it was.
bool save();

}  // namespace brenvale::Preferences
