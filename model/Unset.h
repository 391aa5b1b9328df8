#pragma once

// The value of an integer field that holds nothing: an empty edit or an absent optional byte.
// It never passes a validity test. 64-bit fields hold the same number sign-extended.
constexpr int Unset = -2147483647;
constexpr long long Unset64 = Unset;
