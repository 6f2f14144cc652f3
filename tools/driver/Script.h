#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "tools/driver/MenuUser.h"
#include "tools/driver/Soak.h"

namespace brenvale {

/// Carries out the lines of docs/driver.md's script language on a run.
class Script {
public:
    Script(AppRun& run, std::span<const PlayableGame> games, std::ostream& output)
        : run_(run), user_(run), games_(games), output_(output) {}

    /// Throws UsageError at the first line that makes no sense.
    void run(std::istream& lines);

private:
    using Words = std::vector<std::string>;

    void runLine(const std::string& line);
    void launch(const std::string& id, const std::string& mode);
    void printState() const;

    AppRun& run_;
    MenuUser user_;
    std::span<const PlayableGame> games_;
    std::ostream& output_;
};

/// Throws UsageError for an id that no game has.
const PlayableGame& gameCalled(std::span<const PlayableGame> games, const std::string& id);

/// Throws when the file cannot be written.
void savePicture(const Picture& picture, const std::string& path);

}  // namespace brenvale
