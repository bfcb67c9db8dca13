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

# Which floor each of our headers lives on.
set(index 0)
foreach(floor ${floors})
    file(GLOB headers RELATIVE ${ROOT}/${floor} ${ROOT}/${floor}/*.h)
    foreach(header ${headers})
        set(floor_of_${header} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()

set(failures "")
set(index 0)
foreach(floor ${floors})
    file(GLOB files ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
        foreach(line ${includes})
            string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" header "${line}")
            if(DEFINED floor_of_${header} AND floor_of_${header} GREATER index)
                list(GET floors ${floor_of_${header}} upper)
                file(RELATIVE_PATH shown ${ROOT} ${file})
                list(APPEND failures "${shown} includes ${header} of ${upper}")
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
