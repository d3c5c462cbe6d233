// A part of the room window in a folder of its own.
