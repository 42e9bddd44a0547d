#include "platform/desktop/sdl_picture_decoder.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/desktop/picture_header.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_block_cap.h"

namespace mg {
namespace {

constexpr int kBytesPerPixel = 4;

// The test of the file's first bytes for a kind of picture, and the reading of its size from its header.
struct Kind {
  int (*is)(SDL_RWops*);
  std::optional<picture_header::Size> (*size)(SDL_RWops*);
};

// The kind that the ending names.
std::optional<Kind> KindOf(const std::string& path) {
  std::string ending = std::filesystem::path(path).extension().string();
  for (char& letter : ending) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (ending == ".png") return Kind{IMG_isPNG, picture_header::Png};
  if (ending == ".jpg" || ending == ".jpeg") return Kind{IMG_isJPG, picture_header::Jpeg};
  if (ending == ".webp") return Kind{IMG_isWEBP, picture_header::Webp};
  return std::nullopt;
}

bool Fits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= PictureDecoder::kLargestSide &&
         height <= PictureDecoder::kLargestSide;
}

// Whether the header promises a picture that may be decoded. The decoder makes room for the size the header
// gives before it reads a pixel, so a picture is refused before it is decoded.
bool IsWorthDecoding(SDL_RWops* file, const Kind& kind, const std::string& path) {
  if (!kind.is(file)) {
    log::Warning("The picture {} is not of the kind its name says", path);
    return false;
  }
  const std::optional<picture_header::Size> size = kind.size(file);
  if (!size) {
    log::Warning("Cannot read the picture {}: its header is damaged", path);
    return false;
  }
  if (!Fits(size->width, size->height)) {
    log::Warning("The picture {} is {} by {} pixels, too large to show", path, size->width, size->height);
    return false;
  }
  return SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
}

}  // namespace

std::optional<Texture> SdlPictureDecoder::Decode(const std::string& path) {
  const std::optional<Kind> kind = KindOf(path);
  SDL_RWops* file = kind ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
  if (!file) return std::nullopt;
  if (!IsWorthDecoding(file, *kind, path)) {
    SDL_RWclose(file);
    return std::nullopt;
  }
  // Room for the largest picture, whose rows a decoder may pad a little.
  constexpr size_t kRoomForPadding = 64 * 1024;
  const SdlBlockCap cap(size_t{kLargestSide} * kLargestSide * kBytesPerPixel + kRoomForPadding);
  const OwnedSurface loaded(IMG_Load_RW(file, /*freesrc=*/1));
  if (!loaded) {
    log::Warning("Cannot read the picture {}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  if (!Fits(loaded->w, loaded->h)) {
    log::Warning("The picture {} is {} by {} pixels, too large to show", path, loaded->w, loaded->h);
    return std::nullopt;
  }
  const OwnedSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  Texture texture{.width = rgba->w, .height = rgba->h};
  const size_t row = static_cast<size_t>(rgba->w) * kBytesPerPixel;
  texture.pixels.resize(row * rgba->h);
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) std::memcpy(&texture.pixels[row * y], source + rgba->pitch * y, row);
  return texture;
}

}  // namespace mg
