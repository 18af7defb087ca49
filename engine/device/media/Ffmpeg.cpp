#include "engine/device/media/Ffmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <span>
#include <system_error>
#include <thread>
#include <tuple>

#include "engine/base/Handle.h"

namespace nightlanterns {
namespace {

// The decoded frames of one track of a file, in order.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);  // the caller reports a bad file, in one line
        AVFormatContext* format = nullptr;
        if (avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, nullptr) < 0) return;
        _format.reset(format);
        _stream = find(type);
        if (_stream == nullptr) return;

        const AVCodec* codec = avcodec_find_decoder(_stream->codecpar->codec_id);
        _codec.reset(avcodec_alloc_context3(codec));
        _codec->pkt_timebase = _stream->time_base;
        _failed = codec == nullptr || avcodec_parameters_to_context(_codec.get(), _stream->codecpar) < 0 ||
                  avcodec_open2(_codec.get(), codec, nullptr) < 0;
    }

    bool failed() const { return _failed; }
    // Some packet did not decode, and was left out.
    bool damaged() const { return _damaged; }
    bool fileHas(AVMediaType type) const { return find(type) != nullptr; }
    // As the file's header gives it, before anything is decoded. Zero if it does not say.
    Seconds duration() const {
        return _stream->duration > 0 ? static_cast<double>(_stream->duration) * av_q2d(_stream->time_base) : 0;
    }
    const AVCodecParameters& parameters() const { return *_stream->codecpar; }
    Seconds timeOf(const AVFrame& frame) const {
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base);
    }

    // Good until the next call. Null at the end of the track, and after a failure. A packet that
    // does not decode costs only its own moment: the decoder goes on with the next one.
    const AVFrame* next() {
        while (!_failed) {
            const int status = avcodec_receive_frame(_codec.get(), _frame.get());
            if (status == 0) return _frame.get();
            if (status == AVERROR_EOF) break;
            _damaged = _damaged || status != AVERROR(EAGAIN);
            _failed = !feed();
        }
        return nullptr;
    }

private:
    const AVStream* find(AVMediaType type) const {
        for (const AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
            if (stream->codecpar->codec_type == type) return stream;
        }
        return nullptr;
    }

    bool feed() {
        av_packet_unref(_packet.get());
        const int status = av_read_frame(_format.get(), _packet.get());
        if (status == AVERROR_EOF) return avcodec_send_packet(_codec.get(), nullptr) == 0;
        if (status < 0) return false;
        if (_packet->stream_index == _stream->index && avcodec_send_packet(_codec.get(), _packet.get()) < 0) {
            _damaged = true;
        }
        return true;
    }

    Handle<AVFormatContext, avformat_close_input> _format;
    Handle<AVCodecContext, avcodec_free_context> _codec;
    Handle<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    Handle<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    const AVStream* _stream = nullptr;
    bool _failed = true;
    bool _damaged = false;
};

bool fits(int width, int height) { return width <= Decoder::kLargestPicture && height <= Decoder::kLargestPicture; }

using Resampler = Handle<SwrContext, swr_free>;

Resampler makeResampler(const AVFrame& frame) {
    AVChannelLayout from;
    AVChannelLayout to;
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, Sound::kChannels);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, Sound::kRate, &from,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    Resampler resampler(context);
    static constexpr std::array kBothSides{1.0, 1.0};
    if (resampler && from.nb_channels == 1) swr_set_matrix(context, kBothSides.data(), 1);
    return resampler && swr_init(context) == 0 ? std::move(resampler) : nullptr;
}

// Without a frame it appends what the resampler still holds.
void append(Sound& sound, SwrContext& resampler, const AVFrame* frame) {
    const int given = frame != nullptr ? frame->nb_samples : 0;
    const int room = std::max(swr_get_out_samples(&resampler, given), 0);
    const std::size_t start = sound.samples.size();
    sound.samples.resize(start + std::size_t{Sound::kChannels} * room);
    auto* out = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
    const auto** in = frame != nullptr ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    const int made = std::max(swr_convert(&resampler, &out, room, in, given), 0);
    sound.samples.resize(start + std::size_t{Sound::kChannels} * made);
}

class FfmpegVideo final : public VideoStream {
public:
    explicit FfmpegVideo(Track track) : _track(std::move(track)), _hasSound(_track.fileHas(AVMEDIA_TYPE_AUDIO)) {}

    bool hasSound() const override { return _hasSound; }

    std::optional<Frame> nextFrame() override {
        const std::lock_guard lock(_mutex);
        if (_frames.empty()) return std::nullopt;
        Frame frame = std::move(_frames.front());
        _frames.pop_front();
        _taken.notify_one();
        return frame;
    }

    State state() const override {
        const std::lock_guard lock(_mutex);
        return _frames.empty() ? _state : State::Decoding;
    }

private:
    static constexpr std::size_t kFramesAhead = 4;

