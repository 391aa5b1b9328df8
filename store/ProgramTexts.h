#pragma once

// The texts with which the editor and the command line report what fails, so that both say it
// alike.
namespace ProgramText {
constexpr const char *LoadFailed = "Failed to load displays from the registry.";
constexpr const char *NoDisplays = "No displays found in the registry.";
constexpr const char *SaveFailed = "An error occurred while saving. Not all changes were saved.";
constexpr const char *ImportFailed = "Failed to import file.";
constexpr const char *ExportFailed = "Failed to write file.";
// The backup of a save: the folder follows the first text.
constexpr const char *BackupFailed = "The backup of the registry values could not be written to ";
constexpr const char *SaveWithoutBackup = ".\nSave without a backup?";
} // namespace ProgramText
