// The library exists to carry the program's built-in resources.