    void decode(const std::stop_token& stop) {
        std::optional<Seconds> start;
        const AVFrame* decoded = nullptr;
        bool outOfMemory = false;
        try {
            // Unlike a sound, a video stops at a damaged packet: the pictures after it would be garbled.
            while (!stop.stop_requested() && (decoded = _track.next()) != nullptr && !_track.damaged() &&
                   prepareScaler(*decoded)) {
                if (!start) start = _track.timeOf(*decoded);
                Frame frame{toImage(*decoded), _track.timeOf(*decoded) - *start};
                std::unique_lock lock(_mutex);
                _taken.wait(lock, stop, [this] { return _frames.size() < kFramesAhead; });
                _frames.push_back(std::move(frame));
            }
        } catch (const std::bad_alloc&) {
            // A picture that finds no memory fails the video, as a damaged one does.
            outOfMemory = true;
        }
        const std::lock_guard lock(_mutex);
        _state = start && decoded == nullptr && !_track.failed() && !outOfMemory ? State::Finished : State::Failed;
    }

    bool prepareScaler(const AVFrame& frame) {
        if (!fits(frame.width, frame.height)) return false;
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (_scaler == nullptr) return false;
        // The scaler assumes the colour matrix of standard-definition television, but high-definition
        // video is made with another, which only the frame names. Likewise it sees a full range only
        // in the older full-range pixel formats, where newer decoders mark it on the frame.
        int* from = nullptr;
        int* to = nullptr;
        int fullFrom = 0;
        int fullTo = 0;
        int brightness = 0;
        int contrast = 0;
        int saturation = 0;
        sws_getColorspaceDetails(_scaler.get(), &from, &fullFrom, &to, &fullTo, &brightness, &contrast, &saturation);
        sws_setColorspaceDetails(_scaler.get(), sws_getCoefficients(frame.colorspace),
                                 fullFrom | static_cast<int>(frame.color_range == AVCOL_RANGE_JPEG), to, fullTo,
                                 brightness, contrast, saturation);
        return true;
    }

    Image toImage(const AVFrame& frame) {
        Image image = Image::blank(frame.width, frame.height);
        // The scaler's vector code may write a little past the last row.
        image.pixels.resize(image.pixels.size() + AV_INPUT_BUFFER_PADDING_SIZE);
        const std::array<std::uint8_t*, 4> planes{image.pixels.data()};
        const std::array<int, 4> pitches{image.pitch()};
        sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), pitches.data());
        return image;
    }

    Track _track;
    const bool _hasSound;
    Handle<SwsContext, sws_freeContext> _scaler;

    mutable std::mutex _mutex;
    std::condition_variable_any _taken;
    std::deque<Frame> _frames;
    State _state = State::Decoding;
    std::jthread _thread{[this](const std::stop_token& stop) { decode(stop); }};
};

// An allocation that fails leaves the file unreadable, and the game without it.
std::optional<Sound> decodeSound(const std::filesystem::path& file, bool& damaged) try {
    Track track(file, AVMEDIA_TYPE_AUDIO);
    if (track.failed() || track.duration() > Decoder::kLongestSound) return std::nullopt;

    // A file may change its sample format, rate or channels at any frame, and the resampler would
    // read out of bounds if the layout changed under it, so each change gets a resampler of its own.
    // Its layout is made from the number of channels alone.
    const auto formatOf = [](const AVFrame& frame) {
        return std::tuple(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    };
    Resampler resampler;
    std::tuple<int, int, int> madeFor{};
    bool skipped = false;
    // The header may not give the length, or may lie about it.
    constexpr auto kLongest = static_cast<std::int64_t>(Decoder::kLongestSound * Sound::kRate);
    std::int64_t given = 0;
    bool took = false;
    Sound sound;
    for (const AVFrame* frame = track.next(); frame != nullptr; frame = track.next()) {
        if (!resampler || formatOf(*frame) != madeFor) {
            if (resampler) append(sound, *resampler, nullptr);
            resampler = makeResampler(*frame);
            madeFor = formatOf(*frame);
        }
        // What no resampler takes is left out, like a packet that does not decode.
        skipped = skipped || !resampler;
        if (!resampler) continue;
        if ((given += av_rescale(frame->nb_samples, Sound::kRate, frame->sample_rate)) > kLongest) return std::nullopt;
        append(sound, *resampler, frame);
        took = true;
    }
    if (!took) return std::nullopt;
    if (resampler) append(sound, *resampler, nullptr);
    sound.samples.shrink_to_fit();
    damaged = track.damaged() || skipped;
    return sound;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

std::unique_ptr<VideoStream> openVideo(const std::filesystem::path& file) try {
    Track track(file, AVMEDIA_TYPE_VIDEO);
    if (track.failed() || !fits(track.parameters().width, track.parameters().height)) return nullptr;
    return std::make_unique<FfmpegVideo>(std::move(track));
} catch (const std::bad_alloc&) {
    return nullptr;
} catch (const std::system_error&) {
    // The decoding thread could not start: its stack is memory too.
    return nullptr;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const MediaDecoders nightlanternsMediaDecoders{decodeSound, openVideo};

}  // namespace nightlanterns
