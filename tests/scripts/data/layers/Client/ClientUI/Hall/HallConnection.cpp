// A part of the hall window.
