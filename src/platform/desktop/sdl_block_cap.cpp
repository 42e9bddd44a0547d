#include "platform/desktop/sdl_block_cap.h"

#include <SDL_stdinc.h>

#include <mutex>

namespace mg {
namespace {

// SDL's own functions, which do the work once a block is allowed.
SDL_malloc_func realMalloc = nullptr;
SDL_calloc_func realCalloc = nullptr;
SDL_realloc_func realRealloc = nullptr;
SDL_free_func realFree = nullptr;

// No limit while 0. Every other thread keeps 0.
thread_local size_t largestBlock = 0;

bool IsRefused(size_t size) { return largestBlock != 0 && size > largestBlock; }

void* Malloc(size_t size) { return IsRefused(size) ? nullptr : realMalloc(size); }

void* Calloc(size_t count, size_t size) {
  const bool overflows = size != 0 && count > SIZE_MAX / size;
  return overflows || IsRefused(count * size) ? nullptr : realCalloc(count, size);
}

void* Realloc(void* block, size_t size) { return IsRefused(size) ? nullptr : realRealloc(block, size); }

// The functions stay for the rest of the process: SDL frees with whatever it has at the time, and these
// free with SDL's own.
void Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, realFree);
  });
}

}  // namespace

SdlBlockCap::SdlBlockCap(size_t largest) : before_(largestBlock) {
  Install();
  largestBlock = largest;
}

SdlBlockCap::~SdlBlockCap() { largestBlock = before_; }

}  // namespace mg
