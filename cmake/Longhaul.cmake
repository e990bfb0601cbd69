# Shared build helpers.

function(longhaul_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(LONGHAUL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# longhaul_library(NAME name DEPS a b c): a static library of every .cpp in
# the calling folder. Headers are included as "engine/core/x.h", "data/y.h".
# DEPS and PRIVATE_DEPS are also the folders its sources may include: the
# test Layers.IncludesFollowDeclaredDependencies refuses any other.
function(longhaul_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  longhaul_warnings(${ARG_NAME})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY LONGHAUL_LIBRARIES ${ARG_NAME})
  set_property(TARGET ${ARG_NAME} PROPERTY LONGHAUL_FOLDER ${folder})
endfunction()

# longhaul_write_layers(FILE): writes, for the include check, every
# library's folder and the folders of the libraries it links directly.
function(longhaul_write_layers file)
  get_property(libraries GLOBAL PROPERTY LONGHAUL_LIBRARIES)
  set(text "# Written by CMake: each library's folder and the folders it may include.\n")
  string(APPEND text "set(LAYER_FOLDERS)\n")
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} LONGHAUL_FOLDER)
    get_target_property(links ${library} LINK_LIBRARIES)
    set(allowed)
    foreach(link IN LISTS links)
      if(TARGET ${link} AND link IN_LIST libraries)
        get_target_property(linked_folder ${link} LONGHAUL_FOLDER)
        list(APPEND allowed ${linked_folder})
      endif()
    endforeach()
    string(APPEND text "list(APPEND LAYER_FOLDERS ${folder})\n")
    string(APPEND text "set(LAYER_LIBRARY_${folder} ${library})\n")
    string(APPEND text "set(LAYER_ALLOWED_${folder} ${allowed})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# longhaul_test(NAME name SOURCES ... DEPS ...): one GoogleTest binary
# registered with CTest.
function(longhaul_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${ARG_NAME} PRIVATE
    LONGHAUL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    LONGHAUL_BINARY_DIR="${PROJECT_BINARY_DIR}"
    LONGHAUL_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  longhaul_warnings(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
