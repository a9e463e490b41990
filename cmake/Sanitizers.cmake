# TINTORA_SANITIZE=ON builds every target with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer; any undefined behaviour aborts.
# TINTORA_FUZZ=ON adds the libFuzzer targets of fuzz/ (clang only). Both share
# one build so that the sanitizer run of the tests and the fuzzers cost one
# compilation.
option(TINTORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TINTORA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(TINTORA_SANITIZE OR TINTORA_FUZZ)
  set(tintora_sanitizer_flags
    -fsanitize=address,undefined
    -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_compile_options(${tintora_sanitizer_flags})
  add_link_options(${tintora_sanitizer_flags})
endif()

if(TINTORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TINTORA_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage feedback from all the code that the fuzzers reach; the tests of
  # the same build run with it too, which costs them little.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
