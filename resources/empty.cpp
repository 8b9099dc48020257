// Holds nothing until the program carries pictures.
