# vordex.ico from the program's SVG icon, made at build time with Debian's
# tools: rsvg-convert (librsvg2-bin) draws each size, icotool (icoutils)
# packs them; the largest is kept as PNG, as Windows expects.
#   cmake -DSVG=... -DICO=... -DRSVG=... -DICOTOOL=... -P MakeIcon.cmake
set(work ${ICO}.sizes)
file(MAKE_DIRECTORY ${work})
set(pngs "")
foreach(size 16 24 32 48 64 128 256)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${work}/${size}.png ${SVG} COMMAND_ERROR_IS_FATAL ANY)
  if(size EQUAL 256)
    list(APPEND pngs --raw=${work}/${size}.png)
  else()
    list(APPEND pngs ${work}/${size}.png)
  endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} -c -o ${ICO} ${pngs} COMMAND_ERROR_IS_FATAL ANY)
