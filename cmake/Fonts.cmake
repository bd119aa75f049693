# The game finds its fonts in the asset folder beside its executable.
foreach(font Quicksand-Bold.ttf DancingScript-Bold.otf NotoColorEmoji.ttf)
  find_file(font_${font} ${font} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/quicksand opentype/dancingscript truetype/noto)
  configure_file(${font_${font}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
