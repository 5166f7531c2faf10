# The layers' include rules, run as the `layering` test:
#   cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayering.cmake
# - engine/ includes neither game/ nor service/;
# - game/ includes of service/ only the headers in service/InterfaceHeaders.txt;
# - those headers include of service/ only each other.
# Every offending line is printed as file:line; any makes the check fail.
cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayering: pass -DSOURCE_DIR=<repository>")
endif()

file(STRINGS "${SOURCE_DIR}/service/InterfaceHeaders.txt" interface REGEX "^[^#].*\\.h$")
set(problems 0)

# Reports every `#include "<prefix>..."` of `files` that `allowed` does not hold.
function(check_includes files prefix allowed why)
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<](${prefix}[^\">]*)[\">]")
        set(included "${CMAKE_MATCH_1}")
        if(NOT included IN_LIST allowed)
          message("${file}:${number}: includes ${included}: ${why}")
          math(EXPR problems "${problems} + 1")
          set(problems ${problems} PARENT_SCOPE)
        endif()
      endif()
    endforeach()
  endforeach()
  set(problems ${problems} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engine_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
file(GLOB_RECURSE game_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
if(NOT engine_files OR NOT game_files OR NOT interface)
  message(FATAL_ERROR "CheckLayering: no sources found under ${SOURCE_DIR}")
endif()

check_includes("${engine_files}" "game/" "" "the engine does not know the game")
check_includes("${engine_files}" "service/" "" "the engine does not know the service layer")
check_includes("${game_files}" "service/" "${interface}"
               "not a service interface (service/InterfaceHeaders.txt)")
check_includes("${interface}" "service/" "${interface}"
               "a service interface includes only other interfaces")
check_includes("${interface}" "game/" "" "the service layer does not know the game")

if(problems GREATER 0)
  message(FATAL_ERROR "CheckLayering: ${problems} include(s) break the layers")
endif()
message(STATUS "CheckLayering: engine/, game/ and the service interfaces keep their layers")
