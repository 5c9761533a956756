// PLACEHOLDER: the shell library needs one source until the window is built.
