/*
 * Samples pictures from a running match and lays them out as one sheet. Called once a frame, watch
 * takes one picture when the countdown moment is reached, then adds play pictures at an even
 * interval and thins them when the store fills. finish picks from that store and passes its choice
 * to tiled, which copies them into a grid.
 */
#include "tools/driver/ContactSheet.h"

#include <algorithm>

#include "app/shell/Controller.h"

namespace brenvale {
namespace {

constexpr double kCountdownMoment = 1.3;
constexpr std::size_t kPlayFrames = 6;
constexpr std::size_t kMostKept = 4 * kPlayFrames;
constexpr int kGap = 8;

}  // namespace

void ContactSheet::watch() {
    if (!Controller::IsCreato() || !Controller::Instance()->scenaAttiva) return;
    matchSeconds_ += run_.frameSeconds();
    if (matchSeconds_ < kCountdownMoment) return;
    if (!countdown_) countdown_ = run_.picture();

    playSeconds_ += run_.frameSeconds();
    if (playSeconds_ < interval_ * static_cast<double>(play_.size() + 1)) return;
    play_.push_back(run_.picture());
    if (play_.size() < kMostKept) return;
    // Nobody knows how long the match will last, so every other frame goes and the interval doubles.
    for (std::size_t i = 0; i < kMostKept / 2; ++i) play_[i] = std::move(play_[2 * i + 1]);
    play_.resize(kMostKept / 2);
    // The first time, the 12 survivors were taken at 2.6, 5.2 and so on up to 31.2 seconds. Those
    // are multiples of the doubled interval, so the next one falls due at 13 * 2.6 and the spacing
    // stays even.
    interval_ *= 2;
}

Picture ContactSheet::finish() {
    const Picture last = run_.picture();
    std::vector<Picture> frames{countdown_.value_or(last)};
    for (std::size_t i = 0; i < kPlayFrames; ++i) {
        // With 12 pictures stored this takes indices 0, 2, 4, 6, 8 and 10. The largest index is
        // 11/13 of the size, so it stays in range; with fewer than six stored, some repeat.
        frames.push_back(play_.empty() ? last : play_[(2 * i + 1) * play_.size() / (2 * kPlayFrames + 1)]);
    }
    frames.push_back(last);
    return tiled(frames, 4);
}

Picture tiled(const std::vector<Picture>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Eight pictures in four columns give (8 + 3) / 4 = 2 rows, with gaps only between pictures.
    // The list must not be empty, and each picture must have the first one's size.
    Picture sheet{columns * (width + kGap) - kGap, (count + columns - 1) / columns * (height + kGap) - kGap};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, Color32::from(Color::white()));
    for (int i = 0; i < count; ++i) {
        const std::ptrdiff_t left = i % columns * (width + kGap);
        const std::ptrdiff_t top = i / columns * (height + kGap);
        for (std::ptrdiff_t row = 0; row < height; ++row) {
            std::copy_n(pictures[i].pixels.begin() + row * width, width,
                        sheet.pixels.begin() + (top + row) * sheet.width + left);
        }
    }
    return sheet;
}

}  // namespace brenvale
