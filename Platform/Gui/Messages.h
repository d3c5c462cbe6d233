#pragma once
// Window messages: the numbers live in Platform/Base so that every layer can
// use them; how a message reaches a control is in Platform/README.md.

#include "Platform/Base/Messages.h"
#include "Platform/Gui/Types.h"
