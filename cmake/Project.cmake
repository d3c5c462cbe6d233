# Shared settings and helpers for every target of the project.

# ccache, when installed, keeps rebuilds of several checkouts cheap; paths
# under the source root are hashed relative to it so checkouts share entries.
# The build folder is left out of the hash too (debug builds would otherwise
# miss in every other checkout), and the cache holds a few full builds.
find_program(CORVANE_CCACHE ccache)
if(CORVANE_CCACHE)
  set(CORVANE_CCACHE_ENV CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${CORVANE_CCACHE_ENV} ${CORVANE_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${CORVANE_CCACHE_ENV} ${CORVANE_CCACHE})
endif()

# LLVM's linker, when installed, links the test programs several times
# faster than the system's default (most of a build's link time). The
# program and its libraries keep the system's linker, which packs their
# relative relocations (see Client/CMakeLists.txt).
find_program(CORVANE_LLD ld.lld)

set(CORVANE_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 at -O3 reports overlapping copies inside the standard library's own
# string concatenation ("literal" + std::string) that cannot happen; it stays
# a warning there rather than failing the Release build at each new test.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CORVANE_WARNINGS -Wno-error=restrict)
endif()

if(CORVANE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The code asks __SANITIZE_ADDRESS__, which GCC defines and clang (before
  # 16) does not.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_definitions(__SANITIZE_ADDRESS__=1)
  endif()
elseif(CORVANE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(CORVANE_SANITIZE)
  message(FATAL_ERROR "CORVANE_SANITIZE must be empty, address or thread")
endif()

# Every function and variable gets a section of its own, and the linker drops
# those that nothing refers to: the program and the libraries carry no code
# that cannot run. The kernel maps a binary's pages 64 kB around each one a
# process touches, so unreachable code among used code is resident too.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)

# Modules loaded by name are linked with every symbol resolved
# (CORVANE_NO_UNDEFINED), but under clang's sanitizers, whose runtime goes
# into the programs only and so stays unresolved in a shared library.
set(CORVANE_NO_UNDEFINED -Wl,--no-undefined)
if(CORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CORVANE_NO_UNDEFINED)
endif()

# Fuzz builds instrument every library for libFuzzer's coverage feedback.
if(CORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# corvane_library(<name> [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A library of the project: our warnings, the source root on the include path.
function(corvane_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CORVANE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# corvane_executable(<name> SOURCES ... [LIBS ...])
function(corvane_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# corvane_tool(<name> SOURCES ... [LIBS ...]): a program for developers (a
# contact sheet, a demo, a tool), built into CORVANE_TOOLS_DIR rather than the
# program folder; it finds the program's libraries there ($ORIGIN/../program).
# Tests find it through CORVANE_TOOLS_DIR in "CorvaneTestPaths.h".
function(corvane_tool name)
  corvane_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CORVANE_TOOLS_DIR})
  set_property(GLOBAL APPEND PROPERTY CORVANE_TOOLS ${name})
  # A build folder from before the tools moved out still has the program's
  # old copy: it goes, so that a copied program folder holds the program only.
  file(REMOVE ${CORVANE_PROGRAM_DIR}/${name})
endfunction()

# Tests, their support libraries and the benchmarks find the source tree and
# the program folder through "CorvaneTestPaths.h", not through definitions on
# the command line, so that a file that does not use them compiles to the same
# cached object in every checkout (the compiler cache keys on the command line).
configure_file(${CMAKE_CURRENT_LIST_DIR}/CorvaneTestPaths.h.in ${CMAKE_BINARY_DIR}/generated/CorvaneTestPaths.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

# Every target compiles its sources in batches, each batch one translation
# unit (a unity build): the test framework's and Qt's headers are read and
# their templates compiled once per batch instead of once per file, which
# takes a build from an empty compiler cache down by more than half. A file
# that cannot share a batch (it defines at file scope a name another file of
# its target defines too) is listed in cmake/unity-alone.txt (one path from
# the source root a line): it is then compiled alone. CORVANE_UNITY=OFF
# compiles file by file (quicker to rebuild after editing one file).
# The batches include their files by paths from the source root (CMake's own
# unity builds write absolute paths), so that checkouts in other folders
# share their objects in the compiler cache.
option(CORVANE_UNITY "Compile every target in batches of sources (unity builds)" ON)
set(CORVANE_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-alone.txt CORVANE_UNITY_ALONE REGEX "^[^#]")

# corvane_unity_batches(<target> <sources>): writes the target's batches
# and compiles them instead of the files they include (which stay sources of
# the target, as headers).
function(corvane_unity_batches target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch)
  set(index 0)
  foreach(relative IN LISTS ARGN ITEMS "")
    if(NOT relative STREQUAL "")
      list(APPEND batch ${relative})
      list(LENGTH batch count)
      if(count LESS CORVANE_UNITY_BATCH)
        continue()
      endif()
    endif()
    list(LENGTH batch count)
    if(count GREATER 1)
      set(text "// Unity batch of ${target}: written by CMake (corvane_unity_tree).\n")
      foreach(file IN LISTS batch)
        string(APPEND text "#include \"${file}\"\n")
        set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} TARGET_DIRECTORY ${target}
          PROPERTIES HEADER_FILE_ONLY ON)
      endforeach()
      set(path ${binary_dir}/unity/${target}_${index}.cpp)
      file(WRITE ${path}.new "${text}")
      file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
      target_sources(${target} PRIVATE ${path})
      math(EXPR index "${index} + 1")
    endif()
    set(batch)
  endforeach()
endfunction()

# corvane_unity_tree(<source folder>): applied at the end of the top-level
# list to every target of the folder and below. Only C++ files of the source
# tree without properties of their own go in batches, and only those that no
# other target of their folder compiles too (a file's properties are its
# folder's).
function(corvane_unity_tree dir)
  if(NOT CORVANE_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(compiled)
  set(shared)
  foreach(pass count batch)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(files)
      foreach(source IN LISTS sources)
        if(source MATCHES "[$]<" OR NOT source MATCHES "[.]cpp$")
          continue()
        endif()
        get_filename_component(full ${source} ABSOLUTE BASE_DIR ${source_dir})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${full})
        string(FIND "${full}/" "${PROJECT_BINARY_DIR}/" in_build)
        if(relative MATCHES "^[.][.]/" OR in_build EQUAL 0 OR relative IN_LIST CORVANE_UNITY_ALONE)
          continue()
        endif()
        if(pass STREQUAL "count")
          if(relative IN_LIST compiled)
            list(APPEND shared ${relative})
          endif()
          list(APPEND compiled ${relative})
          continue()
        endif()
        if(relative IN_LIST shared)
          continue()
        endif()
        get_source_file_property(options ${full} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        get_source_file_property(definitions ${full} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
        if(options OR definitions)
          continue()
        endif()
        list(APPEND files ${relative})
      endforeach()
      if(pass STREQUAL "batch")
        corvane_unity_batches(${target} ${files})
        # A batch includes its files, and GCC then takes a test fixture in an
        # anonymous namespace for one declared in a header.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
          target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
      endif()
    endforeach()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    corvane_unity_tree(${child})
  endforeach()
endfunction()

# corvane_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable per library, registered with CTest. Tests run with
# the offscreen Qt platform and find their fixtures through CORVANE_TEST_DATA
# (the tests/ folder) and the program folder through CORVANE_PROGRAM_DIR, both
# defined in the generated header "CorvaneTestPaths.h".
# The label "thread" marks tests that also run under the thread sanitizer.
function(corvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(CORVANE_LLD)
    target_link_options(${name} PRIVATE -fuse-ld=lld)
    set_target_properties(${name} PROPERTIES CORVANE_LINKS_WITH_LLD ON)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=halt_on_error=1 suppressions=${PROJECT_SOURCE_DIR}/tests/support/tsan-suppressions.txt"
    TIMEOUT 300)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# corvane_bench(<name> SOURCES ... [LIBS ...])
function(corvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# corvane_add_tree(<relative folder>): adds the folder when it has a
# CMakeLists.txt, otherwise every subfolder that has one, at any depth.
function(corvane_add_tree dir)
  set(full ${PROJECT_SOURCE_DIR}/${dir})
  if(NOT IS_DIRECTORY ${full})
    return()
  endif()
  if(EXISTS ${full}/CMakeLists.txt)
    add_subdirectory(${full} ${PROJECT_BINARY_DIR}/${dir})
    return()
  endif()
  file(GLOB children RELATIVE ${PROJECT_SOURCE_DIR} ${full}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${child} AND NOT child MATCHES "/(data|assets)$")
      corvane_add_tree(${child})
    endif()
  endforeach()
endfunction()

# corvane_rpath_outside_program(<source folder>): every executable of the
# folder and below whose output folder is not the program folder looks for
# libraries in the program folder beside it.
function(corvane_rpath_outside_program dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(type STREQUAL "EXECUTABLE" AND NOT output STREQUAL CORVANE_PROGRAM_DIR)
      set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN/../program")
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    corvane_rpath_outside_program(${child})
  endforeach()
endfunction()
