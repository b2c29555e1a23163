/*
 * Checks the form of an address and, if it passes, raises it to subscribers, who do the opening.
 */
#include "engine/platform/links.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"

namespace engine {
namespace {

RunScoped<CallbackList<const std::string&>> sOpened;

bool IsWebAddress(std::string_view address) {
    // Unsigned, as the bytes of non-ASCII text could otherwise be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    if (std::ranges::any_of(address, isBlankOrControl)) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
    }
    return false;
}

}  // namespace

bool Links::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("The link \"{}\" was not opened: it is no http or https address", address);
        return false;
    }
    sOpened->Raise(address);
    return true;
}

CallbackList<const std::string&>& Links::Opened() {
    return *sOpened;
}

}  // namespace engine
