# Where `cmake --install` puts things under the prefix, and how the installed binaries find each
# other from any working directory:
#   bin/tarnwick-studio               the studio (finds the rest relative to its own folder)
#   lib/libdzcore.so, lib/libdzapp.so the host's libraries
#   lib/tarnwick/plugins/tarnwick.so  the plug-in
#   share/tarnwick/content/           the sample content
include(GNUInstallDirs)
set(TARNWICK_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/tarnwick/plugins)
set(TARNWICK_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/tarnwick/content)

# Paths from the studio's folder to the plug-in folder and the content, and from the binaries'
# folders to the libraries, all relative so that the installed tree can move.
file(RELATIVE_PATH TARNWICK_STUDIO_TO_PLUGINS /${CMAKE_INSTALL_BINDIR} /${TARNWICK_INSTALL_PLUGIN_DIR})
file(RELATIVE_PATH TARNWICK_STUDIO_TO_CONTENT /${CMAKE_INSTALL_BINDIR} /${TARNWICK_INSTALL_CONTENT_DIR})
file(RELATIVE_PATH _tarnwick_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH _tarnwick_plugin_to_lib /${TARNWICK_INSTALL_PLUGIN_DIR} /${CMAKE_INSTALL_LIBDIR})
set(TARNWICK_BIN_RPATH "$ORIGIN/${_tarnwick_bin_to_lib}")
set(TARNWICK_PLUGIN_RPATH "$ORIGIN/${_tarnwick_plugin_to_lib}")
