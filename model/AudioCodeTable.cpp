/*
 * Defines the name tables the header declares. Each is indexed directly by the code, count or
 * position it names, so the entries must stay in that numbering.
 */
#include "model/AudioCodeTable.h"

const char *const AudioFormatNames[AudioFormatCodeCount] = {
    "Other (0)", "LPCM", "AC-3",   "MPEG-1", "MP3",    "MPEG-2", "AAC",     "DTS",
    "ATRAC",     "DSD",  "E-AC-3", "DTS-HD", "TrueHD", "DST",    "WMA Pro", "Extension",
};

// Entry 0 is empty because counts start at 1; GetChannelsName rejects 0 before indexing.
const char *const AudioChannelNames[AudioChannelCountMax + 1] = {
    "", "1", "2 (Stereo)", "3", "4", "5", "6 (5.1)", "7", "8 (7.1)",
};

// Indexed by position number 0 to 19; an entry left out would leave a null pointer at the end of
// the array.
const char *const SpeakerPositionCaptions[SpeakerPositionCount] = {
    "Front left/right",
    "Low frequency effects",
    "Front center",
    "Rear left/right",
    "Rear center",
    "Front left/right center",
    "Rear left/right center",
    "Front left/right wide",
    "Top front left/right",
    "Top center",
    "Top front center",
    "Left/right surround",
    "Low frequency effects 2",
    "Top back center",
    "Side left/right",
    "Top side left/right",
    "Top back left/right",
    "Bottom front center",
    "Bottom front left/right",
    "Top left/right surround",
};
