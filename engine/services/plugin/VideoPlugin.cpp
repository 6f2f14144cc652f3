/*
 * Decodes one clip with FFmpeg, pulling bytes from a VideoSource and pushing pictures and sound to
 * a VideoSink. A Decoder serves one run: it opens the container, the video codec and, where it
 * can, the sound, then feeds packets to the codecs in the file's order until the end, a failure or
 * the sink's refusal. Pictures are scaled to fit and converted to RGBA, sound is resampled to
 * stereo floats. FFmpeg reaches the source through two static callbacks that share one offset.
 */
#include "engine/services/plugin/VideoPlugin.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace brenvale {
namespace {

constexpr int kReadBufferBytes = 32 * 1024;
constexpr std::int64_t kMaxSourcePixels = std::int64_t{4096} * 2304;
/// Larger pictures are scaled down: each one is copied to the graphics device.
constexpr int kMaxSide = 1280;
constexpr double kUsualFrameSeconds = 1.0 / 30;

struct Release {
    void operator()(AVIOContext* io) const {
        // Freed through the context, because FFmpeg may have replaced the buffer that openFile()
        // allocated. Freeing the context does not free it.
        av_free(io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

class Decoder {
public:
    Decoder(VideoSource& source, VideoSink& sink) : source_(source), sink_(sink) {}

    const char* run() {
        if (!openFile()) return "it is not an MP4 or WebM file";
        if (!openCodec()) return "it has no video that can be decoded";
        // A clip whose sound cannot be decoded still shows its pictures.
        if (!openSound()) sound_ = nullptr;
        // A clip that runs to its end without one picture counts as damaged. A sink that asks to
        // stop makes decodeAll() false as well, and so gets this text too.
        return decodeAll() && hasDelivered_ ? nullptr : "it is damaged";
    }

private:
    static int read(void* decoder, std::uint8_t* into, int size) {
        Decoder& self = *static_cast<Decoder*>(decoder);
        const int count = self.source_.read(self.offset_, {into, static_cast<std::size_t>(size)});
        // Translates the source's convention into FFmpeg's, which expects an error code at the end
        // and not 0.
        if (count <= 0) return count == 0 ? AVERROR_EOF : AVERROR(EIO);
        self.offset_ += count;
        return count;
    }

    // Moves only the offset; the source hears of it at the next read. AVSEEK_SIZE asks for the
    // length and moves nothing, and AVSEEK_FORCE is a mere flag, masked off before the comparison.
    static std::int64_t seek(void* decoder, std::int64_t offset, int whence) {
        Decoder& self = *static_cast<Decoder*>(decoder);
        if (whence == AVSEEK_SIZE) return self.source_.size();
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET) return -1;
        return self.offset_ = offset;
    }

    bool openFile() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferBytes));
        io_.reset(avio_alloc_context(buffer, kReadBufferBytes, 0, this, &read, nullptr, &seek));
        AVFormatContext* format = buffer != nullptr && io_ ? avformat_alloc_context() : nullptr;
        if (format == nullptr) return false;
        // Set before opening, so that FFmpeg reads through the callbacks and the empty name given
        // below is never opened.
        format->pb = io_.get();
        // Playlist formats would have FFmpeg open whatever files and addresses they name.
        format->format_whitelist = av_strdup("mov,matroska");
        format->protocol_whitelist = av_strdup("none");
        if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return false;  // Which frees it.
        // Owned only from here on. A failed avformat_open_input() has already freed the context,
        // and an earlier owner would free it again.
        format_.reset(format);
        return true;
    }

