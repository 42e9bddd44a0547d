/*
 * Decodes a video file into RGBA frames on a thread of its own and hands them over by time.
 * Prepare opens the file, the container and the codec on the caller's thread; only then does the
 * decoding thread start, and from there on it alone uses them. Frames pass through a short queue
 * under mutex_: Hand waits while the queue is full, and TakeFrame makes room. The destructor sets
 * stopping_, wakes the thread and joins it before anything it uses is freed.
 */
#include "platform/desktop/libav_video_source.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace mg {
namespace {

constexpr int kBufferBytes = 64 * 1024;
// Bounds the memory held by waiting frames: at 1000 by 562 pixels and 4 bytes each, a frame takes
// about 2.2 MB and four take 9 MB.
constexpr size_t kFramesAhead = 4;
// The containers that hold ad videos. Others, such as playlists, may name further files.
constexpr char kContainers[] = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
constexpr int kMostFailedPackets = 50;
// A frame of a 4K video. The decoders make room for several frames of the size a file gives, so a larger
// video is refused before a frame of it is decoded.
constexpr int64_t kMostPixels = int64_t{3840} * 2160;

// For libav's functions that take the address of a pointer, free the object and set the pointer to
// null. Here that pointer is the local parameter.
template <class T, auto Free>
struct FreeWith {
  void operator()(T* object) const {
    if (object) Free(&object);
  }
};
using OwnedFormat = std::unique_ptr<AVFormatContext, FreeWith<AVFormatContext, avformat_close_input>>;
using OwnedCodec = std::unique_ptr<AVCodecContext, FreeWith<AVCodecContext, avcodec_free_context>>;
using OwnedFrame = std::unique_ptr<AVFrame, FreeWith<AVFrame, av_frame_free>>;
using OwnedPacket = std::unique_ptr<AVPacket, FreeWith<AVPacket, av_packet_free>>;
struct FreeScaler {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct FreeIo {
  void operator()(AVIOContext* io) const {
    if (!io) return;
    // Freeing the context does not free its buffer. The buffer is taken from the context because
    // libav may have replaced the one it was given.
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

int ReadFile(void* file, uint8_t* buffer, int size) {
  const size_t read = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<std::FILE*>(file));
  // libav expects an end-of-file code rather than 0. A read error gives 0 bytes too, and so also
  // ends the video.
  return read == 0 ? AVERROR_EOF : static_cast<int>(read);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  auto* file = static_cast<std::FILE*>(opaque);
  // This asks for the file's size and not for a move, so the position is put back afterwards.
  if (whence & AVSEEK_SIZE) {
    const long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return size;
  }
  // The force flag is libav's own and is masked out, since fseek knows only the plain origins.
  return std::fseek(file, static_cast<long>(offset), whence & ~AVSEEK_FORCE) == 0 ? std::ftell(file) : -1;
}

// A container may ask to open another file or address; none is opened.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char* url, int, AVDictionary**) {
  log::Warning("A video asked to open {}, which was refused", url ? url : "another file");
  return AVERROR(EPERM);
}

// The decoders that look into the streams refuse frames that are too large, as the stream's own does.
int FindStreamInfo(AVFormatContext& format) {
  // libav takes one dictionary for each stream known so far and leaves in it the options it did
  // not use, so all are freed afterwards.
  std::vector<AVDictionary*> options(format.nb_streams, nullptr);
  for (AVDictionary*& stream : options) av_dict_set_int(&stream, "max_pixels", kMostPixels, 0);
  const int result = avformat_find_stream_info(&format, options.data());
  for (AVDictionary*& stream : options) av_dict_free(&stream);
  return result;
}

// The size of the frames handed out: no larger than the source, nor than the largest side allowed.
std::pair<int, int> OutputSize(int width, int height) {
  const double shrink =
      std::min(1.0, static_cast<double>(VideoSource::kLargestSide) / std::max(width, height));
  // Clearing the lowest bit makes each side even, and 2 is the least. If the largest side were
  // 1000, a video of 2000 by 1126 would halve to 1000 by 563 and come out as 1000 by 562.
  return {std::max(2, static_cast<int>(width * shrink) & ~1),
          std::max(2, static_cast<int>(height * shrink) & ~1)};
}

class LibavVideoStream final : public VideoStream {
 public:
  static std::unique_ptr<VideoStream> Open(const std::string& path);

