# Libraries from packages.txt. Only the engine's sources see engine_dependencies.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(Bullet REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 egl libpng)
# Headers only: the library is loaded by the first request.
pkg_check_modules(CURL REQUIRED libcurl>=7.87)

add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
target_link_libraries(engine_dependencies INTERFACE
    PkgConfig::PLATFORM box2d::box2d ${BULLET_LIBRARIES} Freetype::Freetype nlohmann_json::nlohmann_json
    Threads::Threads ${CMAKE_DL_LIBS})
