# kessa_add_library(<target> <SHARED|STATIC|OBJECT>
#     [ALIAS <Kessa::name>]
#     [EXPORT_DEFINE <macro>]        defined while the library itself builds, so its
#                                    export header exports instead of imports
#     [EXPORT_HEADER <file>]         the hand-written export header, listed with the sources
#     [INCLUDE_DIRS <dirs...>]       public include folders; the declaring folder by default
#     [SOURCE_LISTS <folders...>]    folders whose sources.cmake lists sources (see below)
#     [SOURCES <files...>]
#     [PUBLIC <targets...>] [PRIVATE <targets...>]
#     [VERSION <version>])           the project's version by default
#
# A library is declared once, in one CMakeLists.txt. A folder that holds part of its
# sources keeps them in <folder>/sources.cmake, which sets `sources` (paths relative
# to that folder) and may set `source_lists` (sub-folders with a sources.cmake of
# their own), so a new sub-folder adds one line there and nothing else.
function(kessa_add_library target kind)
    cmake_parse_arguments(ARG "" "ALIAS;EXPORT_DEFINE;EXPORT_HEADER;VERSION"
        "INCLUDE_DIRS;SOURCE_LISTS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
    set(all_sources ${ARG_SOURCES} ${ARG_EXPORT_HEADER})
    set(include_dirs ${ARG_INCLUDE_DIRS})
    if(NOT include_dirs)
        set(include_dirs ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    foreach(folder ${ARG_SOURCE_LISTS})
        _kessa_collect_sources(${CMAKE_CURRENT_SOURCE_DIR}/${folder} all_sources include_dirs)
    endforeach()
    if(NOT all_sources)
        message(FATAL_ERROR "kessa_add_library(${target}): no sources")
    endif()

    add_library(${target} ${kind} ${all_sources})
    if(ARG_ALIAS)
        add_library(${ARG_ALIAS} ALIAS ${target})
    endif()
    kessa_target_defaults(${target})
    # Q_SIGNALS, Q_SLOTS and Q_EMIT in our own code; private, so code that includes
    # our headers keeps the keywords if it wants them.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    if(ARG_EXPORT_DEFINE)
        target_compile_definitions(${target} PRIVATE ${ARG_EXPORT_DEFINE})
    endif()
    target_include_directories(${target} PUBLIC ${include_dirs})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(kind STREQUAL "SHARED")
        set(version ${ARG_VERSION})
        if(NOT version)
            set(version ${PROJECT_VERSION})
        endif()
        string(REGEX MATCH "^[0-9]+" soversion ${version})
        set_target_properties(${target} PROPERTIES VERSION ${version} SOVERSION ${soversion})
    else()
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
endfunction()

# Appends the sources of <dir>/sources.cmake (and of its source_lists, recursively)
# to <sources_var>, and <dir> to <includes_var>.
function(_kessa_collect_sources dir sources_var includes_var)
    set(sources "")
    set(source_lists "")
    include(${dir}/sources.cmake)
    set(found ${${sources_var}})
    foreach(file ${sources})
        if(IS_ABSOLUTE ${file})
            list(APPEND found ${file})
        else()
            list(APPEND found ${dir}/${file})
        endif()
    endforeach()
    set(includes ${${includes_var}} ${dir})
    set(sub_lists ${source_lists})
    foreach(sub ${sub_lists})
        _kessa_collect_sources(${dir}/${sub} found includes)
    endforeach()
    set(${sources_var} ${found} PARENT_SCOPE)
    set(${includes_var} ${includes} PARENT_SCOPE)
endfunction()
