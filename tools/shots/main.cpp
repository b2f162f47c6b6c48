/*
 * Reads the command line, opens one offscreen window and takes the chosen series with it, each in
 * a studio of its own. Errors from a series or from the harness are printed and counted, and the
 * count decides the exit status. A failure in one series does not keep the next from running,
 * whereas a failure to open the window ends the program.
 */
#include <cstdio>

#include "shots/Studio.h"

namespace {

using namespace game;

struct Request {
    std::filesystem::path folder;
    // Left empty, it is found in every name and so selects all series.
    std::string filter;
    glm::ivec2 size{1280, 720};
};

std::optional<Request> Parse(std::span<char*> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A "--size" with nothing after it falls through to the next branch and is refused as an
        // unknown option.
        if (argument == "--size" && i + 1 < arguments.size()) {
            if (std::sscanf(arguments[++i], "%5dx%5d", &request.size.x, &request.size.y) != 2) return {};
        } else if (argument.starts_with('-')) {
            return {};
        } else if (request.folder.empty()) {
            request.folder = argument;
        } else {
            // With several bare words after the folder, the last one counts.
            request.filter = argument;
        }
    }
    if (request.folder.empty() || request.size.x < 1 || request.size.y < 1) return {};
    return request;
}

int failures = 0;

void Fail(const std::string& message) {
    fmt::print(stderr, "error: {}\n", message);
    ++failures;
}

void TakePictures(const Request& request) {
    std::filesystem::create_directories(request.folder);
    std::string problem;
    const auto window = Window::Open("Emberwake", request.size, problem, Window::Mode::Offscreen);
    if (!window) throw std::runtime_error(problem);
    Renderer renderer(*window);

    // A copy, so that filtering and sorting leave the registered list as it is.
    std::vector<Studio::Series> chosen = Studio::AllSeries();
    std::erase_if(
        chosen, [&](const auto& series) { return std::string(series.name).find(request.filter) == std::string::npos; });
    // Registration order can differ between builds. Comparing as string_view sorts by the text and
    // not by the pointers.
    std::ranges::sort(chosen, {}, [](const auto& series) { return std::string_view(series.name); });
    if (chosen.empty()) Fail("no series has that in its name");
    for (const Studio::Series& series : chosen) {
        try {
            Studio studio(*window, renderer, request.folder / series.name);
            series.take(studio);
            if (!studio.Succeeded()) Fail(fmt::format("{}: a picture is missing", series.name));
        } catch (const std::exception& exception) {
            Fail(fmt::format("{}: {}", series.name, exception.what()));
        }
        // Brings out the lines about the pictures before the next series can print errors to the
        // other stream.
        std::fflush(stdout);
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const std::optional<Request> request = Parse(std::span(arguments, size_t(count)).subspan(1));
        if (!request) {
            std::fputs("usage: shots FOLDER [part of a series' name] [--size WIDTHxHEIGHT]\n", stderr);
            // A wrong command line gives 2, failed pictures or exceptions give 1.
            return 2;
        }
        // Has to be in place before the first boot, so that errors the harness reports are counted
        // too.
        Harness::reportError = Fail;
        TakePictures(*request);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "error: %s\n", exception.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
