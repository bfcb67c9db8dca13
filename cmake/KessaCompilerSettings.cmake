# Warnings and sanitizers for our own targets. Applied through kessa_target_defaults()
# so that generated code (protoc, moc) gets the same flags as the code around it.

if(KESSA_SANITIZE)
    set(KESSA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${KESSA_SANITIZER_FLAGS})
    add_link_options(${KESSA_SANITIZER_FLAGS})
endif()

# lld links the two hundred test programs in a third of GNU ld's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KESSA_HAVE_LLD)
if(KESSA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

function(kessa_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    target_compile_definitions(${target} PRIVATE
        QT_DEPRECATED_WARNINGS
        QT_NO_FOREACH)
endfunction()
