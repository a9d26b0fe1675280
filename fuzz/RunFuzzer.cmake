# Runs one fuzz target from its checked-in seeds: a fresh working corpus (the fuzzer writes what
# it adds to its first folder, never to the seeds), findings kept under FINDINGS.
#   cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DFINDINGS=... -DOPTIONS=... -P RunFuzzer.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${FUZZER}" ${OPTIONS} -artifact_prefix=${FINDINGS} -print_final_stats=1
            "${WORK}" "${SEEDS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} stopped with ${result}; the input that did it is kept as "
                        "${FINDINGS}*")
endif()
