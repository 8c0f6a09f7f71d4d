// check_assets: decodes every built-in file of Quilto with the libraries the game uses
// (SDL2_image for pictures, SDL2_mixer for sounds) and compares it with the game's asset table:
// pixel size, frame grid, alpha channel, channels, sample rate and approximate length.
// Usage: check_assets ASSETS_DIR [CODE...]   (the codes of po/LINGUAS; prints one line per file;
// exit status 1 on any mismatch)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Picture {
  const char* name;
  int width, height;      // whole picture
  int frameW, frameH;     // one frame
  int frames;             // frame count
  bool alpha;             // PNG with alpha (true) or JPEG without (false)
  bool onMarble = false;  // keyed on black but painted on the marble: no pixel pure black
};

struct Sound {
  const char* name;
  int channels, rate;
  double seconds;         // expected length
  double tolerance;       // allowed deviation in seconds
};

const Picture kPictures[] = {
    {"Images/NewTitle.jpg", 693, 190, 693, 190, 1, false, true},
    {"Images/Star.png", 107, 107, 107, 107, 1, true},
    {"Images/NewMenuSymbols.png", 498, 664, 166, 166, 12, true},  // 11 icons, a cell to spare
    {"Images/Background-504x480.jpg", 504, 480, 504, 480, 1, false},
    {"Images/TimeTrack.png", 48, 960, 48, 960, 1, true},
    {"Images/Brick-2.png", 48, 48, 48, 48, 1, true},
    {"Images/Empty.png", 48, 48, 48, 48, 1, true},
    {"Images/BrickMarks.png", 480, 48, 48, 48, 10, true},
    {"Images/Icon.png", 128, 128, 128, 128, 1, true},  // the window icon
    {"Images/OptionFrame.png", 920, 76, 920, 76, 1, true},
    {"Images/OptionArrows.png", 96, 64, 48, 64, 2, true},
    {"Images/OptionLanguages.png", 400, 512, 400, 64, 8, true},
    {"Images/Butterflies/0.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/1.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/2.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/3.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/4.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/5.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/6.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/7.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/8.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/9.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/10.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/11.png", 480, 420, 120, 140, 12, true},
    {"Images/Butterflies/12.png", 480, 420, 120, 140, 12, true},
    {"Images/RecordsGlyphs.png", 384, 144, 32, 48, 36, true},
};

// The pictures with text, German under these names; every other language has
// them with "-<code>" before the extension, in the same sizes and grids.
const Picture kTexted[] = {
    {"Images/NewLevelTitles.jpg", 522, 936, 522, 104, 9, false, true},
    {"Images/NewLevelTitlesGlow.jpg", 522, 936, 522, 104, 9, false, true},
    {"Images/NewMenuTitles.png", 498, 664, 166, 166, 12, true},
    {"Images/OptionsHeading.png", 600, 110, 600, 110, 1, true},
    {"Images/OptionTexts.png", 400, 896, 400, 64, 14, true},
    {"Images/NewShowSolution.jpg", 305, 68, 305, 68, 1, false},
    {"Images/Back_to_Menu.jpg", 512, 168, 512, 84, 2, false},
    {"Images/Pause.jpg", 640, 240, 640, 240, 1, false, true},
    {"Images/RecordsWords.png", 300, 396, 300, 44, 9, true},
};

const Sound kSounds[] = {
    {"Audio/QuiltoSpoken.ogg", 2, 44100, 1.6, 0.05},
    {"Audio/Quiltu-2-Quality-1.ogg", 2, 44100, 180.0, 15.0},
    {"Audio/NewStarShower-Quality-1.ogg", 2, 44100, 7.6, 0.05},
    {"Audio/NewWon.ogg", 2, 44100, 2.5, 0.05},
    {"Audio/WrongMovement-Quality-1.ogg", 2, 44100, 0.2, 0.02},
    {"Audio/Applaus-long-version-Quality-0.ogg", 2, 44100, 12.0, 0.1},
    {"Audio/Klick-Quality-0.ogg", 2, 44100, 0.08, 0.05},   // a short click
    {"Audio/Klack-Quality-0.ogg", 2, 44100, 0.08, 0.05},   // a short click
    {"Audio/Blib-Quality-0.ogg", 1, 22050, 0.1, 0.07},     // a short blip
    {"Audio/NewShowSolution.ogg", 2, 44100, 2.9, 0.05},
};

