// Runs the game on a play script with the studio's outreach services on
// loopback: an icon list of three games and their icons, served over plain
// http on 127.0.0.1, whose address goes into the script's "services.json".
// Usage: outreach_launcher GAME DATA_DIR -- GAME_ARGS...
// Exits with the game's exit code.
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Png.h"

namespace {

// A round badge in one colour on a white tile.
std::string Icon(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  platform::Pixels pixels;
  pixels.width = pixels.height = 128;
  pixels.rgba.resize(128 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // 63.5 is the middle of pixels 0 to 127; radius 48 colours columns 16 to 111 at the widest
      // row.
      const bool inside = std::hypot(x - 63.5, y - 63.5) < 48;
      std::uint8_t* p = &pixels.rgba[std::size_t(y * 128 + x) * 4];
      p[0] = inside ? r : 255;
      p[1] = inside ? g : 255;
      p[2] = inside ? b : 255;
      p[3] = 255;
    }
  return platform::EncodePng(pixels);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::string(argv[3]) != "--") {
    std::fprintf(stderr, "usage: %s GAME DATA_DIR -- GAME_ARGS...\n", argv[0]);
    return 2;
  }
  const std::string game = argv[1];
  const std::filesystem::path data = argv[2];

  const std::map<std::string, std::string> icons = {{"com.studio.bakery", Icon(255, 140, 180)},
                                                    {"com.studio.ponies", Icon(130, 200, 250)},
                                                    {"com.studio.garden", Icon(140, 220, 150)}};
  httplib::Server server;
  // Binding before the thread starts makes the port known in time for the URLs and services.json.
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::fprintf(stderr, "no loopback port\n");
    return 2;
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  // icons is a sorted map, so bakery, garden and ponies get sortId 1, 2 and 3 on each request. The
  // handlers hold references to locals of main, which is why the thread is joined before main
  // returns.
  server.Post("/project/getIconList", [&](const httplib::Request&, httplib::Response& response) {
    std::string list;
    int sort = 0;
    for (const auto& [name, png] : icons)
      list += std::string(list.empty() ? "" : ",") + "{\"sortId\":" + std::to_string(++sort) + ",\"packageName\":\"" +
              base + "/icons/" + name + ".png\"}";
    response.set_content("{\"data\":{\"icon\":[" + list + "]}}", "application/json");
  });
  server.Get(R"(/icons/(.+)\.png)", [&](const httplib::Request& request, httplib::Response& response) {
    // Group 1 is the name without .png, the same key the list was built from.
    auto found = icons.find(request.matches[1]);
    if (found == icons.end()) {
      response.status = 404;
      return;
    }
    response.set_content(found->second, "image/png");
  });
  std::thread serving([&server] { server.listen_after_bind(); });

  // DATA_DIR is emptied on each run, so it must hold nothing worth keeping.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // The temporary stream closes at the end of the statement, so the file is written out before the
  // game starts.
  std::ofstream(data / "services.json")
      << "{\"outreach\": {\"accountType\": 1, \"packageId\": \"com.studio.dollhouse\", \"gameName\": 0,\n"
      << "  \"iconList\": {\"kids\": \"" << base << "/project/getIconList\"},\n"
      << "  \"webGames\": {\"host\": \"https://games.studio.example\", \"makeUpSlug\": \"glam-salon\", "
         "\"avatarSlug\": \"avatar-maker\"}}}\n";

  std::vector<std::string> args = {game, "--data-dir", data.string()};
  for (int i = 4; i < argc; ++i) args.emplace_back(argv[i]);
  // The pointers lead into args, so they are taken once it has stopped growing; execv needs the
  // null at the end.
  std::vector<char*> argvGame;
  for (std::string& a : args) argvGame.push_back(a.data());
  argvGame.push_back(nullptr);

  int status = 1;
  const pid_t child = fork();
  if (child == 0) {
    // execv returns only on failure. _exit then ends the child without running the cleanup
    // inherited from the parent, and 127 becomes the launcher's exit code.
    execv(game.c_str(), argvGame.data());
    std::perror("execv");
    _exit(127);
  }
  if (child > 0) waitpid(child, &status, 0);
  // The server must answer until the game has ended; stop makes the listening call return, so join
  // can finish.
  server.stop();
  serving.join();
  // A failed fork or a game killed by a signal has no exit code and gives 1.
  return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
