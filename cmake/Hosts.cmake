# Host names of the publisher's and the product's web sites. They are fixed when the program is
# built; a packager passes others with -DTVE_PUBLISHER_SITE_HOST=... and the like. The page
# launchers put them into web addresses; the product host also gives the application id.
set(TVE_PUBLISHER_SITE_HOST "velmoraforum.example"
    CACHE STRING "Publisher site (discussion forum), bare-domain form, lower case")
set(TVE_PUBLISHER_SITE_DISPLAY_NAME "VelmoraForum.example"
    CACHE STRING "Publisher site host as spelled for display; same letters as the host")
set(TVE_PUBLISHER_HELP_HOST "help.velmoraforum.example"
    CACHE STRING "Publisher help site carrying the donation and branding pages, lower case")
set(TVE_PRODUCT_SITE_HOST "tarvo-software.example"
    CACHE STRING "Product site carrying the online help and download pages, lower case")

# The hosts end up inside string literals and web addresses: only lower-case host characters.
foreach(host_variable TVE_PUBLISHER_SITE_HOST TVE_PUBLISHER_HELP_HOST TVE_PRODUCT_SITE_HOST)
    if(NOT "${${host_variable}}" MATCHES "^[a-z0-9]([a-z0-9.-]*[a-z0-9])?$")
        message(FATAL_ERROR "${host_variable} must be a lower-case host name, not '${${host_variable}}'")
    endif()
endforeach()
string(TOLOWER "${TVE_PUBLISHER_SITE_DISPLAY_NAME}" display_name_lower)
if(NOT display_name_lower STREQUAL TVE_PUBLISHER_SITE_HOST)
    message(FATAL_ERROR "TVE_PUBLISHER_SITE_DISPLAY_NAME must spell TVE_PUBLISHER_SITE_HOST "
                        "('${TVE_PUBLISHER_SITE_HOST}'), differing in letter case only")
endif()