struct Document {
  const char* name;
  const char* lang;                  // the value of <html lang="…">
  std::vector<const char*> words;    // the manual's topics and the level names (UTF-8)
};

const Document kDocuments[] = {
    {"Quilto-Referenz.html", "de",
     {"Anfänger", "Könner", "Meister", "Profi", "Superstar", "Hellseher", "Hexer", "Magier", "Gott",
      "Zeitlimit", "Esc", "Mausrad", "Leertaste", ".Quilto.ini", "Neuanfang", "Beenden", "Quilto-Team",
      "Lizenz"}},
    {"Quilto-Reference.html", "en",
     {"Rookie", "Adept", "Pro", "Master", "Star", "Psychic", "Sorcerer", "Titan", "God",
      "Time limit", "Esc", "mouse wheel", "Space", ".Quilto.ini", "Start over", "Quit", "Quilto team",
      "MIT licence", "CC BY 4.0"}},
};
// Every other language's manual, under its own name: the same checks with the
// names that stay the same in every language (French names Esc "Échap").
const std::vector<const char*> kWordsEverywhere{"F11", ".Quilto.ini", "CC BY 4.0", "MIT"};

int failures = 0;

void report(bool ok, const std::string& name, const std::string& detail) {
  std::printf("%-4s %-42s %s\n", ok ? "ok" : "FAIL", name.c_str(), detail.c_str());
  if (!ok) ++failures;
}

bool readFile(const std::filesystem::path& p, std::vector<unsigned char>& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// Reads channels and rate from the Vorbis identification header in the first Ogg page.
bool vorbisHeader(const std::vector<unsigned char>& d, int& channels, int& rate) {
  if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return false;
  const size_t segments = d[26];
  const size_t packet = 27 + segments;
  if (d.size() < packet + 16 || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0)
    return false;
  channels = d[packet + 11];
  rate = int(uint32_t(d[packet + 12]) | uint32_t(d[packet + 13]) << 8 |
             uint32_t(d[packet + 14]) << 16 | uint32_t(d[packet + 15]) << 24);
  return true;
}

void checkPicture(const std::filesystem::path& dir, const Picture& p) {
  const std::string path = (dir / p.name).string();
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    report(false, p.name, std::string("does not decode: ") + IMG_GetError());
    return;
  }
  // the container must match the name: PNG with alpha, JPEG without
  bool formatOk = false;
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    formatOk = p.alpha ? IMG_isPNG(rw) != 0 : IMG_isJPG(rw) != 0;
    SDL_RWclose(rw);
  }
  char buf[256];
  bool ok = formatOk && s->w == p.width && s->h == p.height;
  const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(s->format->format);
  ok = ok && hasAlpha == p.alpha;
  const bool grid = p.width % p.frameW == 0 && p.height % p.frameH == 0 &&
                    (p.width / p.frameW) * (p.height / p.frameH) == p.frames;
  ok = ok && grid;
  // Pictures loaded under the black key that carry the marble they stand on:
  // a pure black pixel would be cut away as a hole.
  long pureBlack = 0;
  if (p.onMarble && ok) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    if (rgb) {
      SDL_LockSurface(rgb);
      auto* px = static_cast<const unsigned char*>(rgb->pixels);
      for (int y = 0; y < rgb->h; ++y)
        for (int x = 0; x < rgb->w; ++x) {
          const unsigned char* c = px + y * rgb->pitch + x * 3;
          if ((c[0] | c[1] | c[2]) == 0) ++pureBlack;
        }
      SDL_UnlockSurface(rgb);
      SDL_FreeSurface(rgb);
    }
    ok = ok && pureBlack == 0;
  }
  std::snprintf(buf, sizeof buf, "%s %dx%d %s, %d frames of %dx%d%s", formatOk ? (p.alpha ? "PNG" : "JPEG") : "WRONG FORMAT",
                s->w, s->h, hasAlpha ? "with alpha" : "no alpha", p.frames, p.frameW, p.frameH,
                p.onMarble ? (pureBlack ? ", pure black pixels cut away" : ", no pure black pixel") : "");
  report(ok, p.name, buf);
  SDL_FreeSurface(s);
}

