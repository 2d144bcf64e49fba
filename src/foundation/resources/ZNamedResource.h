#pragma once

// Built-in read-only data, found by name ("Settings_xml", "Icon_png"). The returned bytes live
// for the whole process and are followed by a zero byte that the size does not count.
// A missing resource (also a null or empty name) gives null and a size of 0.
const char* zgetNamedResource(const char* name, int& size);
