#pragma once
// A line of corvan-fleet's text mode, split into its words.

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
