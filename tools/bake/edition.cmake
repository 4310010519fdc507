# Writes HEADER, which defines one hash over the contents of FILES.
set(hashes "")
foreach(file IN LISTS FILES)
    file(SHA1 ${file} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA1 edition "${hashes}")
file(WRITE ${HEADER} "#pragma once\n\ninline constexpr const char* kBakerEdition = \"${edition}\";\n")
