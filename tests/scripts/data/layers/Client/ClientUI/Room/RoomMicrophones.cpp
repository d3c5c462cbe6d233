// A part of the room window.
