/*
 * Appends what its two hooks receive to public lists; Launch reports success without starting
 * anything, and Clear empties both.
 */
#include "platform/services/RecordingLinkOpener.h"

namespace wr {

void RecordingLinkOpener::Clear() {
    requested.clear();
    opened.clear();
}

void RecordingLinkOpener::Requested(const std::string& address) {
    requested.push_back(address);
}

bool RecordingLinkOpener::Launch(const std::string& browserAddress) {
    opened.push_back(browserAddress);
    return true;
}

}  // namespace wr
