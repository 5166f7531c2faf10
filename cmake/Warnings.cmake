# Warnings are set per target so that third-party headers stay quiet.
function(tg_set_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
      -Wcast-align -Wdouble-promotion -Wformat=2 -Wno-missing-field-initializers
      -Wimplicit-fallthrough)
    if(TG_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
