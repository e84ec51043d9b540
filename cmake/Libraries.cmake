find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)

# What only src/platform/ may use.
find_package(PkgConfig REQUIRED)
pkg_check_modules(devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf pixman-1 libpng libzstd openal sndfile libcurl)
