#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace slotserver {

// `admin COMMAND PLAYER [VALUE...] --db FILE` (the words after "admin").
// Returns the process exit code; reasons go to `err`.
int RunAdminCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace slotserver
