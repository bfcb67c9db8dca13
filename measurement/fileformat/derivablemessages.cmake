# Copies protoc's output from IN to OUT so that the message classes can serve as
# bases (protoc marks them final) and the header brings its export macro along.
foreach(name kessa14fileformat.pb.h kessa14fileformat.pb.cc)
    file(READ ${IN}/${name} text)
    if(name MATCHES "\\.h$")
        string(REGEX REPLACE "(class KESSAWIDGETS_EXPORT [A-Za-z0-9_]+) final :" "\\1 :" text "${text}")
        string(REPLACE "#include <limits>\n" "#include <limits>\n#include \"kessawidgets_export.h\"\n" text "${text}")
    endif()
    file(WRITE ${OUT}/${name}.tmp "${text}")
    file(COPY_FILE ${OUT}/${name}.tmp ${OUT}/${name} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUT}/${name}.tmp)
endforeach()
