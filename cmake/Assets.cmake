# Pictures and sounds are made from data/ into <build>/assets. The scripts know what is out of date.
find_program(KORDO_PYTHON python3 HINTS /usr/bin REQUIRED)  # The system's own has the packaged modules.

add_custom_target(kordo-assets ALL)
foreach(kind art sound)
  add_custom_target(kordo-${kind}
    COMMAND ${KORDO_PYTHON} tools/assets/build_${kind}.py --data data --out ${PROJECT_BINARY_DIR}/assets
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Making the ${kind}"
    VERBATIM)
  add_dependencies(kordo-assets kordo-${kind})
endforeach()

# A program in the build folder finds data/ and assets/ beside itself.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
