#pragma once
// The user's font texts live in UserFont and in the account's "Config.dat"
// [Font], the one file the login reads them back from (the account's file of
// the blocking switches, gMaskOffSet.FileName()).

#include <string>

// When `text` differs from `entry`: entry := text, and the text is written to
// [Font] `key` of `configFile`, whose folder and file are made when missing.
// True when the text was new.
bool StoreUserFont(std::string& entry, const std::string& key, const std::string& text,
                   const std::string& configFile);
