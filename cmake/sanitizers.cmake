# Instrumented builds, each in a build folder of its own:
#   HALVANE_SANITIZE  everything under AddressSanitizer and UBSan; any finding ends the program
#   HALVANE_FUZZ      libFuzzer programs from fuzz/ (needs clang), sanitized the same way
#   HALVANE_TSAN      the window under ThreadSanitizer, for scripts/tsan-window
option(HALVANE_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(HALVANE_TSAN "Build everything with ThreadSanitizer" OFF)
option(HALVANE_FUZZ "Build the libFuzzer programs in fuzz/ (clang only)" OFF)

if(HALVANE_SANITIZE OR HALVANE_FUZZ)
  set(halvane_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${halvane_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${halvane_sanitizers})
endif()
if(HALVANE_TSAN)
  if(HALVANE_SANITIZE OR HALVANE_FUZZ)
    message(FATAL_ERROR "ThreadSanitizer does not combine with AddressSanitizer: use a build folder of its own")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(HALVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HALVANE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage hooks in every library; only the fuzz programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
