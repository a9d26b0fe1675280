// Compiles the tests' shared header once; nothing else lives here.
