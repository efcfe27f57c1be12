# cmake -DSITE=<folder> -DTEMPLATE=<service-worker.js.in> -P MakeWorker.cmake
# Writes <folder>/service-worker.js listing every file of the site, with a
# version that is the hash of all of them: any changed file is a new version.
# The site is the page's files at the top of the folder and its scripts.
file(GLOB files RELATIVE ${SITE} ${SITE}/*.html ${SITE}/*.js ${SITE}/*.css ${SITE}/*.wasm ${SITE}/*.data
     ${SITE}/*.webmanifest ${SITE}/*.png ${SITE}/services.json ${SITE}/scripts/*.script)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(hashes "")
set(list "[\n  './'")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} hash)
  string(APPEND hashes "${f}:${hash}\n")
  string(APPEND list ",\n  '${f}'")
endforeach()
string(APPEND list "\n]")
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${list})
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
