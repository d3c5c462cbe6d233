// A part of the user list panel.
