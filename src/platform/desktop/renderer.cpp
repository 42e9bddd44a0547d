/*
 * Turns draw lists into SDL draw calls, for the window or for a picture in memory. Present and
 * Capture share Draw, which asks Uploaded for the SDL copy of a batch's texture. That copy is kept
 * in the Texture itself, with the renderer that made it and the revision it was made from, so
 * drawing writes to textures that are passed as const. Capture points SDL's output at a texture of
 * its own while it draws, and SavePng writes what Capture returns.
 */
#include "platform/desktop/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <malloc.h>

#include <cstddef>

#include "engine/base/log.h"
#include "engine/draw/draw_list.h"

namespace mg {
namespace {

// Draw passes the vertices to SDL through a cast, without copying them, so both types must have
// the same layout. A change to either one stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr int kBytesPerPixel = 4;
constexpr int kBigBlock = 1 << 20;  // Bytes.

// Pictures are decoded and copied into blocks of megabytes that come and go. Each such block is taken from
// the system on its own and given back whole when freed; otherwise the allocator raises that limit to the
// largest block freed so far, and later ones leave holes in the heap that stay resident.
void GiveBigBlocksBack() {
#ifdef __GLIBC__
  // Static, so the setting is made once however many renderers are created.
  static const bool once = mallopt(M_MMAP_THRESHOLD, kBigBlock) == 1;
  (void)once;
#endif
}

void Check(bool succeeded, std::string_view action) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
  glm::ivec2 size{0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

}  // namespace

Renderer::Renderer(const Window& window) : output_(window.Output()) { GiveBigBlocksBack(); }

// Lives in Texture::uploaded and may outlast the renderer, so the destructor asks the owner before
// it destroys the copy.
struct Renderer::Upload {
  explicit Upload(Renderer& renderer) : owner(renderer) {}
  // SDL frees the textures that are left along with their window.
  ~Upload() {
    if (!owner) {
      [[maybe_unused]] SDL_Texture* const freedWithTheWindow = copy.release();
    }
  }

  Ref<Renderer> owner;
  OwnedTexture copy;
};

void Renderer::Present(const DrawList& list) {
  Draw(list);
  SDL_RenderPresent(output_);
}

OwnedSurface Renderer::Capture(const DrawList& list, glm::ivec2 size) {
  const OwnedTexture target(
      SDL_CreateTexture(output_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  OwnedSurface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24));
  // Destroying the target makes the window the target again.
  Check(target && picture && SDL_SetRenderTarget(output_, target.get()) == 0, "draw off screen");
  Draw(list);
  // Reads from the current target, so it must come before the target is destroyed on return. The
  // surface's own pitch is needed because rows are padded to four bytes: 270 pixels take 810
  // bytes, but the pitch is 812.
  Check(SDL_RenderReadPixels(output_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0,
        "read the picture back");
  return picture;
}

void Renderer::SavePng(const DrawList& list, glm::ivec2 size, const std::string& path) {
  Check(IMG_SavePNG(Capture(list, size).get(), path.c_str()) == 0, "write " + path);
}

void Renderer::Draw(const DrawList& list) {
  const DrawList::Rgba background = list.Background();
  SDL_SetRenderDrawColor(output_, background[0], background[1], background[2], SDL_ALPHA_OPAQUE);
  SDL_RenderClear(output_);
  for (const DrawList::Batch& batch : list.Batches()) {
    // An empty batch uploads nothing. A texture that failed to load is skipped as well, since SDL
    // would draw the shapes in plain vertex colours if it were given null.
    SDL_Texture* const texture = batch.indices.empty() ? nullptr : Uploaded(*batch.texture);
    if (!texture) continue;
    SDL_RenderGeometry(output_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  }
}

SDL_Texture* Renderer::Uploaded(const Texture& texture) {
  auto* upload = static_cast<Upload*>(texture.uploaded.get());
  // A copy made by another renderer is of no use here. The new Upload starts empty and goes on to
  // be filled, whatever the revision says.
  if (!upload || upload->owner.Get() != this) {
    texture.uploaded = std::make_shared<Upload>(*this);
    upload = static_cast<Upload*>(texture.uploaded.get());
  } else if (texture.uploadedRevision == texture.revision) {
    return upload->copy.get();
  }

  // Noted before loading, so a picture that cannot be read is tried and logged once for a
  // revision, not again in each frame.
  texture.uploadedRevision = texture.revision;
  if (texture.path.empty()) {
    CopyPixels(texture, upload->copy);
  } else {
    upload->copy = LoadFile(texture.path);
  }
  SDL_SetTextureBlendMode(upload->copy.get(), SDL_BLENDMODE_BLEND);
  return upload->copy.get();
}

OwnedTexture Renderer::LoadFile(const std::string& path) {
  OwnedTexture loaded(IMG_LoadTexture(output_, path.c_str()));
  if (!loaded) log::Error("Cannot read the picture {}: {}", path, SDL_GetError());
  return loaded;
}

void Renderer::CopyPixels(const Texture& texture, OwnedTexture& copy) {
  const int pitch = texture.width * kBytesPerPixel;
  // SDL would read past the end of a buffer that is too short. A picture of 100 by 50 needs 400 *
  // 50 = 20000 bytes; with fewer, the old copy is dropped and nothing is drawn.
  if (texture.pixels.size() < static_cast<size_t>(pitch) * texture.height) return copy.reset();
  // A copy of the right size is reused and just refilled. A missing copy counts as 0 by 0.
  if (SizeOf(copy.get()) != glm::ivec2(texture.width, texture.height)) {
    copy.reset(SDL_CreateTexture(output_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                 texture.height));
  }
  if (copy) SDL_UpdateTexture(copy.get(), nullptr, texture.pixels.data(), pitch);
}

}  // namespace mg
