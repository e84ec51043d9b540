# Pictures and sounds are made from data/ into <build>/assets. Each script lists what it read, so Ninja runs it again
# only when one of those files, or a folder's list of files, changes; the script itself knows which assets are out of
# date, and leaves the others untouched.
find_program(KORDO_PYTHON python3 HINTS /usr/bin REQUIRED)  # The system's own has the packaged modules.

# What was drawn and rendered once, by content. It lives with the build, so a new home or another user finds it there.
set(KORDO_ASSET_CACHE ${PROJECT_BINARY_DIR}/asset-cache CACHE PATH "Where finished pictures and sounds are kept")

add_custom_target(kordo-assets ALL)
foreach(kind art sound)
  set(stamp ${PROJECT_BINARY_DIR}/asset-stamps/${kind}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPYCACHEPREFIX=${PROJECT_BINARY_DIR}/python-cache
            ${KORDO_PYTHON} tools/assets/build_${kind}.py --data data --out ${PROJECT_BINARY_DIR}/assets
            --cache ${KORDO_ASSET_CACHE} --stamp ${stamp} --depfile ${PROJECT_BINARY_DIR}/asset-stamps/${kind}.d
    DEPFILE ${PROJECT_BINARY_DIR}/asset-stamps/${kind}.d
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Making the ${kind}"
    VERBATIM)
  add_custom_target(kordo-${kind} DEPENDS ${stamp})
  add_dependencies(kordo-assets kordo-${kind})
endforeach()

# A program in the build folder finds data/ and assets/ beside itself.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