  ~LibavVideoStream() override {
    {
      const std::lock_guard lock(mutex_);
      // Set under the lock, so that Hand cannot miss it between testing its condition and going to
      // sleep.
      stopping_ = true;
    }
    roomMade_.notify_all();
    // There is no thread to join when Prepare failed.
    if (decoder_.joinable()) decoder_.join();
  }

  // Nothing means only that no frame is waiting; HasEnded tells whether more may come.
  std::optional<double> NextFrameSeconds() const override {
    const std::lock_guard lock(mutex_);
    return frames_.empty() ? std::nullopt : std::optional(frames_.front().seconds);
  }

  std::optional<VideoFrame> TakeFrame(double seconds) override {
    std::optional<VideoFrame> due;
    {
      const std::lock_guard lock(mutex_);
      // Takes every frame that is due and returns the latest, so a slow game skips frames instead
      // of falling behind. With frames at 0.00, 0.04 and 0.08, asking for 0.05 drops the first,
      // returns the second and leaves the third.
      while (!frames_.empty() && frames_.front().seconds <= seconds) {
        due = std::move(frames_.front());
        frames_.pop_front();
      }
    }
    if (due) roomMade_.notify_all();
    return due;
  }

  bool HasEnded() const override {
    const std::lock_guard lock(mutex_);
    // The decoder finishes ahead of the game, so the frames still queued must be taken first.
    return decoded_ && frames_.empty();
  }

 private:
  LibavVideoStream() = default;

  bool Prepare(const std::string& path);
  void Decode();
  void DecodeFrames();
  // False when the stream is to stop.
  bool Hand(VideoFrame frame);

  // The order matters: format_ reads through io_, which reads file_, and members are destroyed in
  // reverse, so each outlives its user.
  std::unique_ptr<std::FILE, CloseFile> file_;
  std::unique_ptr<AVIOContext, FreeIo> io_;
  OwnedFormat format_;
  OwnedCodec codec_;
  std::unique_ptr<SwsContext, FreeScaler> scaler_;
  int stream_ = -1;
  int width_ = 0, height_ = 0;
  // Negative until the first frame has been decoded.
  double firstSeconds_ = -1;

  mutable std::mutex mutex_;
  std::condition_variable roomMade_;
  std::deque<VideoFrame> frames_;
  bool decoded_ = false;
  bool stopping_ = false;
  std::thread decoder_;
};

std::unique_ptr<VideoStream> LibavVideoStream::Open(const std::string& path) {
  std::unique_ptr<LibavVideoStream> stream(new LibavVideoStream());
  if (!stream->Prepare(path)) return nullptr;
  // The bare pointer stays valid because the stream's destructor joins the thread.
  stream->decoder_ = std::thread([raw = stream.get()] { raw->Decode(); });
  return stream;
}

bool LibavVideoStream::Prepare(const std::string& path) {
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) return false;
  auto* buffer = static_cast<uint8_t*>(av_malloc(kBufferBytes));
  if (!buffer) return false;
  io_.reset(avio_alloc_context(buffer, kBufferBytes, 0, file_.get(), ReadFile, nullptr, SeekFile));
  if (!io_) {
    // io_ has not taken the buffer over, so it is freed by hand.
    av_free(buffer);
    return false;
  }

  AVFormatContext* format = avformat_alloc_context();
  if (!format) return false;
  format->pb = io_.get();
  // Tells libav that pb belongs to the caller, so closing the format leaves it to io_.
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  format->io_open = RefuseToOpen;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  av_dict_set(&options, "protocol_whitelist", "none", 0);
  // On failure the context is freed and set to null.
  int result = avformat_open_input(&format, nullptr, nullptr, &options);
  av_dict_free(&options);
  format_.reset(format);
  if (result < 0 || (result = FindStreamInfo(*format)) < 0) {
    log::Warning("Cannot read the video {}: {}", path, ErrorText(result));
    return false;
  }

  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) {
    log::Warning("The file {} holds no video that can be played", path);
    return false;
  }
  const AVCodecParameters& given = *format->streams[stream_]->codecpar;
  // Multiplied in 64 bits, as the sides come from the file and their product could overflow an
  // int. The codec gets the same limit below, for sizes that appear only within the stream.
  if (int64_t{given.width} * given.height > kMostPixels) {
    log::Warning("The video {} is {} by {} pixels, too large to play", path, given.width, given.height);
    return false;
  }
  codec_.reset(avcodec_alloc_context3(codec));
  if (codec_) codec_->max_pixels = kMostPixels;
  if (!codec_ || avcodec_parameters_to_context(codec_.get(), &given) < 0 ||
      (result = avcodec_open2(codec_.get(), codec, nullptr)) < 0 || codec_->width <= 0 ||
      codec_->height <= 0) {
    log::Warning("Cannot decode the video {}", path);
    return false;
  }
  std::tie(width_, height_) = OutputSize(codec_->width, codec_->height);
  return true;
}

