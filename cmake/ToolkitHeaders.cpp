// Compiles the toolkit's precompiled header; nothing else lives here.
