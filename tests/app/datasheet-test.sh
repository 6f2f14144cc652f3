#!/usr/bin/env bash
# Holds check-datasheet.py to finding, one line each, a game's undocumented fields and its shared tags written
# as strings, and to nothing else.
# usage: datasheet-test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/app/content" "$scratch/games/demo" "$scratch/tools/new-game/template"
cp "$here/app/content/Tags.h" "$scratch/app/content/"

cat >"$scratch/games/demo/Thing.h" <<'CPP'
namespace brenvale::demo {

/// Squares along a side.
inline constexpr int kSide = 8;

struct Place {
    int column = 0;
    /// From red's end.
    int row = 0;

    bool operator==(const Place&) const = default;
};

class Thing : public Component {
public:
    enum class Mode { Slow, Fast };

    Thing() = default;
    explicit Thing(int count) : count_{count}, mode_{Mode::Slow} {}

    /// Seconds of a turn; more is slower.
    float turn = 1;
    /// The least and the most of it.
    Vec2 least{0.5F, 1.5F};
    Vec2 most{1, 2};

    float speed = 2;
    std::function<void(int)> told;
    Curve curve{{{0, 0, 3, 3}, {1, 1, 0, 0}}, CurveWrap::PingPong};
    // Not a doc comment.
    Ref<Node> ball;
    int kept = 0;  ///< In points.
    static constexpr float kReach = 2;

    void onFrame() override { speed = 1; }

private:
    int count_ = 0;
    Mode mode_ = Mode::Slow;
    struct Pose {
        Vec3 at;
    };
};

}  // namespace brenvale::demo
CPP
cat >"$scratch/games/demo/tree.cpp" <<'CPP'
void tree(Node& root) {
    root.child("Palla").tagged("Palla");  // "Porta" in a comment is no finding.
    root.child("Wall").tagged(Tags::kMuro);
}
CPP
cat >"$scratch/tools/new-game/template/layout.h" <<'CPP'
inline constexpr const char* kGoalTag = "Porta";
struct Sizes {
    float width = 1;
};
CPP

expected='games/demo/Thing.h:7: the public field `column` has no doc comment
games/demo/Thing.h:27: the public field `speed` has no doc comment
games/demo/Thing.h:28: the public field `told` has no doc comment
games/demo/Thing.h:29: the public field `curve` has no doc comment
games/demo/Thing.h:31: the public field `ball` has no doc comment
games/demo/Thing.h:33: the public field `kReach` has no doc comment
tools/new-game/template/layout.h:3: the public field `width` has no doc comment
games/demo/tree.cpp:2: "Palla" is the shared tag Tags::kPalla; write that name instead
tools/new-game/template/layout.h:1: "Porta" is the shared tag Tags::kPorta; write that name instead'
output=$("$here/tools/scripts/check-datasheet.py" "$scratch" 2>/dev/null)
status=$?
if ((status != 1)) || [[ $output != "$expected" ]]; then
    echo "check-datasheet.py: exit code $status, and:" >&2
    diff <(echo "$expected") <(echo "$output") >&2
    exit 1
fi
