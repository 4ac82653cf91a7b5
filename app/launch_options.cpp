/*
 * Turns the command line into LaunchOptions, or into an exit status when there is nothing left to
 * run. The parser fills locals and the options, some of them through callbacks that run inside
 * parse; the checks that need the game's scene list come after it, and the paths are stored last.
 * The two readers and the later checks refuse by throwing CLI::ValidationError, so they end in the
 * same handler as the parser's own errors.
 */
#include "app/launch_options.h"

#include "engine/core/unicode.h"
#include "engine/storage/files.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace app {
namespace {

constexpr int MAX_SIDE = 8192;

/// A command line can hold anything, and its messages show what was given on one readable line.
std::string Shown(const std::string& a_Text) { return engine::Excerpt(a_Text); }

void ReadSize(const std::string& a_Text, engine::RunOptions& a_Options)
{
    char rest = 0;
    // At most 5 characters a side keep the numbers within an int, and rest catches whatever
    // follows them: "1280x720p" yields 3 items instead of 2 and is refused.
    if (std::sscanf(a_Text.c_str(), "%5dx%5d%c", &a_Options.width, &a_Options.height, &rest) != 2 ||
        std::min(a_Options.width, a_Options.height) < 1 || std::max(a_Options.width, a_Options.height) > MAX_SIDE)
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is no size such as 1280x720", Shown(a_Text)));
}

/// Only digits: a number reader would take a sign, blanks, a base, or stop short of what follows the number.
template <class T> void ReadWholeNumber(const char* a_Option, const std::string& a_Text, T a_Lowest, T& a_Number)
{
    const char* end = a_Text.data() + a_Text.size();
    const bool digits =
        !a_Text.empty() && std::ranges::all_of(a_Text, [](char a_Char) { return a_Char >= '0' && a_Char <= '9'; });
    T number{};
    const auto [stop, error] = std::from_chars(a_Text.data(), end, number);
    // A number too large for T sets error. The target is written only once all the checks have
    // passed.
    if (!digits || error != std::errc() || stop != end || number < a_Lowest)
        throw CLI::ValidationError(a_Option, fmt::format("\"{}\" is no whole number from {} to {}", Shown(a_Text),
                                                         a_Lowest, std::numeric_limits<T>::max()));
    a_Number = number;
}

} // namespace

std::variant<LaunchOptions, int> ParseCommandLine(int a_Count, char** a_Arguments, const engine::GameDefinition& a_Game)
{
    LaunchOptions options;
    engine::RunOptions& run = options.run;
    // Stands unless --seed overwrites it during parsing, so runs differ by default.
    run.seed = std::random_device{}();
    std::string dataFolder = engine::UserDataFolder() / "corvel";
    std::string screenshot;
    bool listScenes = false;

    CLI::App parser(a_Game.productName, "corvel");
    parser.set_version_flag("--version", "corvel " CORVEL_VERSION);
    parser.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& a_Text) { ReadSize(a_Text, run); }, "The window's size (1280x720)")
        ->type_name("WxH");
    parser.add_option("--scene", run.startScene, "Start in this scene")->type_name("NAME");
    parser.add_flag("--list-scenes", listScenes, "Print the scenes' names");
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& a_Text) { ReadWholeNumber("--seed", a_Text, std::uint64_t(0), run.seed); },
            fmt::format("Seed the game's randomness with a whole number from 0 to {}", UINT64_MAX))
        ->type_name("N");
    parser.add_flag("--headless", run.headless, "Draw offscreen, without sound");
    // The callback's emplace gives frames a value, and its presence is what later makes main run a
    // counted number of frames.
    auto* frames =
        parser
            .add_option_function<std::string>(
                "--frames",
                [&](const std::string& a_Text) { ReadWholeNumber("--frames", a_Text, 1, options.frames.emplace()); },
                "Run N unpaced frames of 1/60 s, report and quit")
            ->type_name("N");
    // Without --frames this option is refused, since only a counted run has a last frame.
    parser.add_option("--screenshot", screenshot, "Write the last frame as a PNG")->type_name("FILE")->needs(frames);

    try {
        parser.parse(a_Count, a_Arguments);
        // An empty name given explicitly leaves the same string as no --scene at all; only the
        // count tells them apart.
        if (parser.count("--scene") && run.startScene.empty())
            throw CLI::ValidationError("--scene", "the scene's name is empty; see --list-scenes");
        if (!run.startScene.empty() &&
            !std::ranges::count(a_Game.scenes, run.startScene, &engine::SceneDefinition::name))
            throw CLI::ValidationError("--scene",
                                       fmt::format("there is no \"{}\"; see --list-scenes", Shown(run.startScene)));
        if (dataFolder.empty())
            throw CLI::ValidationError("--data-dir", "the folder's name is empty");
    } catch (const CLI::Success& answered) {
        // --help and --version arrive here. Success derives from ParseError, so its handler has to
        // stand first.
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        // The parser's own messages show what was given in full.
        fmt::print(stderr, "corvel: {}\n", engine::Excerpt(error.what(), 200));
        return EXIT_BAD_USAGE;
    }

    // Answered after the checks, so --list-scenes beside an unknown --scene still ends in
    // EXIT_BAD_USAGE.
    if (listScenes) {
        for (const engine::SceneDefinition& scene : a_Game.scenes)
            fmt::print("{}\n", scene.name);
        return EXIT_SUCCESS;
    }
    // A relative folder is resolved against the current directory here, so a later change of
    // directory does not move it.
    run.dataFolder = std::filesystem::absolute(dataFolder);
    options.screenshot = screenshot;
    return options;
}

} // namespace app
