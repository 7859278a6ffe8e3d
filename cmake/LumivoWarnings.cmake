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
# gcc defines __SANITIZE_ADDRESS__ itself under -fsanitize=address; clang 14 does not (it tells only
# __has_feature(address_sanitizer)). The code that must keep out of the sanitizer's way asks for that name,
# so a clang build (the fuzz harnesses) defines it: the decoder helper then sets no address-space limit (the
# sanitizer reserves terabytes of it for its shadow memory) and is started without the C library's
# debugging allocator (the sanitizer brings its own), and tests of the C library's allocator are skipped.
if(LUMIVO_SANITIZE OR LUMIVO_FUZZ)
  target_compile_definitions(lumivo_options INTERFACE $<$<CXX_COMPILER_ID:Clang>:__SANITIZE_ADDRESS__=1>)
endif()
