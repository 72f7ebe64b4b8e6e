/*
 * Turns the command line into a ClientApp and returns its exit code; a parse error or a help
 * request ends the program before the app is built.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/app/ClientApp.h"
#include "game/app/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<CommandLine> commandLine = CommandLine::Parse(arguments, &error);
    if (!commandLine) {
        std::cerr << "slots: " << error << std::endl;
        return ClientApp::EXIT_CANNOT_RUN;
    }
    if (commandLine->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    // The real file, whatever the program was started as (a link, a name found on PATH).
    std::error_code unknown;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // Without a readable /proc link, the name the program was started by has to do.
    if (unknown) executable = argv[0];
    ClientApp app(std::move(*commandLine), executable);
    return app.Run();
}
