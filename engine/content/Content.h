#pragma once

#include <stdexcept>
#include <string>

namespace brenvale {

/// Baked content is missing or damaged. The message is one line, fit to show to the player.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the baked pictures, the sounds and the font are. See docs/content.md.
namespace Content {

/// The `content` folder beside the running program or above it, whatever the working directory is;
/// BRENVALE_CONTENT_DIR overrides it. Throws ContentError if there is none, so call it once at start-up.
std::string folder();

/// The typeface of all text, Dosis ExtraBold, as an OpenType file.
std::string fontPath();

}  // namespace Content
}  // namespace brenvale