void LibavVideoStream::Decode() {
  DecodeFrames();
  {
    const std::lock_guard lock(mutex_);
    // Set however decoding ended, failures included, so that HasEnded can become true and nobody
    // waits for a frame that will not come.
    decoded_ = true;
  }
}

void LibavVideoStream::DecodeFrames() {
  const OwnedPacket packet(av_packet_alloc());
  const OwnedFrame picture(av_frame_alloc()), rgba(av_frame_alloc());
  if (!packet || !picture || !rgba) return;
  rgba->format = AV_PIX_FMT_RGBA;
  rgba->width = width_;
  rgba->height = height_;
  if (av_frame_get_buffer(rgba.get(), 0) < 0) return;
  const AVRational timeBase = format_->streams[stream_]->time_base;
  int failures = 0;

  // Hands over every frame the decoder has ready. False means that the stream is to stop or that
  // no scaler could be made; a decoder that wants more data, or reports an error, gives true.
  const auto receive = [&]() -> bool {
    while (avcodec_receive_frame(codec_.get(), picture.get()) == 0) {
      if (picture->width <= 0 || picture->height <= 0) continue;
      // Reuses the scaler while the picture's size and format stay the same, and otherwise
      // replaces it. Ownership is released first because the call may free the old one.
      scaler_.reset(sws_getCachedContext(scaler_.release(), picture->width, picture->height,
                                         static_cast<AVPixelFormat>(picture->format), width_, height_,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
      if (!scaler_) return false;
      // The scaler may write past the end of a row, so it fills a padded picture of libav's own first.
      sws_scale(scaler_.get(), picture->data, picture->linesize, 0, picture->height, rgba->data,
                rgba->linesize);
      VideoFrame frame{.width = width_, .height = height_};
      const size_t row = static_cast<size_t>(width_) * 4;
      frame.pixels.resize(row * height_);
      for (int y = 0; y < height_; ++y) {
        // Copied row by row, since libav may pad its rows: 638 pixels need 2552 bytes, but a row
        // may span 2560.
        std::memcpy(&frame.pixels[row * y], rgba->data[0] + static_cast<ptrdiff_t>(rgba->linesize[0]) * y,
                    row);
      }
      const int64_t stamp = picture->best_effort_timestamp;
      const double seconds = stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * av_q2d(timeBase);
      if (firstSeconds_ < 0) firstSeconds_ = seconds;
      // Times count from the first frame. With a time base of 1/3000, stamps 9000 and 9120 are
      // 3.00 and 3.04 seconds, and become 0 and 0.04. A frame without a stamp counts as 0 before
      // the subtraction, and no result is negative.
      frame.seconds = std::max(0.0, seconds - firstSeconds_);
      av_frame_unref(picture.get());
      if (!Hand(std::move(frame))) return false;
    }
    return true;
  };

  while (av_read_frame(format_.get(), packet.get()) >= 0) {
    const bool ours = packet->stream_index == stream_;
    const int sent = ours ? avcodec_send_packet(codec_.get(), packet.get()) : 0;
    av_packet_unref(packet.get());
    // Damaged packets are passed over until the 51st failure in the whole stream. A decoder that
    // is merely full does not count as failing.
    if (sent < 0 && sent != AVERROR(EAGAIN) && ++failures > kMostFailedPackets) return;
    if (ours && !receive()) return;
  }
  // An empty packet marks the end and makes the decoder release the frames it was holding back.
  avcodec_send_packet(codec_.get(), nullptr);
  receive();
}

bool LibavVideoStream::Hand(VideoFrame frame) {
  std::unique_lock lock(mutex_);
  // Blocks the decoding thread while the queue is full, until TakeFrame or the destructor wakes
  // it.
  roomMade_.wait(lock, [this] { return stopping_ || frames_.size() < kFramesAhead; });
  if (stopping_) return false;
  frames_.push_back(std::move(frame));
  return true;
}

}  // namespace

// The level holds for the whole process, not just for this source.
LibavVideoSource::LibavVideoSource() { av_log_set_level(AV_LOG_FATAL); }

std::unique_ptr<VideoStream> LibavVideoSource::Open(const std::string& path) {
  return LibavVideoStream::Open(path);
}

}  // namespace mg
