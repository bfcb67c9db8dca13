# cmake -DROOT=<source dir> -DWORK=<scratch dir> -DGUARD=<KessaLayering.cmake> -P layeringguard.cmake
#
# The layering guard itself: a copy of the tree passes it, and the same copy with
# one upward include in measurement/model/ fails it, in either spelling.
file(REMOVE_RECURSE ${WORK})
foreach(folder measurement measurementwidgets plotkit polarkit touchkit app substitutes)
    file(COPY ${ROOT}/${folder} DESTINATION ${WORK} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()

function(run_guard result_var output_var)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${GUARD}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

run_guard(result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The untouched copy fails the guard:\n${output}")
endif()

# Up a floor, into the measurement plots, into another library, into Qwt and Qt's widgets.
set(probe ${WORK}/measurement/model/layeringprobe.cpp)
foreach(include
        "\"kessaovrfileimporter.h\"" "<kessaovrfileimporter.h>"
        "\"kessaplot.h\"" "<kessaplot.h>"
        "\"fnwplot.h\"" "<fnwplot.h>"
        "<keyboard/fnwvirtualkeyboard.h>"
        "<qwt_plot.h>" "<QtWidgets/QWidget>")
    file(WRITE ${probe} "#include ${include}\n")
    run_guard(result output)
    string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" header "${include}")
    if(result EQUAL 0 OR NOT output MATCHES "layeringprobe.cpp includes ${header} of")
        message(FATAL_ERROR "#include ${include} in measurement/model/ passes the guard:\n${output}")
    endif()
    message(STATUS "#include ${include} in measurement/model/ is refused")
endforeach()
file(REMOVE_RECURSE ${WORK})
