# scripts/packages.txt lists the Debian packages that bring these.
enable_language(C) # Some packages probe with the C compiler.
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(TBB REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# SDL's package passes on feature macros of its own dependencies, which clash with the precompiled header.
get_target_property(sdlOptions PkgConfig::SDL INTERFACE_COMPILE_OPTIONS)
list(FILTER sdlOptions EXCLUDE REGEX "^-D_(XOPEN_SOURCE|DEFAULT_SOURCE|REENTRANT)")
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdlOptions}")
