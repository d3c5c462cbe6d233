/*
 * Passes the library folder on to the helper behind the loader.
 */
#include "Client/ClientUI/Room/RoomEngineLibrary.h"

#include <utility>

TRoomEngineLibrary::TRoomEngineLibrary(std::string libraryFolder) : helper_(std::move(libraryFolder)) {}
