/*
 * Turns a creative's file into the sprite that an Image draws. Picture and video each keep their
 * own texture and sprite, and raise the texture's revision whenever its content changes.
 */
#include "monetization/cross_promo/creative_view.h"

#include "engine/scene/time.h"
#include "platform/picture_decoder.h"

namespace mg {

bool CreativePicture::Load(const std::string& path) {
  sprite = nullptr;
  std::optional<Texture> decoded = path.empty() ? std::nullopt : Service<PictureDecoder>().Decode(path);
  if (!decoded) return false;
  // The decoded texture replaces the whole member, its revision included. The old count is carried
  // over, so it keeps rising from one load to the next.
  const int revision = texture_.revision + 1;
  texture_ = std::move(*decoded);
  texture_.revision = revision;
  picture_ = Sprite::Of(texture_);
  sprite = &picture_;
  return true;
}

bool VideoPlayer::Play(const std::string& path) {
  stream_ = path.empty() ? nullptr : Service<VideoSource>().Open(path);
  clock_ = 0;
  return stream_ != nullptr;
}

void VideoPlayer::Update() {
  if (!stream_) return;
  const std::optional<double> next = stream_->NextFrameSeconds();
  if (!next) {
    // Either the end, or the decoder is behind: the clock waits for it.
    if (stream_->HasEnded()) stream_.reset();
    return;
  }
  // Moves on only when a next frame is known, and is never behind the frame on show.
  clock_ = std::max(clock_ + Time::RealDelta(), frameSeconds_);
  std::optional<VideoFrame> frame = stream_->TakeFrame(clock_);
  if (!frame) return;
  // The sprite is made anew only for a new size; otherwise new pixels are enough.
  if (texture_.width != frame->width || texture_.height != frame->height) {
    texture_.width = frame->width;
    texture_.height = frame->height;
    picture_ = Sprite::Of(texture_);
  }
  texture_.pixels = std::move(frame->pixels);
  ++texture_.revision;
  sprite = &picture_;
  frameSeconds_ = frame->seconds;
  ++framesShown_;
}

}  // namespace mg
