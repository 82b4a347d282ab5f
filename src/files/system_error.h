// The system's error numbers in French words, for every message that passes one on to the user.
#pragma once

#include <string>

namespace armilo {

// "plus de place sur le périphérique" for ENOSPC, and so on; an unusual number is named as such.
std::string FrenchSystemError(int error);

}  // namespace armilo
