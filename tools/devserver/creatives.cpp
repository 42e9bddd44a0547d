/*
 * Paints a flower over a vertical colour gradient in a plain RGBA buffer and turns it into PNG or
 * MP4 bytes in memory with FFmpeg. Draw builds the picture out of Disc and Flower, which both end
 * in Blend. FrameOf then copies the canvas into an FFmpeg frame, which EncodePng compresses as it
 * is and EncodeVideo first converts to YUV, drawing a new canvas for each frame. A failed check
 * ends in std::runtime_error.
 */
#include "tools/devserver/creatives.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mg::creatives {
namespace {

constexpr uint32_t kInk = 0x6b3a24;
constexpr int kPetals = 8;

void Check(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("cannot encode the creative: ") + what);
}

struct Rgb {
  double r, g, b;
};
Rgb Unpack(uint32_t colour) {
  return {static_cast<double>((colour >> 16) & 0xff), static_cast<double>((colour >> 8) & 0xff),
          static_cast<double>(colour & 0xff)};
}

// Coverage is the new colour's share of the pixel, capped at 1: a channel of 100 under a colour of
// 200 at 0.25 becomes 75 + 50 = 125. Points outside the canvas are dropped, so shapes may hang
// over its edges.
void Blend(Canvas& canvas, int x, int y, Rgb colour, double coverage) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || coverage <= 0) return;
  uint8_t* pixel = &canvas.pixels[(static_cast<size_t>(y) * canvas.width + x) * 4];
  const double keep = 1 - std::min(1.0, coverage);
  pixel[0] = static_cast<uint8_t>(pixel[0] * keep + colour.r * (1 - keep));
  pixel[1] = static_cast<uint8_t>(pixel[1] * keep + colour.g * (1 - keep));
  pixel[2] = static_cast<uint8_t>(pixel[2] * keep + colour.b * (1 - keep));
  pixel[3] = 255;
}

// A round spot with a soft edge one pixel wide.
void Disc(Canvas& canvas, double cx, double cy, double radius, uint32_t colour) {
  const Rgb rgb = Unpack(colour);
  for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
      // Measured from the pixel's centre, hence the 0.5. Coverage falls from 1 to 0 between radius
      // - 0.5 and radius + 0.5, so a pixel exactly on the radius is half covered.
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      Blend(canvas, x, y, rgb, radius + 0.5 - distance);
    }
  }
}

void Flower(Canvas& canvas, double cx, double cy, double size, const Palette& palette, double turn) {
  // At least 2 pixels, so that a small flower keeps a visible line: a size of 50 would give only
  // 1.5.
  const double outline = std::max(2.0, size * 0.03);
  // All the inked petals are painted before the coloured ones, which then cover the ink wherever
  // petals overlap. Painting petal by petal would leave lines inside the flower.
  for (const bool inked : {true, false}) {
    for (int petal = 0; petal < kPetals; ++petal) {
      const double angle = turn + petal * 2 * std::numbers::pi / kPetals;
      Disc(canvas, cx + std::cos(angle) * size * 0.55, cy + std::sin(angle) * size * 0.55,
           size * 0.38 + (inked ? outline : 0), inked ? kInk : palette.petal);
    }
  }
  // The heart hides the inner ends of the petals, so it has to come after them, and its highlight
  // last.
  Disc(canvas, cx, cy, size * 0.36 + outline, kInk);
  Disc(canvas, cx, cy, size * 0.36, palette.heart);
  Disc(canvas, cx - size * 0.12, cy - size * 0.12, size * 0.08, 0xffffff);
}

// FFmpeg's free functions take the address of the pointer, while a unique_ptr deleter gets the
// pointer itself; this bridges the two.
template <class T, auto Free>
struct Freed {
  void operator()(T* object) const { Free(&object); }
};
using OwnedCodec = std::unique_ptr<AVCodecContext, Freed<AVCodecContext, avcodec_free_context>>;
using OwnedFrame = std::unique_ptr<AVFrame, Freed<AVFrame, av_frame_free>>;
using OwnedPacket = std::unique_ptr<AVPacket, Freed<AVPacket, av_packet_free>>;

OwnedFrame FrameOf(const Canvas& canvas) {
  OwnedFrame frame(av_frame_alloc());
  Check(frame != nullptr, "no frame");
  frame->format = AV_PIX_FMT_RGBA;
  frame->width = canvas.width;
  frame->height = canvas.height;
  // The buffer's size is worked out from the format, width and height, which must therefore be set
  // first.
  Check(av_frame_get_buffer(frame.get(), 0) == 0, "no frame buffer");
  for (int y = 0; y < canvas.height; ++y) {
    // Copied row by row because FFmpeg may pad its rows, which makes linesize larger than width *
    // 4.
    std::copy_n(&canvas.pixels[static_cast<size_t>(y) * canvas.width * 4], canvas.width * 4,
                frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0]);
  }
  return frame;
}

}  // namespace

