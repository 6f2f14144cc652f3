/*
 * Stacks an ink backing, the video picture and a frame image inside `rect`, and sets the video to
 * loop and keep its aspect.
 */
#include "app/content/widgets/videoFrame.h"

#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/widgets/picture.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace brenvale::widgets {

VideoStreaming& videoFrame(UiRect& rect, Color ground) {
    // Has the same inset as the picture, so ink shows wherever the video's kept aspect leaves a
    // gap.
    decoration(rect.child("Backing").fill(kOutline), {}, Palette::kInk);
    UiRect& picture = rect.child("Picture").fill(kOutline);
    picture.add<AudioPlayer>();  // The clip's sound, which the video finds as its own.
    VideoStreaming& video = *picture.add<VideoStreaming>();
    video.rawImage->setKeepsAspect();
    video.videoPlayer->setLoop(true);
    // Comes last so that it lies over the picture and can cover its corners.
    decoration(rect.child("Frame"), shared::art::videoFrame, ground).setSliced();
    return video;
}

}  // namespace brenvale::widgets
