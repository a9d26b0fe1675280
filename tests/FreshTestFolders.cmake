# Empties the tests' folders and makes each test's set again, its runtime folder the user's alone.
#   cmake -DFOLDERS=... -DNAMES=list-file -P FreshTestFolders.cmake
file(REMOVE_RECURSE "${FOLDERS}")
file(STRINGS "${NAMES}" tests)
foreach(test IN LISTS tests)
    foreach(folder home config data cache state tmp runtime)
        file(MAKE_DIRECTORY "${FOLDERS}/${test}/${folder}")
    endforeach()
    file(CHMOD "${FOLDERS}/${test}/runtime"
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
