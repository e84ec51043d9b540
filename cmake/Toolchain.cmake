set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(KORDO_WARNINGS_AS_ERRORS "Stop the build at a warning" OFF)
option(KORDO_SANITIZE "Check addresses and undefined behaviour at run time" OFF)

# Fused multiply-adds would make a run depend on the processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(KORDO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(KORDO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
