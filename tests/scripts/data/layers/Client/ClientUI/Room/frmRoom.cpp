#include "Client/ClientUI/Room/frmRoom.h"
