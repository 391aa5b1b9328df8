#pragma once

// The texts with which the editor and the command line report what fails, so that both say it
// alike.
namespace ProgramText {
constexpr const char *LoadFailed = "Failed to load displays from the registry.";
constexpr const char *NoDisplays = "No displays found in the registry.";
constexpr const char *SaveFailed = "An error occurred while saving. Not all changes were saved.";
constexpr const char *ImportFailed = "Failed to import file.";
constexpr const char *ExportFailed = "Failed to write file.";
} // namespace ProgramText
