# The third-party libraries, as targets named PkgConfig::<NAME>. tools/packages.txt lists their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library IN ITEMS
        bullet fmt freetype2 glesv2 glm imgui libcrypto libcurl nlohmann_json sdl2 sqlite3 stb yaml-cpp zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

# The game and holmira-playtest and holmira-survey build without these. With one missing, the tests and
# holmira-bench are left out, and ctest finds no test.
set(HOLMIRA_TEST_LIBRARIES ON)
foreach(library IN ITEMS benchmark cpp-httplib gmock_main)
    pkg_check_modules(${library} QUIET IMPORTED_TARGET ${library})
    if(NOT ${library}_FOUND)
        set(HOLMIRA_TEST_LIBRARIES OFF)
        message(STATUS "No ${library}: the tests and holmira-bench are left out. \"tools/setup test\" installs it.")
    endif()
endforeach()