void checkSound(const std::filesystem::path& dir, const Sound& snd, int devRate, Uint16 devFormat,
                int devChannels) {
  const std::filesystem::path path = dir / snd.name;
  std::vector<unsigned char> data;
  int channels = 0, rate = 0;
  if (!readFile(path, data) || !vorbisHeader(data, channels, rate)) {
    report(false, snd.name, "missing or not Ogg Vorbis");
    return;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
  if (!chunk) {
    report(false, snd.name, std::string("SDL_mixer cannot decode it: ") + Mix_GetError());
    return;
  }
  const int bytesPerFrame = (SDL_AUDIO_BITSIZE(devFormat) / 8) * devChannels;
  const double seconds = double(chunk->alen) / bytesPerFrame / devRate;
  // the decoded samples: no clipping (peak below full scale)
  // ... and no DC offset (mean close to zero)
  double peak = 0.0, sum = 0.0;
  size_t count = 0;
  if (devFormat == AUDIO_S16SYS) {
    const auto* smp = reinterpret_cast<const int16_t*>(chunk->abuf);
    count = chunk->alen / 2;
    for (size_t i = 0; i < count; ++i) {
      const double v = smp[i] / 32768.0;
      peak = std::max(peak, std::fabs(v));
      sum += v;
    }
  }
  const double dc = count ? sum / double(count) : 0.0;
  Mix_FreeChunk(chunk);
  const bool ok = channels == snd.channels && rate == snd.rate &&
                  std::fabs(seconds - snd.seconds) <= snd.tolerance && peak < 0.995 && std::fabs(dc) < 0.005;
  char buf[256];
  std::snprintf(buf, sizeof buf, "%d ch, %d Hz, %.3f s (expected %.2f +- %.2f), peak %.3f, dc %+.4f", channels,
                rate, seconds, snd.seconds, snd.tolerance, peak, dc);
  report(ok, snd.name, buf);
}

void checkDocument(const std::filesystem::path& dir, const Document& doc) {
  std::vector<unsigned char> data;
  if (!readFile(dir / doc.name, data) || data.empty()) {
    report(false, doc.name, "missing");
    return;
  }
  const std::string html(data.begin(), data.end());
  const std::string lang = std::string("<html lang=\"") + doc.lang + "\">";
  bool ok = html.rfind("<!DOCTYPE html>", 0) == 0 && html.find("charset=\"utf-8\"") != std::string::npos &&
            html.find(lang) != std::string::npos && html.find("</html>") != std::string::npos;
  // self-contained: no external resources
  for (const char* bad : {"src=\"http", "href=\"http", "url(http", "<link", "<script src", "@import"})
    if (html.find(bad) != std::string::npos) ok = false;
  // the manual's topics and the level names (UTF-8), in its text: a short word
  // can turn up by chance in the base64 of a picture
  std::string text;
  constexpr std::string_view dataStart = "base64,";
  for (size_t at = 0;;) {
    const size_t found = html.find(dataStart, at);
    text.append(html, at, found == std::string::npos ? std::string::npos : found - at);
    if (found == std::string::npos) break;
    at = html.find('"', found);
    if (at == std::string::npos) break;
  }
  std::string absent;
  for (const char* word : doc.words)
    if (text.find(word) == std::string::npos) absent += std::string(absent.empty() ? "" : ", ") + word;
  ok = ok && absent.empty();
  char buf[128];
  std::snprintf(buf, sizeof buf, "HTML, %zu bytes, self-contained, lang=%s", data.size(), doc.lang);
  std::string detail = buf;
  if (!absent.empty()) detail += "; lacks " + absent;
  report(ok, doc.name, detail);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::vector<std::string> codes{"en"};  // the language of the sources, then the translations
  codes.insert(codes.end(), argv + 2, argv + argc);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 2;
  }
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "Mix_OpenAudio: %s\n", Mix_GetError());
    return 2;
  }
  int devRate = 0, devChannels = 0;
  Uint16 devFormat = 0;
  Mix_QuerySpec(&devRate, &devFormat, &devChannels);

  std::set<std::string> expected;
  std::vector<std::string> names;  // keeps the suffixed names alive for the Picture entries
  names.reserve(std::size(kTexted) * (codes.size() + 1));
  std::vector<Picture> pictures(std::begin(kPictures), std::end(kPictures));
  pictures.insert(pictures.end(), std::begin(kTexted), std::end(kTexted));  // German, always shipped
  for (const std::string& code : codes) {
    if (code == "de") continue;
    for (Picture texted : kTexted) {
      const std::string name = texted.name;
      const size_t dot = name.rfind('.');
      names.push_back(name.substr(0, dot) + "-" + code + name.substr(dot));
      texted.name = names.back().c_str();
      pictures.push_back(texted);
    }
  }
  std::vector<std::string> detailedNames;  // kept alive: the checked copies point into them
  detailedNames.reserve(pictures.size());
  for (const auto& p : pictures) {
    checkPicture(dir, p);
    expected.insert(p.name);
    // The set drawn at twice the detail: the same grid with twice the pixels a
    // side (the background four times: it is drawn at twice the scale).
    detailedNames.push_back(std::string("2x/") + p.name);
    if (!std::filesystem::exists(dir / detailedNames.back())) continue;
    const int d = std::string_view(p.name) == "Images/Background-504x480.jpg" ? 4 : 2;
    Picture twice = p;
    twice.name = detailedNames.back().c_str();
    twice.width *= d;
    twice.height *= d;
    twice.frameW *= d;
    twice.frameH *= d;
    checkPicture(dir, twice);
    expected.insert(twice.name);
  }
  for (const auto& s : kSounds) {
    checkSound(dir, s, devRate, devFormat, devChannels);
    expected.insert(s.name);
  }
  for (const auto& doc : kDocuments) {
    checkDocument(dir, doc);
    expected.insert(doc.name);
  }
  // One more manual for each language beyond German and English, with that
  // language's code as its lang attribute.
  std::vector<std::string> langs;
  for (const std::string& code : codes) {
    if (code == "de" || code == "en") continue;
    std::string lang = code;
    std::replace(lang.begin(), lang.end(), '_', '-');
    langs.push_back(lang);
  }
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".html") && !expected.count(name)) others.push_back(name);
  }
  std::sort(others.begin(), others.end());
  for (const std::string& name : others) {
    std::vector<unsigned char> data;
    readFile(dir / name, data);
    const std::string html(data.begin(), data.end());
    for (const std::string& lang : langs) {
      if (html.find("<html lang=\"" + lang + "\">") == std::string::npos) continue;
      checkDocument(dir, Document{name.c_str(), lang.c_str(), kWordsEverywhere});
      expected.insert(name);
      langs.erase(std::find(langs.begin(), langs.end(), lang));
      break;
    }
  }
  for (const std::string& lang : langs) report(false, "manual (" + lang + ")", "missing");

  // exactly the files of the tables, nothing missing and nothing else
  std::set<std::string> found;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) found.insert(std::filesystem::relative(it->path(), dir).generic_string());
  std::vector<std::string> extra, missing;
  std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing));
  for (const auto& e : extra) report(false, e, "not in the asset tables");
  for (const auto& m : missing) report(false, m, "missing");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%zu files (expected %zu)", found.size(), expected.size());
  report(found.size() == expected.size() && extra.empty() && missing.empty(), "assets/", buf);

  Mix_CloseAudio();
  Mix_Quit();
  IMG_Quit();
  SDL_Quit();
  std::printf("%s: %d mismatch%s\n", failures ? "FAILED" : "passed", failures, failures == 1 ? "" : "es");
  return failures ? 1 : 0;
}
