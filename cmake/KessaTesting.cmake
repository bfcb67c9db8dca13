# kessa_add_test(<name> SOURCES <files...>
#     [LIBRARIES <targets...>]
#     [ENVIRONMENT <VAR=value...>]   added to the test's environment
#     [OUTPUT_DIR]                   the program is built into a folder of its own
#                                    (bin/<name>/), for code that writes beside it
#                                    (applicationDirPath()), so parallel tests never
#                                    share such a file
#     [NO_LEAK_CHECK]                LeakSanitizer off (a test that ends by exit())
#     [STACK_USE_AFTER_RETURN]       AddressSanitizer also finds frames used after
#                                    their return (for code whose threads or nested
#                                    event loops may outlive a caller's frame; it
#                                    slows a test down, so only where that is so)
#     [TIMEOUT <seconds>])
#
# Builds the QTest program tst_<name> against the shared test support and registers
# it with CTest. Every test runs offscreen with its own HOME and XDG folders, so no
# test touches a real user's settings or documents, and a sanitizer report fails it.
function(kessa_add_test name)
    cmake_parse_arguments(ARG "OUTPUT_DIR;NO_LEAK_CHECK;STACK_USE_AFTER_RETURN" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    set(target tst_${name})
    add_executable(${target} ${ARG_SOURCES})
    kessa_target_defaults(${target})
    # A test's own code runs little: unoptimised, it compiles in three quarters of
    # the time. The code under test keeps its flags.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE kessa-testsupport Qt5::Test ${ARG_LIBRARIES})
    if(ARG_OUTPUT_DIR)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${name})
    endif()
    add_test(NAME ${name} COMMAND ${target})

    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/cache ${home}/runtime ${home}/tmp)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(leaks 1)
    if(ARG_NO_LEAK_CHECK)
        set(leaks 0)
    endif()
    set(stackUseAfterReturn 0)
    if(ARG_STACK_USE_AFTER_RETURN)
        set(stackUseAfterReturn 1)
    endif()
    set(timeout 300)
    if(ARG_TIMEOUT)
        set(timeout ${ARG_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        TIMEOUT ${timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};TMPDIR=${home}/tmp;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu;ASAN_OPTIONS=detect_leaks=${leaks}:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=${stackUseAfterReturn};LSAN_OPTIONS=suppressions=${KESSA_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;${ARG_ENVIRONMENT}")
endfunction()

# kessa_add_tests(LIBRARIES <targets...> NAMES <names...> [SOURCES <files...>])
#
# The one-line declarations: kessa_add_test(<name> SOURCES tst_<name>.cpp <files...>
# LIBRARIES <targets...>) for each name. A test that needs more declares itself
# with kessa_add_test.
function(kessa_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;NAMES;SOURCES" ${ARGN})
    if(NOT ARG_NAMES)
        message(FATAL_ERROR "kessa_add_tests: no NAMES")
    endif()
    foreach(name ${ARG_NAMES})
        kessa_add_test(${name} SOURCES tst_${name}.cpp ${ARG_SOURCES} LIBRARIES ${ARG_LIBRARIES})
    endforeach()
endfunction()
