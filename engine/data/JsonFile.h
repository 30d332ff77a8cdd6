#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Reads and parses a JSON file; false with the reason (missing, not a regular file, too large, or
// where the text is broken).
bool ReadJsonFile(const std::string& file, nlohmann::json& out, std::string& error);

}  // namespace engine
