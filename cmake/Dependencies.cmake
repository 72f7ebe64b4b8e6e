# Third-party libraries, all from Debian packages (scripts/setup installs them).
# A missing one stops the configuration with the package that brings it.

# slots_find(DEBIAN_PACKAGE find_package arguments...)
macro(slots_find debian_package name)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} not found: install the Debian package ${debian_package} (scripts/setup does)")
  endif()
endmacro()

# slots_find_pkg(DEBIAN_PACKAGE PREFIX pkg-config modules...): an imported
# target PkgConfig::PREFIX.
macro(slots_find_pkg debian_package prefix)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${ARGN})
  if(NOT ${prefix}_FOUND)
    message(FATAL_ERROR "${ARGN} not found: install the Debian packages ${debian_package} (scripts/setup does)")
  endif()
endmacro()

slots_find(pkg-config PkgConfig)
find_package(Threads REQUIRED)
slots_find(libcurl4-openssl-dev CURL)
slots_find(libssl-dev OpenSSL)
slots_find(libsqlite3-dev SQLite3)
slots_find(libpq-dev PostgreSQL)
slots_find(libboost-dev Boost 1.74)  # Asio and Beast, header-only
slots_find(nlohmann-json3-dev nlohmann_json 3)
slots_find(libpugixml-dev pugixml)
slots_find(zlib1g-dev ZLIB)
slots_find(libsdl2-dev SDL2)
slots_find(libx11-dev X11)  # whether the X server renders GL on a GPU
slots_find_pkg("libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev" SDL2_EXTRA SDL2_ttf SDL2_image SDL2_mixer)
slots_find_pkg(libcpp-httplib-dev HTTPLIB cpp-httplib)

# The benchmarks share the tests' support library, which reports through GoogleTest.
if(SLOTS_BUILD_TESTS OR SLOTS_BUILD_BENCH)
  slots_find("libgtest-dev libgmock-dev" GTest)
  include(GoogleTest)
endif()
if(SLOTS_BUILD_BENCH)
  slots_find(libbenchmark-dev benchmark)
endif()
