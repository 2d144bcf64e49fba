#pragma once

#include <juce_core/juce_core.h>

// How the program's own files are rewritten: the content goes to a "temp_" file first, which then
// replaces the target without a moment in which the target is missing or half written.

// Deletes an existing temporary file and creates it empty, making missing parent folders; true
// when it then exists as a file.
bool zprepareTempFile(const juce::File& temp);

// Copies the temporary file to a sibling of the target, flushes it to disk and renames it over the
// target in one step. The temporary file stays. False, with the target untouched, on any failure.
bool zreplaceFileFromTemp(const juce::File& temp, const juce::File& target);

// Renames a file that cannot be read to the same name with ".bad" appended (replacing an older
// one), so that writing defaults over it loses nothing; returns the new file, or an empty File
// when the rename failed.
juce::File zkeepFileAside(const juce::File& file);
