# The system libraries. packages.txt lists the packages that provide them.

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(desktop REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl libavformat libavcodec libavutil libswscale libnotify)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui stb)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Flags such as -pthread change nothing on this platform, but would set a target apart from the shared
# precompiled header.
foreach(library desktop imgui rsvg)
  set_property(TARGET PkgConfig::${library} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
