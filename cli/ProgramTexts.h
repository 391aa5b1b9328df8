#pragma once

// The editor's own texts for what fails, so that both programs report it alike.
namespace ProgramText {
constexpr const char *LoadFailed = "Failed to load displays from the registry.";
constexpr const char *NoDisplays = "No displays found in the registry.";
constexpr const char *SaveFailed = "An error occurred while saving. Not all changes were saved.";
constexpr const char *ImportFailed = "Failed to import file.";
constexpr const char *ExportFailed = "Failed to write file.";
} // namespace ProgramText
