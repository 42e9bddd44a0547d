#include "platform/desktop/sdl_block_cap.h"

#include <SDL_stdinc.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace mg {
namespace {

// SDL's own functions, which do the work once a block is allowed. Other threads read them as soon as SDL
// has taken the functions below, which happens out of sight of the language's ordering.
std::atomic<SDL_malloc_func> realMalloc = nullptr;
std::atomic<SDL_calloc_func> realCalloc = nullptr;
std::atomic<SDL_realloc_func> realRealloc = nullptr;

// No limit while 0. Every other thread keeps 0.
thread_local size_t largestBlock = 0;

bool IsRefused(size_t size) { return largestBlock != 0 && size > largestBlock; }

void* Malloc(size_t size) { return IsRefused(size) ? nullptr : realMalloc.load()(size); }

void* Calloc(size_t count, size_t size) {
  const bool overflows = size != 0 && count > SIZE_MAX / size;
  return overflows || IsRefused(count * size) ? nullptr : realCalloc.load()(count, size);
}

void* Realloc(void* block, size_t size) {
  return IsRefused(size) ? nullptr : realRealloc.load()(block, size);
}

// The functions stay for the rest of the process: SDL frees with whatever it has at the time, and these
// free with SDL's own.
void Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    SDL_GetMemoryFunctions(&malloc, &calloc, &realloc, &free);
    realMalloc = malloc;
    realCalloc = calloc;
    realRealloc = realloc;
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free);
  });
}

}  // namespace

SdlBlockCap::SdlBlockCap(size_t largest) : before_(largestBlock) {
  Install();
  largestBlock = largest;
}

SdlBlockCap::~SdlBlockCap() { largestBlock = before_; }

}  // namespace mg
