// SPDX-License-Identifier: GPL-3.0-or-later
/** @file data_path.h Opening data files by a name whose case may not match the disk. */
#pragma once
#include <cstdio>
#include <string>

// The path as it exists on disk: the exact name when it exists, else each component
// matched case-insensitively (ASCII) against its folder's entries, first match in
// sorted order. Empty when nothing matches. "\" in the request counts as "/". Once a data
// folder is set (SetDataFolder), a relative path whose first component is "data" (any
// case) starts in that folder instead.
std::string ResolveDataPath(const char* path);

// fopen of the resolved path; nullptr when it does not resolve or cannot be opened.
FILE* OpenDataFile(const char* path, const char* mode);
