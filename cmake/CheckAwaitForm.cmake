# GCC 12 destroys some temporaries of a co_await expression twice, so a
# sequence awaits a handle kept in a local: `h = StartSequence(X()); co_await h;`.
# Run as the `sequence_await_form` test:
#   cmake -DSOURCE_DIR=<repo> -P cmake/CheckAwaitForm.cmake
# fails on any `co_await` of a call or a lambda in engine/, service/ or game/,
# comments and examples included (they are copied).
cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckAwaitForm: pass -DSOURCE_DIR=<repository>")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp"
  "${SOURCE_DIR}/service/*.h" "${SOURCE_DIR}/service/*.cpp"
  "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
if(NOT files)
  message(FATAL_ERROR "CheckAwaitForm: no sources found under ${SOURCE_DIR}")
endif()
set(problems 0)
foreach(file IN LISTS files)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "co_await")
  foreach(line IN LISTS lines)
    if(line MATCHES "co_await[ \t]+(\\[|[A-Za-z_][A-Za-z0-9_:]*(<[^>]*>)?[ \t]*\\()")
      message("${file}: awaits a temporary, await a local handle instead: ${line}")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()
if(problems GREATER 0)
  message(FATAL_ERROR "CheckAwaitForm: ${problems} co_await(s) of a temporary")
endif()
message(STATUS "CheckAwaitForm: every co_await awaits a plain value")
