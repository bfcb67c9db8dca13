# kessa_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
#
# Builds the QTest program tst_<name> and registers it with CTest. Every test runs
# offscreen with its own HOME and XDG folders, so no test touches a real user's
# settings or documents, and a sanitizer report fails the test.
function(kessa_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    set(target tst_${name})
    add_executable(${target} ${ARG_SOURCES})
    kessa_target_defaults(${target})
    target_link_libraries(${target} PRIVATE kessa-testsupport Qt5::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${target})

    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/cache ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0;LSAN_OPTIONS=suppressions=${KESSA_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()
