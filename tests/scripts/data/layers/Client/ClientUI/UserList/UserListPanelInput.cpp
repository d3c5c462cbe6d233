// The panel's own members, split from UserListPanel.cpp by job.
