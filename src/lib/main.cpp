/*
 * Starts the program through quarn::run; a normal return gives exit code 0.
 */
#include "lib/app.h"

int main() { quarn::run(); }
