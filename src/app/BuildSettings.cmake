# Build settings shared by the executables.
include_guard(GLOBAL)

set(TOLVANE_DEVSERVER_PORT 8780 CACHE STRING "Port of the development server that the default addresses name")
set(TOLVANE_ENTRANCE_MIRRORS
  "http://127.0.0.1:${TOLVANE_DEVSERVER_PORT}/mirror1/ http://127.0.0.1:${TOLVANE_DEVSERVER_PORT}/mirror2/ http://127.0.0.1:${TOLVANE_DEVSERVER_PORT}/mirror3/"
  CACHE STRING "Entrance mirror base addresses, each ending in /, separated by blanks, tried in this order")
set(TOLVANE_PAY_SERVER "http://127.0.0.1:${TOLVANE_DEVSERVER_PORT}/pay/" CACHE STRING
  "Base address of the game's payment server, ending in / (channel payment notifications)")
set(TOLVANE_UC_GAME_ID 0 CACHE STRING "Game id the UC channel assigned")
set(TOLVANE_UC_DEVELOPER_ID 0 CACHE STRING "Developer id the UC channel assigned")

# The module files of this build: manifests naming the linked-in units and the build's id (its
# version), packaged in the app folder's resources.
foreach(unit TolvaneWelcome TolvaneMain)
  set(manifest "{\"unit\":\"${unit}\",\"build\":\"${PROJECT_VERSION}\"}")
  set(target "${TOLVANE_DEFAULT_APP_DIR}/andResources/${unit}.module")
  if(EXISTS "${target}")
    file(READ "${target}" current)
  else()
    set(current "")
  endif()
  if(NOT current STREQUAL manifest)
    file(WRITE "${target}" "${manifest}")
  endif()
endforeach()
