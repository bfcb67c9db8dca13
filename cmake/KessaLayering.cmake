# cmake -DROOT=<source dir> -P KessaLayering.cmake
#
# The floors of the measurement library: each folder may include headers of the
# folders before it in this list and of its own, never of a folder after it.
set(floors
    measurement/model
    measurement/processing
    measurement/fileformat
    measurement/legacy
    measurement/factory
    measurementwidgets
)
# The floors of the measurement side, which stands on QtCore, protobuf and the core
# services alone: the headers of these folders, Qwt's and those of Qt's GUI modules
# are out of its reach. (The build refuses <QWidget>, but Qt's include root would
# still find <QtWidgets/QWidget>.)
set(measurement_side_floors 5)
set(other_libraries plotkit polarkit touchkit app substitutes)
set(qwt_header "^qwt[a-z0-9_]*\\.h$")
set(qt_gui_header "^Qt(Gui|Widgets|PrintSupport|Svg)/")

# Which floor each of our headers lives on, and which other library holds a header.
set(index 0)
foreach(floor ${floors})
    file(GLOB headers RELATIVE ${ROOT}/${floor} ${ROOT}/${floor}/*.h)
    foreach(header ${headers})
        set(floor_of_${header} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()
foreach(library ${other_libraries})
    file(GLOB_RECURSE headers ${ROOT}/${library}/*.h)
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        set(library_of_${name} ${library})
    endforeach()
endforeach()

# Both spellings, "…" and <…>; a path in the include counts by its file name.
set(failures "")
set(index 0)
foreach(floor ${floors})
    file(GLOB files ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp)
    foreach(file ${files})
        file(RELATIVE_PATH shown ${ROOT} ${file})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
            get_filename_component(name "${header}" NAME)
            if(DEFINED floor_of_${name})
                if(floor_of_${name} GREATER index)
                    list(GET floors ${floor_of_${name}} upper)
                    list(APPEND failures "${shown} includes ${header} of ${upper}")
                endif()
            elseif(index LESS measurement_side_floors)
                if(DEFINED library_of_${name})
                    list(APPEND failures "${shown} includes ${header} of ${library_of_${name}}")
                elseif(name MATCHES "${qwt_header}")
                    list(APPEND failures "${shown} includes ${header} of Qwt")
                elseif(header MATCHES "${qt_gui_header}")
                    list(APPEND failures "${shown} includes ${header} of Qt's GUI modules")
                endif()
            endif()
        endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Includes up the floors of the measurement library:\n  ${text}")
endif()
message(STATUS "The measurement library keeps its floors")
