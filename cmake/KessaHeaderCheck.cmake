# kessa_check_headers(<library targets...>)
#
# Compiles every public header of each library on its own: one generated unit per
# header that includes nothing else, so a header that leans on another being
# included first fails the build. Headers named *_p.h are private and generated
# headers are skipped. The units hold no code of their own and are built without
# optimisation or debug information, which keeps the check cheap.
function(kessa_check_headers)
    foreach(library ${ARGN})
        get_target_property(sources ${library} SOURCES)
        get_target_property(source_dir ${library} SOURCE_DIR)
        set(units "")
        foreach(source ${sources})
            if(NOT source MATCHES "\\.h$" OR source MATCHES "_p\\.h$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE ${source})
                set(source ${source_dir}/${source})
            endif()
            get_filename_component(source ${source} ABSOLUTE)
            # The GENERATED flag is seen only in the folder that made the file: a
            # header in the build tree is generated wherever it is listed.
            get_source_file_property(generated ${source} GENERATED)
            string(FIND "${source}" "${PROJECT_BINARY_DIR}/" in_build_tree)
            if(generated OR in_build_tree EQUAL 0)
                continue()
            endif()
            file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
            string(REGEX REPLACE "[/.]" "_" name ${relative})
            set(unit ${CMAKE_CURRENT_BINARY_DIR}/headercheck/${library}/${name}.cpp)
            # Written only when changed, so a new configure rebuilds nothing.
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${source}\"\n" @ONLY)
            list(APPEND units ${unit})
        endforeach()
        if(NOT units)
            continue()
        endif()
        set(check ${library}-headercheck)
        add_library(${check} OBJECT ${units})
        kessa_target_defaults(${check})
        set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_compile_options(${check} PRIVATE -O0 -g0)
        # The library's public include folders and usage requirements only.
        target_link_libraries(${check} PRIVATE ${library})
        # Headers the library generates (protobuf, forms) exist once it is built.
        add_dependencies(${check} ${library})
    endforeach()
endfunction()
