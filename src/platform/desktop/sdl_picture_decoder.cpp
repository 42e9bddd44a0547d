#include "platform/desktop/sdl_picture_decoder.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/desktop/sdl.h"

namespace mg {
namespace {

constexpr int kBytesPerPixel = 4;

using IsKind = int (*)(SDL_RWops*);

// The test of the file's first bytes for the kind of picture that the ending names.
IsKind KindOf(const std::string& path) {
  std::string ending = std::filesystem::path(path).extension().string();
  for (char& letter : ending) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (ending == ".png") return IMG_isPNG;
  if (ending == ".jpg" || ending == ".jpeg") return IMG_isJPG;
  if (ending == ".webp") return IMG_isWEBP;
  if (ending == ".gif") return IMG_isGIF;
  return nullptr;
}

}  // namespace

std::optional<Texture> SdlPictureDecoder::Decode(const std::string& path) {
  const IsKind isKind = KindOf(path);
  SDL_RWops* file = isKind ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
  if (!file) return std::nullopt;
  if (!isKind(file)) {
    SDL_RWclose(file);
    log::Warning("The picture {} is not of the kind its name says", path);
    return std::nullopt;
  }
  const OwnedSurface loaded(IMG_Load_RW(file, /*freesrc=*/1));
  if (!loaded) {
    log::Warning("Cannot read the picture {}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kLargestSide || loaded->h > kLargestSide) {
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
