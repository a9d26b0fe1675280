# Checks the application id derived from the product host (cmake/ApplicationId.cmake).
#   cmake -P application-id.cmake                      every host of the table below
#   cmake -DREFUSED_HOST=HOST -P application-id.cmake  HOST must be refused (fatal error)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ApplicationId.cmake)

set(product TarvoVizivEzezuRuveraDezaze)
if(DEFINED REFUSED_HOST)
    tve_application_id("${REFUSED_HOST}" ${product} id)
    message(FATAL_ERROR "'${REFUSED_HOST}' was taken, giving ${id}")
endif()

# host, then the id expected for it.
set(cases
    "tarvo-software.example" "example.tarvo_software.${product}"
    "product.example.org" "org.example.product.${product}"
    "7-zip.example" "example._7_zip.${product}"
    "a--b.x9.co.uk" "uk.co.x9.a__b.${product}"
    "123.example" "example._123.${product}")
set(failures 0)
while(cases)
    list(POP_FRONT cases host expected)
    tve_application_id("${host}" ${product} id)
    if(id STREQUAL expected)
        message(STATUS "ok: ${host} -> ${id}")
    else()
        message(SEND_ERROR "${host} gives ${id}, not ${expected}")
    endif()
endwhile()
