# The installation's own steps, run by cmake --install (make install) around CMake's copying:
# corvane_install_check() before the first file is written, corvane_install_desktop_entry() and
# corvane_install_manifest() after the last. They read, relative to the prefix:
#   CORVANE_INSTALL_FILES    every file the installation writes;
#   CORVANE_INSTALL_FOLDERS  folders it makes that hold no file.
# The manifest, lib/corvane/install-manifest.txt, has a line "file SHA256 PATH" for each file
# as installed and "folder PATH" for each folder the installation made; make uninstall
# (data/uninstall.sh) removes the files still as installed, then the folders left empty.

cmake_policy(VERSION 3.25)
cmake_path(SET _corvane_root NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" _corvane_root "${_corvane_root}")
set(_corvane_manifest "${_corvane_root}/lib/corvane/install-manifest.txt")

# Writes `text` to `path` whole: a new file beside it, renamed over it.
function(_corvane_write path text)
  get_filename_component(_dir "${path}" DIRECTORY)
  get_filename_component(_name "${path}" NAME)
  string(RANDOM LENGTH 6 _mark)
  set(_new "${_dir}/.${_name}.corvane-tmp.${_mark}")
  file(WRITE "${_new}" "${text}")
  file(RENAME "${_new}" "${path}")
endfunction()

# Stops before anything is written when something stands where the installation writes: a
# file that is not as an earlier installation here left it, or anything but a folder where a
# folder goes. Notes the folders it will make and what the earlier manifest lists.
function(corvane_install_check)
  set(old_files)
  set(old_sums)
  set(old_folders)
  if(EXISTS "${_corvane_manifest}")
    file(STRINGS "${_corvane_manifest}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^file ([0-9a-f]+) (.+)$")
        list(APPEND old_files "${CMAKE_MATCH_2}")
        list(APPEND old_sums "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^folder (.+)$")
        list(APPEND old_folders "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()

  set(folders)
  foreach(path IN LISTS CORVANE_INSTALL_FILES CORVANE_INSTALL_FOLDERS)
    if(path IN_LIST CORVANE_INSTALL_FOLDERS)
      set(dir "${path}")
    else()
      get_filename_component(dir "${path}" DIRECTORY)
    endif()
    while(dir)
      list(APPEND folders "${dir}")
      get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(made)
  set(in_the_way)
  foreach(dir IN LISTS folders)
    set(at "${_corvane_root}/${dir}")
    if(NOT EXISTS "${at}" AND NOT IS_SYMLINK "${at}")
      list(APPEND made "${dir}")
    elseif(NOT IS_DIRECTORY "${at}")
      list(APPEND in_the_way "${at} is not a folder, and the installation needs a folder there")
    endif()
  endforeach()
  # Folders an earlier installation made stay the installation's while they are there.
  foreach(dir IN LISTS old_folders)
    if(IS_DIRECTORY "${_corvane_root}/${dir}" AND NOT IS_SYMLINK "${_corvane_root}/${dir}")
      list(APPEND made "${dir}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES made)

  foreach(path IN LISTS CORVANE_INSTALL_FILES)
    set(at "${_corvane_root}/${path}")
    if(IS_SYMLINK "${at}" OR IS_DIRECTORY "${at}")
      list(APPEND in_the_way "${at} is not a file, and the installation writes a file there")
    elseif(EXISTS "${at}")
      file(SHA256 "${at}" sum)
      list(FIND old_files "${path}" i)
      set(old "")
      if(i GREATER -1)
        list(GET old_sums ${i} old)
      endif()
      if(NOT sum STREQUAL old)
        list(APPEND in_the_way "${at} is there, and not as an installation of Corvane left it")
      endif()
    endif()
  endforeach()
  if(in_the_way)
    list(JOIN in_the_way "\n  " what)
    message(FATAL_ERROR "Corvane cannot be installed in ${_corvane_root}:\n  ${what}\n"
                        "Move it away and install again; nothing was installed.")
  endif()
  set(_corvane_made "${made}" PARENT_SCOPE)
  set(_corvane_old_files "${old_files}" PARENT_SCOPE)
  set(_corvane_old_sums "${old_sums}" PARENT_SCOPE)
endfunction()

# The desktop entry from `template`, which starts the launcher by its absolute path: a menu
# starts it whether or not the prefix's bin is on the PATH.
function(corvane_install_desktop_entry template path)
  cmake_path(SET launcher NORMALIZE "${CMAKE_INSTALL_PREFIX}/bin/corvane")
  if(launcher MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot name ${launcher}: choose a prefix without line breaks.")
  endif()
  # Exec: an argument with a reserved character goes in double quotes, inside which ", `, $
  # and \ are escaped; % is doubled. Then, as in every value, \ is written twice.
  set(exec "${launcher}")
  if(exec MATCHES "[ \t\"'><~|&;$*?#()`]" OR exec MATCHES "\\\\")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  string(REPLACE "%" "%%" exec "${exec}")
  string(REPLACE "\\" "\\\\" CORVANE_EXEC "${exec}")
  string(REPLACE "\\" "\\\\" CORVANE_TRYEXEC "${launcher}")
  file(READ "${template}" text)
  string(CONFIGURE "${text}" text @ONLY)
  set(at "${_corvane_root}/${path}")
  message(STATUS "Installing: ${at}")
  get_filename_component(dir "${at}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  _corvane_write("${at}" "${text}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${at}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# The manifest of everything installed, kept in the prefix beside the executable: it serves
# make uninstall whatever build folder installed it.
function(corvane_install_manifest)
  # A file installed but not listed would stay behind at make uninstall.
  foreach(at IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(SET at NORMALIZE "${at}")
    file(RELATIVE_PATH path "${_corvane_root}" "${at}")
    if(NOT path IN_LIST CORVANE_INSTALL_FILES)
      message(FATAL_ERROR "${at} was installed, but CORVANE_INSTALL_FILES does not list ${path}.")
    endif()
  endforeach()

  set(text "# What make install put here, relative to this prefix; make uninstall follows it.\n")
  foreach(path IN LISTS CORVANE_INSTALL_FILES)
    file(SHA256 "${_corvane_root}/${path}" sum)
    string(APPEND text "file ${sum} ${path}\n")
  endforeach()
  # A file of an earlier installation that this one no longer writes stays listed while it is
  # as that installation left it.
  foreach(path sum IN ZIP_LISTS _corvane_old_files _corvane_old_sums)
    set(at "${_corvane_root}/${path}")
    if(NOT path IN_LIST CORVANE_INSTALL_FILES AND EXISTS "${at}" AND NOT IS_SYMLINK "${at}"
       AND NOT IS_DIRECTORY "${at}")
      file(SHA256 "${at}" now)
      if(now STREQUAL sum)
        string(APPEND text "file ${sum} ${path}\n")
      endif()
    endif()
  endforeach()
  foreach(dir IN LISTS _corvane_made)
    string(APPEND text "folder ${dir}\n")
  endforeach()
  message(STATUS "Installing: ${_corvane_manifest}")
  _corvane_write("${_corvane_manifest}" "${text}")
endfunction()
