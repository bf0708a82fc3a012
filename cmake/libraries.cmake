# The third-party libraries, as targets named PkgConfig::<NAME>. tools/packages.txt lists their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library IN ITEMS
        benchmark bullet cpp-httplib fmt freetype2 glesv2 glm gmock_main imgui libcrypto libcurl
        nlohmann_json sdl2 sqlite3 stb yaml-cpp zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
