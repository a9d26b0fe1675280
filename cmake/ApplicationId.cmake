# The reverse-DNS application id: the product host's labels in reverse order, then the product
# name, e.g. tarvo-software.example -> example.tarvo_software.TarvoVizivEzezuRuveraDezaze. It names
# the desktop entry, the icon and the AppStream metainfo, and the program announces it to the
# desktop. Each part may hold only ASCII letters, digits and underscores and must not start with
# a digit (D-Bus names, which AppStream ids and Flatpak follow, allow a hyphen nowhere but in the
# last part): a hyphen becomes an underscore, a part starting with a digit gets one in front.
function(tve_application_id host product out_var)
    if(NOT host MATCHES "^[a-z0-9]([a-z0-9.-]*[a-z0-9])?$" OR host MATCHES "\\.\\.")
        message(FATAL_ERROR "'${host}' is not a lower-case host name")
    endif()
    if(NOT product MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
        message(FATAL_ERROR "'${product}' cannot end an application id")
    endif()
    string(REPLACE "." ";" labels "${host}")
    list(LENGTH labels label_count)
    if(label_count LESS 2)
        message(FATAL_ERROR "the host '${host}' has a single label; an application id needs a "
                            "domain and a top-level domain")
    endif()
    list(REVERSE labels)
    set(parts "")
    foreach(label IN LISTS labels)
        string(REPLACE "-" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            string(PREPEND label "_")
        endif()
        list(APPEND parts "${label}")
    endforeach()
    list(APPEND parts "${product}")
    list(JOIN parts "." id)
    string(LENGTH "${id}" id_length)
    if(id_length GREATER 255)
        message(FATAL_ERROR "the application id '${id}' is longer than 255 characters")
    endif()
    set(${out_var} "${id}" PARENT_SCOPE)
endfunction()
