#pragma once

#include <memory>
#include <string>

namespace brenvale {

class Texture;

/// A picture that the build did not bake, such as a publisher's. Null for an empty path and, with a warning,
/// for a file that cannot be read or has a side of over 4096 pixels.
std::shared_ptr<const Texture> loadPng(const std::string& path);

}  // namespace brenvale
