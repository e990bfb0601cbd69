# The include check, run by CTest as
#   cmake -DSOURCE_DIR=<src> -DLAYERS=<layers file> -P check_includes.cmake
#
# Every `#include "folder/..."` under SOURCE_DIR that names a library's folder
# must name the including library's own folder or one of the libraries it
# links (longhaul_library's DEPS and PRIVATE_DEPS). The libraries' links must
# also form no cycle. Each fault is printed as file:line with the folder it
# may not include; the script fails if there is any.

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -DLAYERS=<layers file> -P check_includes.cmake")
endif()
include(${LAYERS})

# The library a path inside src/ belongs to: the longest library folder that
# holds it ("engine/core/log.h" -> engine/core), or "" for none.
function(owning_folder path out)
  set(found "")
  string(REPLACE "/" ";" parts "${path}")
  set(prefix "")
  foreach(part IN LISTS parts)
    if(prefix STREQUAL "")
      set(prefix ${part})
    else()
      string(APPEND prefix "/${part}")
    endif()
    if(DEFINED LAYER_LIBRARY_${prefix})
      set(found ${prefix})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults 0)

# 1. The declared links form no cycle: peel off libraries whose links are all
# peeled already; whatever is left sits on a cycle.
set(left ${LAYER_FOLDERS})
set(done)
set(progress TRUE)
while(left AND progress)
  set(progress FALSE)
  set(still)
  foreach(folder IN LISTS left)
    set(ready TRUE)
    foreach(dep IN LISTS LAYER_ALLOWED_${folder})
      if(NOT dep IN_LIST done)
        set(ready FALSE)
      endif()
    endforeach()
    if(ready)
      list(APPEND done ${folder})
      set(progress TRUE)
    else()
      list(APPEND still ${folder})
    endif()
  endforeach()
  set(left ${still})
endwhile()
if(left)
  list(JOIN left ", " names)
  message("The libraries' links form a cycle through: ${names}")
  math(EXPR faults "${faults} + 1")
endif()

# 2. Every include names a folder its library declared.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
foreach(source IN LISTS sources)
  get_filename_component(dir ${source} DIRECTORY)
  owning_folder("${dir}" from)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  if(NOT includes)
    continue()
  endif()
  set(content "")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    get_filename_component(included_dir ${included} DIRECTORY)
    owning_folder("${included_dir}" to)
    if(to STREQUAL "" OR to STREQUAL from OR to IN_LIST LAYER_ALLOWED_${from})
      continue()
    endif()
    # The line number: count the line ends before the include's first place.
    if(content STREQUAL "")
      file(READ ${SOURCE_DIR}/${source} content)
    endif()
    string(FIND "${content}" "${line}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends number)
    math(EXPR number "${number} + 1")
    list(JOIN LAYER_ALLOWED_${from} " " allowed)
    if(allowed STREQUAL "")
      set(allowed "nothing")
    endif()
    message("src/${source}:${number}: ${from} may not include \"${included}\": ${to} is not among its "
            "dependencies (${LAYER_LIBRARY_${from}} links: ${allowed})")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} layer fault(s) in ${checked} files")
endif()
message("${checked} files include only what their libraries declare")
