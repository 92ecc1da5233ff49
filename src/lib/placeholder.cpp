// The start-up and the command table arrive here.
