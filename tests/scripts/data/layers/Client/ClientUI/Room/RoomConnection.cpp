// The window's own members, split from frmRoom.cpp by job.
