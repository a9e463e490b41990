# Every target of the project gets the same warnings; in CI they are errors.
add_library(tintora_warnings INTERFACE)
target_compile_options(tintora_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  target_compile_options(tintora_warnings INTERFACE -Werror)
endif()
