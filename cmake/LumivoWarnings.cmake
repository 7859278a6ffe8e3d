# Shared compiler settings of every target of the project.
add_library(lumivo_options INTERFACE)
target_compile_options(lumivo_options INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wno-unused-parameter)
if(LUMIVO_WERROR)
  target_compile_options(lumivo_options INTERFACE -Werror)
endif()
if(LUMIVO_SANITIZE)
  target_compile_options(lumivo_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lumivo_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz harnesses (tools/lumivo.sh fuzz): clang's libFuzzer watches the branches of every target under
# both sanitizers; only the harnesses link its driver.
if(LUMIVO_FUZZ)
  target_compile_options(lumivo_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lumivo_options INTERFACE -fsanitize=address,undefined)
endif()
# gcc says so of a build under AddressSanitizer, clang 14 does not: the code that keeps out of the
# sanitizer's way (the C library's marks of a block mapped apart) asks for it
if(LUMIVO_SANITIZE OR LUMIVO_FUZZ)
  target_compile_definitions(lumivo_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:__SANITIZE_ADDRESS__=1>)
endif()