    bool openCodec() {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0) return false;
        stream_ = format_->streams[index];
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0) return false;
        // Has the codec itself refuse larger pictures. The limit is on the product of the sides,
        // so 2304 by 4096 passes as 4096 by 2304 does.
        codec_->max_pixels = kMaxSourcePixels;
        return avcodec_open2(codec_.get(), codec, nullptr) >= 0;
    }

    // Needs stream_, so it runs after openCodec(): of several sound streams, FFmpeg prefers one
    // that belongs with the picture. It can fail after sound_ is set, which is why run() then
    // clears it: later steps take a sound_ that is not null to mean that codec and resampler are
    // ready.
    bool openSound() {
        const int rate = sink_.soundRate();
        if (rate <= 0) return false;
        const AVCodec* codec = nullptr;
        const int index =
            av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, stream_->index, &codec, 0);
        if (index < 0) return false;
        sound_ = format_->streams[index];
        soundCodec_.reset(avcodec_alloc_context3(codec));
        if (!soundCodec_ || avcodec_parameters_to_context(soundCodec_.get(), sound_->codecpar) < 0)
            return false;
        if (avcodec_open2(soundCodec_.get(), codec, nullptr) < 0) return false;
        return openResampler(rate);
    }

    /// To interleaved stereo floats at the sink's rate. Mono goes to both sides at its own level, as the
    /// engine's mono clips do.
    bool openResampler(int rate) {
        AVChannelLayout from{};
        // Some files give only the number of channels; the usual layout for that number is then
        // assumed.
        if (soundCodec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&from, soundCodec_->ch_layout.nb_channels);
        } else if (av_channel_layout_copy(&from, &soundCodec_->ch_layout) < 0) {
            return false;
        }
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        const int made = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, rate, &from,
                                             soundCodec_->sample_fmt, soundCodec_->sample_rate, 0, nullptr);
        // Read before the layout is released, which also resets its count.
        const bool isMono = from.nb_channels == 1;
        av_channel_layout_uninit(&from);
        if (made < 0) return false;
        resampler_.reset(resampler);
        // One row for each side and one column for the single input, hence the stride of 1. It has
        // to be set before swr_init(); otherwise libswresample chooses the level.
        constexpr double kMonoToBothSides[] = {1, 1};
        if (isMono && swr_set_matrix(resampler, kMonoToBothSides, 1) < 0) return false;
        return swr_init(resampler) >= 0;
    }

    bool decodeAll() {
        const Owned<AVPacket> packet(av_packet_alloc());
        // The two frames are allocated where the members are declared, so this is the first place
        // to notice that one failed.
        if (!packet || !picture_ || !soundFrame_) return false;
        int status = 0;
        while ((status = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_->index && !decode(packet.get())) return false;
            if (sound_ != nullptr && packet->stream_index == sound_->index) decodeSound(packet.get());
            // The packet is used again for the next read, so its data is let go first.
            av_packet_unref(packet.get());
        }
        if (sound_ != nullptr) decodeSound(nullptr);
        // Any status but the end of the file is a read error, and then the held-back pictures are
        // not asked for.
        return status == AVERROR_EOF && decode(nullptr);
    }

    /// A packet of sound that cannot be decoded is passed over; the stream fills the gap with silence. No
    /// packet drains the codec and the resampler.
    void decodeSound(const AVPacket* packet) {
        if (avcodec_send_packet(soundCodec_.get(), packet) < 0) return;
        while (avcodec_receive_frame(soundCodec_.get(), soundFrame_.get()) >= 0) {
            const AVFrame& from = *soundFrame_;
            const std::int64_t stamp = from.best_effort_timestamp;
            const double start = stamp == AV_NOPTS_VALUE
                                     ? nextSoundStart_
                                     : static_cast<double>(stamp) * av_q2d(sound_->time_base);
            // Where a frame with no timestamp will start. 1024 samples at 48000 Hz move it on by
            // about 0.021 seconds. The lower bound of 1 avoids a division by zero.
            nextSoundStart_ = start + static_cast<double>(from.nb_samples) / std::max(1, from.sample_rate);
            resample(const_cast<const std::uint8_t**>(from.extended_data), from.nb_samples, start);
        }
        if (packet == nullptr) resample(nullptr, 0, nextSoundStart_);
    }

    void resample(const std::uint8_t** samples, int count, double start) {
        // An upper bound that counts what the resampler still holds from earlier calls. The buffer
        // is made for it, two floats a frame, and cut below to what really came out.
        const int room = swr_get_out_samples(resampler_.get(), count);
        if (room <= 0) return;
        VideoSound sound{.samples = std::vector<float>(static_cast<std::size_t>(room) * 2), .start = start};
        auto* into = reinterpret_cast<std::uint8_t*>(sound.samples.data());
        const int made = swr_convert(resampler_.get(), &into, room, samples, count);
        // Zero is no failure: the resampler may keep a short input back until more follows.
        if (made <= 0) return;
        sound.samples.resize(static_cast<std::size_t>(made) * 2);
        sink_.takeSound(std::move(sound));
    }

    /// No packet drains the pictures that the codec has held back.
    bool decode(const AVPacket* packet) {
        if (avcodec_send_packet(codec_.get(), packet) < 0) return false;
        int status = 0;
        // Takes out all that is ready before the next packet goes in, since a codec whose output
        // is left waiting may refuse more input.
        while ((status = avcodec_receive_frame(codec_.get(), picture_.get())) >= 0) {
            VideoFrame frame = timedFrame();
            if (!convert(frame) || !sink_.take(std::move(frame))) return false;
            hasDelivered_ = true;
        }
        // EAGAIN means that the codec wants another packet, and the end of file that it has been
        // drained. Anything else is a failure.
        return status == AVERROR(EAGAIN) || status == AVERROR_EOF;
    }

    VideoFrame timedFrame() {
        const double tick = av_q2d(stream_->time_base);
        const std::int64_t stamp = picture_->best_effort_timestamp;
        const double rate = stream_->avg_frame_rate.num > 0 ? av_q2d(stream_->avg_frame_rate) : 0;
        VideoFrame frame;
        // The stamp counts ticks of the stream's time base: 512 ticks of 1/15360 start at 0.033
        // seconds. A picture without a stamp starts where the one before it ended.
        frame.start = stamp == AV_NOPTS_VALUE ? nextStart_ : static_cast<double>(stamp) * tick;
        frame.duration = rate > 0 ? 1 / rate : kUsualFrameSeconds;
        // FFmpeg marks an unknown length with a hugely negative number, so the 0 in the list wins
        // when neither the stream nor the file gives one.
        frame.clipLength = std::max({0.0, static_cast<double>(stream_->duration) * tick,
                                     static_cast<double>(format_->duration) / AV_TIME_BASE});
        nextStart_ = frame.start + frame.duration;
        return frame;
    }

    bool convert(VideoFrame& frame) {
        const AVFrame& from = *picture_;
        // With kMaxSide among the three, a picture is never enlarged: 1920 by 1080 has a longest
        // of 1920 and becomes 1280 by 720, while 640 by 360 has 1280 and stays as it is. The lower
        // bound of 1 keeps a very thin picture from losing a side: 4000 by 2 would round down to a
        // height of 0.
        const int longest = std::max({from.width, from.height, kMaxSide});
        frame.width = std::max(1, from.width * kMaxSide / longest);
        frame.height = std::max(1, from.height * kMaxSide / longest);
        // The call reuses the old scaler when nothing has changed, and otherwise frees it and
        // makes another. Hence release(): scaler_ must not free it a second time.
        scaler_.reset(sws_getCachedContext(scaler_.release(), from.width, from.height,
                                           static_cast<AVPixelFormat>(from.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_ || !fitConverted(frame.width, frame.height)) return false;
        // Only an error counts: on ARM, libswscale's vector code for a picture of the same size converts all
        // of it and reports 0 rows.
        if (sws_scale(scaler_.get(), from.data, from.linesize, 0, from.height, converted_->data,
                      converted_->linesize) < 0)
            return false;
        const auto width = static_cast<std::size_t>(frame.width);
        frame.pixels.resize(width * static_cast<std::size_t>(frame.height));
        // Row by row, because the padding makes linesize larger than the row itself at some
        // widths.
        for (int row = 0; row < frame.height; ++row) {
            std::memcpy(&frame.pixels[static_cast<std::size_t>(row) * width],
                        converted_->data[0] + static_cast<std::ptrdiff_t>(row) * converted_->linesize[0],
                        width * sizeof(Color32));
        }
        return true;
    }

    /// libswscale's vector code stores whole aligned blocks, and writes a little past the end of a row. The
    /// rows of a vector promise neither: on 32-bit ARM its storage is only 8-byte aligned, and a store that
    /// expects 16 stops the program. So it writes into a frame of its own, padded and aligned, and the rows
    /// are copied.
    bool fitConverted(int width, int height) {
        if (converted_ && converted_->width == width && converted_->height == height) return true;
        converted_.reset(av_frame_alloc());
        if (!converted_) return false;
        converted_->format = AV_PIX_FMT_RGBA;
        converted_->width = width;
        converted_->height = height;
        if (av_frame_get_buffer(converted_.get(), 0) >= 0) return true;
        // Its size is already set, so if it were kept, the next call would take it for ready
        // although it has no storage.
        converted_.reset();
        return false;
    }

    VideoSource& source_;
    VideoSink& sink_;
    std::int64_t offset_ = 0;
    // Declared before format_ and so destroyed after it, since the format points to it.
    Owned<AVIOContext> io_;
    Owned<AVFormatContext> format_;
    Owned<AVCodecContext> codec_;
    Owned<AVFrame> picture_{av_frame_alloc()};
    Owned<SwsContext> scaler_;
    Owned<AVFrame> converted_;
    const AVStream* stream_ = nullptr;
    // The sound's, when there is one to decode.
    const AVStream* sound_ = nullptr;
    Owned<AVCodecContext> soundCodec_;
    Owned<SwrContext> resampler_;
    Owned<AVFrame> soundFrame_{av_frame_alloc()};
    double nextSoundStart_ = 0;
    double nextStart_ = 0;
    bool hasDelivered_ = false;
};

}  // namespace

const char* brenvaleDecodeVideo(VideoSource& source, VideoSink& sink) {
    // The log level belongs to the whole process, so it is set once, whichever thread decodes
    // first.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    return Decoder(source, sink).run();
}

}  // namespace brenvale
