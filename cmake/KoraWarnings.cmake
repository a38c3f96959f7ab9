# Warnings every project target is compiled with. Third-party headers (Qt) come in as system headers.
add_library(kora_warnings INTERFACE)
target_compile_options(kora_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                                               -Wnon-virtual-dtor -Wimplicit-fallthrough)
if(KORA_WERROR)
    target_compile_options(kora_warnings INTERFACE -Werror)
endif()
