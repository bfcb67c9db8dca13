# Included by the CMakeLists.txt that declares kessawidgets: a custom command's
# output can only be a source of a target of the same folder.

# protoc runs with this folder as its proto path, so that the schema registers
# as "kessa14fileformat.proto". Its output is adjusted so that the message
# classes can serve as bases and are exported like the rest of the library.
set(KESSA_PROTO_OUT ${CMAKE_CURRENT_BINARY_DIR}/fileformat/generated)
set(KESSA_PROTO_RAW ${CMAKE_CURRENT_BINARY_DIR}/fileformat/protoc)
add_custom_command(
    OUTPUT ${KESSA_PROTO_OUT}/kessa14fileformat.pb.h ${KESSA_PROTO_OUT}/kessa14fileformat.pb.cc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KESSA_PROTO_RAW} ${KESSA_PROTO_OUT}
    COMMAND protobuf::protoc
        --cpp_out=dllexport_decl=KESSAWIDGETS_EXPORT:${KESSA_PROTO_RAW}
        --proto_path=${CMAKE_CURRENT_LIST_DIR}
        ${CMAKE_CURRENT_LIST_DIR}/kessa14fileformat.proto
    COMMAND ${CMAKE_COMMAND} -DIN=${KESSA_PROTO_RAW} -DOUT=${KESSA_PROTO_OUT}
        -P ${CMAKE_CURRENT_LIST_DIR}/derivablemessages.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/kessa14fileformat.proto ${CMAKE_CURRENT_LIST_DIR}/derivablemessages.cmake protobuf::protoc
    COMMENT "Generating the measurement-file messages"
    VERBATIM
)
# The generated files stay out of moc's scan.
set_source_files_properties(
    ${KESSA_PROTO_OUT}/kessa14fileformat.pb.h ${KESSA_PROTO_OUT}/kessa14fileformat.pb.cc
    PROPERTIES GENERATED ON SKIP_AUTOGEN ON)

