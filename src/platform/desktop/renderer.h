// Puts a draw list on the screen or into a PNG file, one draw call for each batch. A texture is uploaded when
// it is first drawn and again after it has changed.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "platform/desktop/window.h"

namespace mg {

class DrawList;
struct Texture;

class Renderer : public Object {
 public:
  // The window must outlive the renderer. Textures may outlive both.
  explicit Renderer(const Window& window);

  void Present(const DrawList& list);
  // These two throw when they fail. A capture's pixels are RGB24.
  OwnedSurface Capture(const DrawList& list, glm::ivec2 size);
  void SavePng(const DrawList& list, glm::ivec2 size, const std::string& path);

 private:
  struct Upload;

  void Draw(const DrawList& list);
  SDL_Texture* Uploaded(const Texture& texture);
  OwnedTexture LoadFile(const std::string& path);
  void CopyPixels(const Texture& texture, OwnedTexture& copy);

  SDL_Renderer* output_;
};

}  // namespace mg
