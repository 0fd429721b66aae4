# Every library comes from the system; packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18)
pkg_check_modules(SDLImage REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDLFont REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDLMixer REQUIRED IMPORTED_TARGET SDL2_mixer>=2.6)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
# The mixer passes on feature macros of libraries it uses inside, which would rule out the precompiled header.
set_target_properties(PkgConfig::SDLMixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(GTest REQUIRED)
