# libFuzzer targets, one per reader, under AddressSanitizer and UndefinedBehaviorSanitizer.
# A folder of its own, with clang (scripts/fuzz.sh does this):
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DABC_FUZZ=ON -DABC_BENCH=OFF
#   cmake --build build-fuzz --target fuzz
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ABC_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

set(ABC_FUZZ_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g
    -Wno-unknown-warning-option)  # the shared options name GCC-only warnings
foreach(lib engine hosts game)
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link ${ABC_FUZZ_SANITIZE})
endforeach()
# The other programs of this folder link the instrumented libraries too.
foreach(exe abc-game abc-tests abc-bench)
  if(TARGET ${exe})
    target_compile_options(${exe} PRIVATE ${ABC_FUZZ_SANITIZE})
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  endif()
endforeach()

add_custom_target(fuzz)
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  string(REPLACE "_" "-" target ${name})
  add_executable(${target} ${src})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer ${ABC_FUZZ_SANITIZE})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE hosts game engine)
  add_dependencies(fuzz ${target})
endforeach()
