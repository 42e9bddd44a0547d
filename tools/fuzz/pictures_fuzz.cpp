// A downloaded picture, as the game decodes it to show an ad. The first byte picks the kind that the file's
// name says; the rest is the file. Whatever it holds, the picture is refused or comes out whole and no
// larger than a picture may be.
#include <array>

#include "platform/desktop/sdl_picture_decoder.h"
#include "tools/fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  constexpr std::array<const char*, 4> kNames{"ad.png", "ad.jpg", "ad.gif", "ad.webp"};
  if (size == 0) return 0;
  DataFolder& folder = fuzz::TheHost().Data();
  const char* name = kNames[data[0] % kNames.size()];
  if (!folder.Write(name, fuzz::Bytes(data + 1, size - 1))) fuzz::Fail("the picture cannot be written");
  static SdlPictureDecoder decoder;
  if (const std::optional<Texture> picture = decoder.Decode(folder.PathOf(name))) {
    if (picture->width <= 0 || picture->height <= 0 || picture->width > PictureDecoder::kLargestSide ||
        picture->height > PictureDecoder::kLargestSide) {
      fuzz::Fail("a picture of a size that is refused was decoded");
    }
    if (picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height * 4)
      fuzz::Fail("the pixels do not fill the picture");
  }
  return 0;
}
