# Compiler flags shared by both builds.
# SSE2 arithmetic and no contraction: both builds compute the same numbers.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off -Wall -Wextra -Wno-unused-parameter)
# A warning in the project's own code fails the build; third-party headers (Eigen,
# GoogleTest, libpng) come in as system includes. Off for local experiments only.
option(ORVANTA_WERROR "Treat compiler warnings as errors" ON)
if(ORVANTA_WERROR)
  add_compile_options(-Werror)
endif()
if(WIN32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
  # One heap and one exception runtime for every deliverable: shared libgcc and libstdc++.
  add_link_options(-shared-libgcc)
  # Up to 4 GB of address space on 64-bit Windows instead of 2 GB.
  add_link_options(-Wl,--large-address-aware)
  # Internal invariants (ORV_ASSERT, FEM_ASSERT) are checked in the Debug build, and in
  # every configuration of a tree made with ORVANTA_CHECKED (the test run's).
  option(ORVANTA_CHECKED "Check internal invariants in every configuration" OFF)
  if(ORVANTA_CHECKED)
    add_compile_definitions(ORVANTA_CHECKED)
  else()
    add_compile_definitions($<$<CONFIG:Debug>:ORVANTA_CHECKED>)
  endif()
else()
  # Internal invariants (ORV_ASSERT, FEM_ASSERT) are checked in every native build.
  add_compile_definitions(ORVANTA_CHECKED)
  set(ORVANTA_SANITIZE "" CACHE STRING "Sanitizers for the native build, e.g. address,undefined")
  if(ORVANTA_SANITIZE)
    add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ORVANTA_SANITIZE})
  endif()
endif()
