#pragma once
// The gift tallies of one visit to a room, handed to the hall when the room
// window closes. The gift records fill it.

struct TGiftStatistic {};
