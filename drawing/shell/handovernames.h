#pragma once
// The names the running program's hand-over listens under: the shared block holding the path
// and the message "FraHolmaskMsg".
#include <string>

namespace shell {

constexpr const char* kHandOverBlock = "FraHolmaskMappingId";
constexpr const char* kHandOverMessage = "FraHolmaskMsg";

struct HandOverNames {
    std::string block = kHandOverBlock;
    std::string message = kHandOverMessage;
};

}  // namespace shell
