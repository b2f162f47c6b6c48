// The precompiled header is built for this otherwise empty file.
