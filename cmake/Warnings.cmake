# Every target of the project gets the same warnings. TINTORA_WERROR makes them
# errors; the test command sets it. It is an option of its own rather than a
# reading of the environment, so that a packager's build on a CI service
# (which sets CI=true) is not failed by a warning its compiler flags bring.
option(TINTORA_WERROR "Treat compiler warnings as errors" OFF)
add_library(tintora_warnings INTERFACE)
target_compile_options(tintora_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TINTORA_WERROR)
  target_compile_options(tintora_warnings INTERFACE -Werror)
endif()
