# The sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on every target.
# Included from the top-level CMakeLists.txt before any target, so that the core, the
# window, the programs, the tests and the benchmarks are all compiled and linked with
# the same flags. Undefined behaviour stops the program (no recovery), so that a
# finding fails the test that ran into it. Works with g++ and clang++.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "NUMORAL_SANITIZE needs g++ or clang++, not ${CMAKE_CXX_COMPILER_ID}")
endif()

set(NUMORAL_SANITIZER_FLAGS
    -fsanitize=address,undefined
    -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
add_compile_options(${NUMORAL_SANITIZER_FLAGS})
add_link_options(${NUMORAL_SANITIZER_FLAGS})
list(JOIN NUMORAL_SANITIZER_FLAGS " " numoral_sanitizer_flags_text)
message(STATUS "Sanitizers: ${numoral_sanitizer_flags_text}")
