// Opens room windows from the hall: no part of either window.
