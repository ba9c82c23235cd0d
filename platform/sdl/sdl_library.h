#pragma once

// SDL is opened when the first window or sound device opens, not when the program starts: a
// headless run never loads it, nor the sound, display and input libraries it pulls in (about two
// thirds of the start-up time of a headless launch went to loading and linking them).
//
// Every SDL function the engine calls has a pointer of the same name in namespace sg, so code in
// namespace sg that writes SDL_CreateWindow(...) calls through it: the program no longer links
// libSDL2, and a call of a function missing from the list below fails to link. The pointers are
// null until OpenSdl() has succeeded.
#include <SDL2/SDL.h>

#include <string>

#define SG_SDL_FUNCTIONS(X)        \
  X(SDL_CloseAudioDevice)          \
  X(SDL_CreateWindow)              \
  X(SDL_DestroyWindow)             \
  X(SDL_GL_CreateContext)          \
  X(SDL_GL_DeleteContext)          \
  X(SDL_GL_GetDrawableSize)        \
  X(SDL_GL_MakeCurrent)            \
  X(SDL_GL_SetAttribute)           \
  X(SDL_GL_SetSwapInterval)        \
  X(SDL_GL_SwapWindow)             \
  X(SDL_GameControllerClose)       \
  X(SDL_GameControllerGetJoystick) \
  X(SDL_GameControllerOpen)        \
  X(SDL_GameControllerRumble)      \
  X(SDL_GetCurrentVideoDriver)     \
  X(SDL_GetDisplayBounds)          \
  X(SDL_GetDisplayUsableBounds)    \
  X(SDL_GetError)                  \
  X(SDL_GetMouseState)             \
  X(SDL_GetWindowDisplayIndex)     \
  X(SDL_GetWindowPosition)         \
  X(SDL_GetWindowSize)             \
  X(SDL_InitSubSystem)             \
  X(SDL_JoystickInstanceID)        \
  X(SDL_Log)                       \
  X(SDL_OpenAudioDevice)           \
  X(SDL_PauseAudioDevice)          \
  X(SDL_PollEvent)                 \
  X(SDL_QuitSubSystem)             \
  X(SDL_SetHint)                   \
  X(SDL_SetWindowBordered)         \
  X(SDL_SetWindowPosition)         \
  X(SDL_SetWindowSize)             \
  X(SDL_SetWindowTitle)            \
  X(SDL_StartTextInput)            \
  X(SDL_StopTextInput)

namespace sg {

#define SG_SDL_POINTER(name) extern decltype(&::name) name;
SG_SDL_FUNCTIONS(SG_SDL_POINTER)
#undef SG_SDL_POINTER

// Loads libSDL2 and fills the pointers, once; later calls give the first call's answer. False,
// with the reason in `error` when it is not null, when the library or one of its functions is
// missing.
bool OpenSdl(std::string* error);

}  // namespace sg
