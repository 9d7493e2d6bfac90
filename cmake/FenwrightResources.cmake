# orvanta_two_language_resources(target name dir english.rc russian.rc deps...):
# an English and a Russian resource script linked into one target. The Russian
# script is UTF-8 and reaches windres in CP1251. Both are compiled to .res and
# joined into one object, since ld cannot merge two resource objects.
function(orvanta_two_language_resources target name dir english russian)
  set(out ${CMAKE_BINARY_DIR}/resources)
  set(obj ${out}/${name}.res.o)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND i686-w64-mingw32-windres -c 1252 -I ${dir} -i ${dir}/${english} -O res -o ${out}/${name}ENG.res
    COMMAND sh -c "iconv -f UTF-8 -t CP1251 '${dir}/${russian}' > '${out}/${name}RUS.cp1251.rc'"
    COMMAND i686-w64-mingw32-windres -c 1251 -I ${dir} -i ${out}/${name}RUS.cp1251.rc -O res -o ${out}/${name}RUS.res
    # A .res file starts with a 32-byte empty entry; the second one's is dropped.
    COMMAND sh -c "cat '${out}/${name}ENG.res' > '${out}/${name}.res' && tail -c +33 '${out}/${name}RUS.res' >> '${out}/${name}.res'"
    COMMAND i686-w64-mingw32-windres -i ${out}/${name}.res -o ${obj}
    DEPENDS ${dir}/${english} ${dir}/${russian} ${ARGN}
    VERBATIM)
  target_sources(${target} PRIVATE ${obj})
endfunction()

set(fenwright_res_dir ${CMAKE_SOURCE_DIR}/toolkit/res)
orvanta_two_language_resources(Fenwright Fenwright ${fenwright_res_dir} FenwrightENG.rc FenwrightRUS.rc
  ${fenwright_res_dir}/FenwrightResource.h ${fenwright_res_dir}/link.cur ${fenwright_res_dir}/sortup.bmp
  ${fenwright_res_dir}/sortdown.bmp ${fenwright_res_dir}/sortflatup.bmp ${fenwright_res_dir}/sortflatdown.bmp)
target_include_directories(Fenwright PUBLIC ${fenwright_res_dir})
