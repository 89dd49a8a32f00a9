# One INTERFACE target carries the language level and the warnings for every target of the project.
add_library(tarnello_settings INTERFACE)
target_compile_features(tarnello_settings INTERFACE cxx_std_20)
target_compile_options(tarnello_settings INTERFACE -Wall -Wextra -Wpedantic)
if(TARNELLO_FUZZ)
    # Coverage for libFuzzer and the sanitizers in every library the harnesses reach.
    target_compile_options(tarnello_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                       -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tarnello_settings INTERFACE -fsanitize=address,undefined)
endif()
if(TARNELLO_SANITIZE)
    target_compile_options(tarnello_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined)
    target_link_options(tarnello_settings INTERFACE -fsanitize=address,undefined)
endif()