Canvas Draw(int width, int height, const Palette& palette, double phase) {
  Canvas canvas{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  const Rgb sky = Unpack(palette.sky), ground = Unpack(palette.ground);
  for (int y = 0; y < height; ++y) {
    const double t = static_cast<double>(y) / height;
    const Rgb mixed{sky.r + (ground.r - sky.r) * t, sky.g + (ground.g - sky.g) * t,
                    sky.b + (ground.b - sky.b) * t};
    for (int x = 0; x < width; ++x) Blend(canvas, x, y, mixed, 1);
  }
  // Taken from the shorter side, so that the flower fits both orientations: 540 by 900 gives
  // 172.8.
  const double size = std::min(width, height) * 0.32;
  Disc(canvas, width * 0.8, height * 0.18, size * 0.35, 0xfff8ea);
  // The centre stays 0.9 sizes away from either side. At 640 by 360 the size is 115.2, so x runs
  // from 103.68 at phase 0 to 536.32 at phase 1, with half a turn on the way.
  Flower(canvas, size * 0.9 + (width - 1.8 * size) * phase, height * 0.55, size, palette,
         phase * std::numbers::pi);
  return canvas;
}

std::string EncodePng(const Canvas& canvas) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
  Check(codec != nullptr, "no PNG encoder");
  const OwnedCodec context(avcodec_alloc_context3(codec));
  context->width = canvas.width;
  context->height = canvas.height;
  context->pix_fmt = AV_PIX_FMT_RGBA;
  // The encoder needs a time base to open, even for a still picture.
  context->time_base = {1, 1};
  Check(avcodec_open2(context.get(), codec, nullptr) == 0, "PNG encoder will not open");
  const OwnedFrame frame = FrameOf(canvas);
  const OwnedPacket packet(av_packet_alloc());
  Check(avcodec_send_frame(context.get(), frame.get()) == 0 &&
            avcodec_receive_packet(context.get(), packet.get()) == 0,
        "PNG encoder refused the picture");
  return {reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size)};
}

std::string EncodeVideo(int width, int height, const Palette& palette, double seconds, int fps) {
  AVFormatContext* output = nullptr;
  Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr) >= 0, "no MP4 muxer");
  const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owned(output, avformat_free_context);
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  Check(codec != nullptr, "no MPEG-4 encoder");
  AVStream* stream = avformat_new_stream(output, nullptr);
  const OwnedCodec context(avcodec_alloc_context3(codec));
  Check(stream && context, "no stream");
  context->width = width;
  context->height = height;
  context->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one frame, so the frame's index can serve as its timestamp.
  context->time_base = {1, fps};
  context->framerate = {fps, 1};
  // At least one key frame a second; with frag_keyframe below, each key frame also starts a new
  // fragment.
  context->gop_size = fps;
  context->bit_rate = 1'200'000;
  // MP4 stores the codec's headers once, in the file's header, so the encoder must hand them over
  // separately. The flag only works when set before the encoder opens.
  if (output->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(context.get(), codec, nullptr) == 0, "MPEG-4 encoder will not open");
  // Has to follow avcodec_open2, which is what fills in the codec headers copied here.
  Check(avcodec_parameters_from_context(stream->codecpar, context.get()) >= 0, "no stream parameters");
  stream->time_base = context->time_base;

  Check(avio_open_dyn_buf(&output->pb) == 0, "no buffer");
  AVDictionary* options = nullptr;
  // Written as it goes, with nothing to go back and fill in.
  av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
  const int header = avformat_write_header(output, &options);
  // Freed before the check, so that a failed header does not leak what is left of the options.
  av_dict_free(&options);
  Check(header >= 0, "no header");

  // Both sides have the same size: only the pixel format changes.
  const std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler(
      sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                     nullptr, nullptr),
      sws_freeContext);
  const OwnedFrame yuv(av_frame_alloc());
  yuv->format = AV_PIX_FMT_YUV420P;
  yuv->width = width;
  yuv->height = height;
  Check(scaler && av_frame_get_buffer(yuv.get(), 0) == 0, "no converter");
  const OwnedPacket packet(av_packet_alloc());
  // One frame sent in may yield no packet, one or several, so this reads until the encoder has
  // none ready.
  const auto drain = [&] {
    while (avcodec_receive_packet(context.get(), packet.get()) == 0) {
      packet->duration = 1;
      // Writing the header may have changed the stream's time base, so times counted in frames are
      // converted to it.
      av_packet_rescale_ts(packet.get(), context->time_base, stream->time_base);
      packet->stream_index = stream->index;
      Check(av_interleaved_write_frame(output, packet.get()) == 0, "cannot write a frame");
    }
  };
  // Fractions of a frame are cut off, but one frame is always made. 2 seconds at 15 fps give 30
  // frames, with phases from 0 to 29/30.
  const int frames = std::max(1, static_cast<int>(seconds * fps));
  for (int index = 0; index < frames; ++index) {
    const OwnedFrame rgba = FrameOf(Draw(width, height, palette, static_cast<double>(index) / frames));
    // The encoder may still hold the previous picture's buffer; in that case the frame gets a new
    // one before it is overwritten.
    Check(av_frame_make_writable(yuv.get()) == 0, "frame not writable");
    sws_scale(scaler.get(), rgba->data, rgba->linesize, 0, height, yuv->data, yuv->linesize);
    yuv->pts = index;
    Check(avcodec_send_frame(context.get(), yuv.get()) == 0, "encoder refused a frame");
    drain();
  }
  // A null frame says that no more will come, so that the last drain gets the packets the encoder
  // held back. Both must happen before the trailer is written.
  avcodec_send_frame(context.get(), nullptr);
  drain();
  const int trailer = av_write_trailer(output);
  if (trailer < 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(trailer, text, sizeof text);
    throw std::runtime_error(std::string("cannot encode the creative: ") + text);
  }

  // Closing the buffer hands its bytes to this function, which copies them and frees them. pb is
  // cleared because the context outlives the buffer.
  uint8_t* bytes = nullptr;
  const int size = avio_close_dyn_buf(output->pb, &bytes);
  output->pb = nullptr;
  std::string video(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
  av_free(bytes);
  return video;
}

}  // namespace mg::creatives
