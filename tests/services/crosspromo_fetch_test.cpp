/*
 * Runs the promotion icon, the start-up picture and the promotion window against two local
 * servers, HTTPS for the main document and plain HTTP for the window's, and checks what they show,
 * store, log and open. The fixture starts both servers when it is constructed; a test then fills
 * in the documents, calls Connect, makes its components and lets Settle run frames until client
 * and fetcher are idle. The components share one runtime, store and picture cache. The hostile
 * cases keep this flow and change only the picture's path or the prefix before the document's
 * path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureFetcher.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SvgDocument.h"
#include "platform/services/Deployment.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/ui/Image.h"
#include "services/CrossPromoManager.h"
#include "services/CrossPromo_BootUp.h"
#include "services/CrossPromo_Icon.h"
#include "services/LinksManager.h"
#include "services/crosspromo_game.h"
#include "support/Gzip.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// A small PNG of one of the promoted games' icons, made from its SVG.
std::string GoodPng() {
    // An SVG that does not load or a PNG that cannot be written gives an empty string, which the
    // first test asserts against before it relies on the picture.
    std::string error;
    const auto svg = SvgDocument::Load(WR_ASSETS_DIR "/art/promo/moonhop_icon.svg", error);
    testing::TempDir dir;
    const auto file = dir.Path() / "icon.png";
    if (!svg || !image_file::WritePng(svg->Render(64, 64), file)) return "";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// `png` with the size in its IHDR made `width` x `height` (its checksum left wrong).
std::string WithSize(std::string png, uint32_t width, uint32_t height) {
    // The width starts at byte 16, after the 8-byte signature and the chunk's 4-byte length and
    // 4-byte type; the height follows at 20. Both are big-endian: 100000 is 0x000186A0, so i = 0
    // to 3 write 00, 01, 86 and A0. `png` must hold at least 24 bytes.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

/// Ways a server gets a document or a picture wrong, served on its own path of both servers.
void Serve(httplib::Server& s, const std::function<void()>& stall, const std::string& png) {
    s.Get("/pic/good.png", [png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    // Only the size in the header is wrong; the answer is as short as the good picture, so a limit
    // on bytes alone would let it through.
    s.Get("/pic/huge-header.png", [png](const httplib::Request&, httplib::Response& res) {
        res.set_content(WithSize(png, 100000, 100000), "image/png");
    });
    // The first half still begins with a PNG signature, while the pixel data ends early.
    s.Get("/pic/truncated.png", [png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png.substr(0, png.size() / 2), "image/png");
    });
    s.Get("/pic/text.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("this is a text file, not a picture\n", "image/png");
    });
    s.Get("/pic/50mib.png", [png](const httplib::Request&, httplib::Response& res) {
        // The first 33 bytes are the signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4), so
        // the answer begins as a sound 64x64 PNG; zeros then fill it up to 52,428,800 bytes.
        std::string big = png.substr(0, 33);
        big.resize(50u << 20, '\0');
        res.set_content(big, "image/png");
    });
    // The prefix comes first in the path because Connect puts it right after the port: with
    // `/stall` as prefix, the main document is asked for at `/stall/.json`.
    s.Get("/stall/.json", [stall](const httplib::Request&, httplib::Response&) { stall(); });
    s.Get("/stall/promo/CROSS_PROMO.json",
          [stall](const httplib::Request&, httplib::Response&) { stall(); });
    const auto big = [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(10 << 20, ' '), "application/json");
    };
    // The same 10 MiB of blanks, compressed: few bytes travel and the size shows only on
    // unpacking, so a limit on the received length alone would miss it.
    const auto bomb = [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(testing::Gzip(std::string(10 << 20, ' ')), "application/json");
    };
    const auto toFile = [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    };
    // Cut off inside the string that begins with 1. A reader that kept what it had parsed so far
    // could take the promotion as switched on, whereas the hostile-document test expects "0".
    const auto broken = [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"wobbleroot": {"android": {"cross_promo": {"enable": "1)",
                        "application/json");
    };
    // Both document paths are registered on whichever server is passed in, so one Serve fits the
    // HTTPS and the plain server alike.
    for (const char* doc : {"/.json", "/promo/CROSS_PROMO.json"}) {
        s.Get(std::string("/big") + doc, big);
        s.Get(std::string("/bomb") + doc, bomb);
        s.Get(std::string("/to-file") + doc, toFile);
        s.Get(std::string("/broken") + doc, broken);
    }
}

/// The main promotion document with this game's icon and start-up picture switched on and one
/// promoted game whose pictures are at `picture` of the HTTPS server.
std::string MainDocument(const std::string& picture) {
    Json d;
    // `enable` is the text "1" here and the number 1 for the start-up picture, since both count as
    // on. This game stands first in both lists, at position 0, which the rotation leaves out, so
    // `moonhop` at position 1 is the one promoted.
    d["wobbleroot"]["android"]["cross_promo"] = {{"enable", "1"},
                                                 {"games", {"wobbleroot", "moonhop"}}};
    d["wobbleroot"]["android"]["bootup_promo"] = {{"enable", 1},
                                                  {"games", {"wobbleroot", "moonhop"}}};
    // One URL serves all three picture members, so the icon and the start-up picture end up with
    // the same cache entry. The frame colour has no leading `#`, and the outline is still expected
    // to take it.
    d["moonhop"]["android"] = {{"id", "com.tessoringames.moonhop"},
                               {"image_icon", picture},
                               {"image_landscape", picture},
                               {"image_portrait", picture},
                               {"frame_color", "7b5cff"}};
    return d.dump();
}

// The window's document for this game. Unlike the main one, it nests the game under `CrossPromo`,
// takes `active_android` as a boolean and carries a complete link, which a tap opens unchanged. By
// default it is active with no days to wait.
std::string WindowDocument(const std::string& picture, int skipDays = 0, bool active = true) {
    Json d;
    d["CrossPromo"]["wobbleroot"] = {{"active_android", active},
                                     {"skip_days_android", skipDays},
                                     {"link_android", "https://www.tessoringames.com/moonhop"},
                                     {"image_android", picture}};
    return d.dump();
}

/// A game whose deployment names the HTTPS test server as the main promotion host and a plain
/// HTTP server as the window's, each serving the documents that `mainDocument` and
/// `windowDocument` hold (or, with `prefix`, one of the hostile answers of Serve).
class CrossPromoFetch : public ::testing::Test {
  protected:
    // Handlers are registered before either server starts. The two document handlers read the
    // members through `this` at each request, because a document holds picture URLs whose port is
    // known only once this constructor has run. A test therefore sets the documents afterwards,
    // and before Connect, so that no request meets a string being written.
    CrossPromoFetch() {
        png = GoodPng();
        const auto stall = [this] { secure.Stall(); };
        Serve(secure.server, stall, png);
        Serve(plain, stall, png);
        secure.server.Get("/.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(mainDocument, "application/json");
        });
        plain.Get("/promo/CROSS_PROMO.json",
                  [this](const httplib::Request&, httplib::Response& res) {
                      res.set_content(windowDocument, "application/json");
                  });
        // One request a connection: a client's idle connection never holds up a server's stop.
        secure.server.set_keep_alive_max_count(1);
        plain.set_keep_alive_max_count(1);
        secure.Start();
        // Binding on this thread yields the port before the listening thread starts, so PlainUrl
        // is right as soon as the constructor returns.
        plainPort = plain.bind_to_any_port("127.0.0.1");
        plainThread = std::thread([this] { plain.listen_after_bind(); });
        manager = test::MakePromoGame(game);
    }
    ~CrossPromoFetch() override {
        // Must come before the stop and the join: a handler of `plain` still inside Stall would
        // keep the listening thread, and with it the join, from ending.
        secure.stopping = true;  // ends the stalls of both servers
        plain.stop();
        if (plainThread.joinable()) plainThread.join();
    }

    /// The deployment, the client and the picture cache; `prefix` before each document's path.
    void Connect(const std::string& prefix = "") {
        // The order of the hosts matters: the first is asked for the main document over HTTPS, the
        // second for the window's over HTTP. The client gets the certificate the HTTPS server was
        // built with, and the fetcher is built on the client, so it comes last. Settle uses both
        // pointers and needs this call first.
        Deployment* d = game.runtime.AddSystem<Deployment>();
        d->promotionHosts = {"127.0.0.1:" + std::to_string(secure.port) + prefix,
                             "127.0.0.1:" + std::to_string(plainPort) + prefix};
        client = game.runtime.AddSystem<HttpClient>(HttpClient::Options{identity.cert.string()});
        fetcher = game.runtime.AddSystem<PictureFetcher>(*client, cache.Path());
    }
    std::string SecureUrl(const std::string& path) const { return secure.Url(path); }
    std::string PlainUrl(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(plainPort) + path;
    }

    /// Runs frames until nothing is outstanding for a few frames (at most 30 s of real time).
    void Settle() {
        // Five quiet frames in a row are asked for because a finished document can start a picture
        // download a little later. A single busy frame sets the count back: after quiet, quiet,
        // busy it is 0 and five more are needed. The limit is taken from the steady clock since
        // the answers come over real sockets.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int quiet = 0;
        while (quiet < 5 && std::chrono::steady_clock::now() < until) {
            game.Frames(1);
            quiet = client->outstanding() == 0 && fetcher->outstanding() == 0 ? quiet + 1 : 0;
            // Gives the server and network threads real time to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed assertion returns from Settle alone; the calling test still runs its own
        // checks, with the failure recorded.
        ASSERT_EQ(quiet, 5) << "requests still outstanding after 30 s";
    }

    // Builds an icon for this game whose promo object starts switched off, so finding it active
    // later means that the icon showed it. The image slots start without a sprite, which lets the
    // hostile cases check that none was set.
    CrossPromo_Icon& MakeIcon() {
        GameObject* o = game.Build("Icon", [&](GameObject& icon) {
            CrossPromo_Icon* c = icon.AddComponent<CrossPromo_Icon>();
            c->game_id = "wobbleroot";
            c->verbose = true;
            c->crossPromo = game.runtime.CreateObject("Promo", &icon);
            c->crossPromo->SetActive(false);
            c->gameIcon = c->crossPromo->AddComponent<Image>();
            c->outlineColor = c->crossPromo->AddComponent<Image>();
        });
        return *o->GetComponent<CrossPromo_Icon>();
    }
    /// The icon switched on, then again once its document has arrived (it loads a game when
    /// enabled).
    CrossPromo_Icon& IconShown() {
        // The first enabling finds no document yet, so the first Settle waits for it. Switching
        // off and on gives the second enabling, which can choose a game, and the second Settle
        // waits for its picture.
        CrossPromo_Icon& icon = MakeIcon();
        Settle();
        icon.gameObject().SetActive(false);
        icon.gameObject().SetActive(true);
        Settle();
        game.Frames(1);
        return icon;
    }
    // Stores 2 as the number of starts already seen, because the first two fetch nothing; the
    // component then acts as on a third start. `readyWithin` limits how long the picture may take:
    // the large default keeps a slow machine from missing it, and 0 makes its arrival too late.
    CrossPromo_BootUp& MakeBootUp(double readyWithin = 1e6) {
        game.store.SetInt("bootup_promo", 2);
        GameObject* o = game.Build("BootUp", [&](GameObject& b) {
            CrossPromo_BootUp* c = b.AddComponent<CrossPromo_BootUp>();
            c->game_id = "wobbleroot";
            c->readyWithin = readyWithin;
            c->crossPromo = game.runtime.CreateObject("Promo", &b);
            c->crossPromo->SetActive(false);
            c->icon = c->crossPromo->AddComponent<Image>();
        });
        return *o->GetComponent<CrossPromo_BootUp>();
    }
    // The plate starts with a bundled sprite, so a test can tell that nothing was loaded by
    // finding that name unchanged.
    CrossPromoManager& MakeWindow() {
        GameObject* o = game.Build("Window", [&](GameObject& w) {
            CrossPromoManager* c = w.AddComponent<CrossPromoManager>();
            c->plate = w.AddComponent<Image>();
            c->plate->sprite = "promo/pebble_pirates_landscape";
        });
        return *o->GetComponent<CrossPromoManager>();
    }

    std::string png;
    // Served as they stand at the moment of the request, and empty until a test sets them.
    std::string mainDocument;
    std::string windowDocument;
    // Declared before `secure`, which is built from it. Members are destroyed in reverse order, so
    // `game` with its client and fetcher goes before the cache directory and the servers.
    testing::TestCertificate identity;
    testing::HttpsTestServer secure{identity};
    httplib::Server plain;
    int plainPort = 0;
    std::thread plainThread;
    testing::TempDir cache;
    test::TestRuntime game;
    GameManager* manager = nullptr;
    // Null until Connect has run, like the fetcher; both are systems of the runtime.
    HttpClient* client = nullptr;
    PictureFetcher* fetcher = nullptr;
};

TEST_F(CrossPromoFetch, AGoodDocumentShowsTheIconTheStartUpPictureAndTheWindow) {
    ASSERT_FALSE(png.empty());
    mainDocument = MainDocument(SecureUrl("/pic/good.png"));
    windowDocument = WindowDocument(PlainUrl("/pic/good.png"));
    Connect();
    testing::LogCapture log;
    CrossPromo_BootUp& bootUp = MakeBootUp();
    CrossPromoManager& window = MakeWindow();
    window.Init();
    // Made last, because IconShown runs Settle and so waits for the start-up picture and the
    // window as well.
    CrossPromo_Icon& icon = IconShown();

    EXPECT_EQ(icon.isEnable, "1");
    EXPECT_TRUE(icon.nativeAdIsLoaded);
    EXPECT_TRUE(icon.crossPromo->activeSelf());
    EXPECT_EQ(icon.link, "com.tessoringames.moonhop");
    // The document's 7b5cff split into bytes: 0x7b is 123, 0x5c is 92 and ff gives 1, with full
    // alpha.
    EXPECT_EQ(icon.outlineColor->color, (Color{0x7b / 255.0f, 0x5c / 255.0f, 1, 1}));
    const auto kept = fetcher->cache().Find(SecureUrl("/pic/good.png"));
    ASSERT_TRUE(kept);
    // A downloaded picture is shown by the path of its cache file, so the sprite has to equal what
    // Find returns for the URL.
    EXPECT_EQ(icon.gameIcon->sprite, kept->string());
    const auto picture = image_file::Read(*kept);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    // The store holds the position to show next. With nothing stored, position 1 is shown and 2 is
    // written; for two games 2 is past the last position, so the next turn wraps to 1.
    EXPECT_EQ(game.store.GetInt("cross_promo_game_count"), 2);

    EXPECT_TRUE(bootUp.crossPromo->activeSelf());
    EXPECT_EQ(bootUp.icon->sprite, kept->string());
    EXPECT_EQ(game.store.GetInt("big_promo_game_count"), 2);

    EXPECT_EQ(window.linkToCrossPromo, "https://www.tessoringames.com/moonhop");
    EXPECT_EQ(window.plate->sprite,
              fetcher->cache().Find(PlainUrl("/pic/good.png")).value_or("").string());
    EXPECT_FALSE(game.store.GetString("startDate").empty());
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();

    // The order of these taps fixes the order of the recorded links checked below.
    icon.BT_Click();
    bootUp.BT_Click();
    window.BT_Click();
    const auto& opened = game.runtime.GetSystem<RecordingLinkOpener>()->requested;
    ASSERT_EQ(opened.size(), 3u);
    // In the encoded referrer %3D is `=` and %26 is `&`, so all campaign fields stay one value of
    // the outer query. The first campaign is this game, the second the place tapped: `win_menu`
    // for the icon, `bootup` for the start-up picture.
    EXPECT_EQ(opened[0],
              "market://details?id=com.tessoringames.moonhop&referrer=utm_source%3Dcross_promo"
              "%26utm_medium%3Dclick%26utm_campaign%3Dwobbleroot%26utm_campaign%3Dwin_menu");
    EXPECT_EQ(opened[1],
              "market://details?id=com.tessoringames.moonhop&referrer=utm_source%3Dbootup"
              "%26utm_medium%3Dclick%26utm_campaign%3Dwobbleroot%26utm_campaign%3Dbootup");
    EXPECT_EQ(opened[2], "https://www.tessoringames.com/moonhop");
}

TEST_F(CrossPromoFetch, TheNextStartFindsThePictureOnDiskWithoutADownload) {
    mainDocument = MainDocument(SecureUrl("/pic/good.png"));
    Connect();
    IconShown();
    int downloads = 0;
    // Installed once the first icon has its picture, so the count covers the second icon alone.
    // That icon stands for a new start: a fresh component that finds the cache already filled.
    secure.server.set_logger([&](const httplib::Request& req, const httplib::Response&) {
        if (req.path == "/pic/good.png") ++downloads;
    });
    CrossPromo_Icon& again = IconShown();
    EXPECT_TRUE(again.nativeAdIsLoaded);
    EXPECT_EQ(downloads, 0);
}

TEST_F(CrossPromoFetch, TheStartUpPictureNotReadyInTimeIsSkippedForThisRun) {
    mainDocument = MainDocument(SecureUrl("/pic/good.png"));
    Connect();
    // With no time allowed the component stays hidden, yet the download still runs to its end and
    // fills the cache.
    CrossPromo_BootUp& bootUp = MakeBootUp(0);
    Settle();
    game.Frames(1);
    EXPECT_FALSE(bootUp.nativeAdIsLoaded);
    EXPECT_FALSE(bootUp.crossPromo->activeSelf());
    EXPECT_TRUE(fetcher->cache().Find(SecureUrl("/pic/good.png"))) << "kept for the next run";
}

TEST_F(CrossPromoFetch, TheFirstTwoStartsFetchNothingForTheStartUpPicture) {
    mainDocument = MainDocument(SecureUrl("/pic/good.png"));
    Connect();
    for (int start = 1; start <= 3; ++start) {
        GameObject* o = game.Build("BootUp", [&](GameObject& b) {
            b.AddComponent<CrossPromo_BootUp>()->game_id = "wobbleroot";
        });
        game.Frames(1);
        // One frame is enough to see whether a request went out: starts 1 and 2 leave the client
        // idle, while start 3 has exactly one request under way.
        EXPECT_EQ(client->outstanding(), start == 3 ? 1u : 0u) << "start " << start;
        Settle();
        // Takes the old component away and runs a frame, so the next Build is a start of its own.
        game.runtime.Destroy(o);
        game.Frames(1);
    }
    // Starts 1 and 2 count up to 2 and the third leaves it there, which is the value MakeBootUp
    // stores.
    EXPECT_EQ(game.store.GetInt("bootup_promo"), 2);
}

struct HostilePicture {
    // Becomes the suffix of the test's name, where GoogleTest takes only letters, digits and
    // underscores; hence `huge_header` beside the path `/pic/huge-header.png`.
    const char* name;
    const char* path;  ///< "" for a game without a picture
};

class CrossPromoHostilePicture : public CrossPromoFetch,
                                 public ::testing::WithParamInterface<HostilePicture> {};

TEST_P(CrossPromoHostilePicture, SkipsThatPromotionWithOneLogLine) {
    const std::string path = GetParam().path;
    // The empty path has to stay an empty picture member; passing it through SecureUrl would make
    // it a URL of the server and so another case.
    mainDocument = MainDocument(path.empty() ? "" : SecureUrl(path));
    Connect();
    testing::LogCapture log;
    CrossPromo_Icon& icon = IconShown();
    EXPECT_FALSE(icon.nativeAdIsLoaded);
    EXPECT_FALSE(icon.crossPromo->activeSelf());
    EXPECT_TRUE(icon.gameIcon->sprite.empty());
    // One line although the icon was enabled twice: the first enabling came before the document
    // and had no picture to refuse.
    EXPECT_EQ(log.Lines("warning").size(), 1u) << log.All();
    EXPECT_TRUE(std::filesystem::is_empty(cache.Path()) || !std::filesystem::exists(cache.Path()));
    // The game goes on: the icon tries again at its next enabling.
    icon.gameObject().SetActive(false);
    icon.gameObject().SetActive(true);
    Settle();
    // At this third enabling the stored 2 wraps to position 1, the same game is tried again and 2
    // is written once more.
    EXPECT_EQ(game.store.GetInt("cross_promo_game_count"), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, CrossPromoHostilePicture,
                         ::testing::Values(HostilePicture{"huge_header", "/pic/huge-header.png"},
                                           HostilePicture{"truncated", "/pic/truncated.png"},
                                           HostilePicture{"text", "/pic/text.png"},
                                           HostilePicture{"fifty_mib", "/pic/50mib.png"},
                                           HostilePicture{"missing", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HostileDocument {
    const char* name;
    const char* prefix;  ///< before the document's path on both servers
};

class CrossPromoHostileDocument : public CrossPromoFetch,
                                  public ::testing::WithParamInterface<HostileDocument> {};

// Both document members stay empty here, as the prefix leads the components to Serve's answers
// instead. In the stalled case the client has to give up by itself within the 30 s that Settle
// allows.
TEST_P(CrossPromoHostileDocument, ShowsNothingAndChangesNothing) {
    Connect(GetParam().prefix);
    testing::LogCapture log;
    CrossPromo_BootUp& bootUp = MakeBootUp();
    CrossPromoManager& window = MakeWindow();
    window.Init();
    CrossPromo_Icon& icon = IconShown();
    EXPECT_EQ(icon.isEnable, "0");
    EXPECT_FALSE(icon.crossPromo->activeSelf());
    EXPECT_FALSE(bootUp.crossPromo->activeSelf());
    EXPECT_EQ(window.plate->sprite, "promo/pebble_pirates_landscape");
    EXPECT_TRUE(window.linkToCrossPromo.empty());
    // The date of the first fetch starts the count of skip days, so an answer without a usable
    // document must not set it.
    EXPECT_TRUE(game.store.GetString("startDate").empty());
    // Asks for at least one line, not an exact number, since more than one component meets a bad
    // answer in this run.
    EXPECT_FALSE(log.Lines("warning").empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CrossPromoHostileDocument,
                         ::testing::Values(HostileDocument{"stall", "/stall"},
                                           HostileDocument{"oversize", "/big"},
                                           HostileDocument{"gzip_bomb", "/bomb"},
                                           HostileDocument{"redirect_to_file", "/to-file"},
                                           HostileDocument{"broken_json", "/broken"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both documents are well-formed JSON, so parsing succeeds and the checks on each member's type
// have to stop them: a list or a boolean for `enable`, text for `games`, the text "true" for a
// boolean, a number for a picture.
TEST_F(CrossPromoFetch, WrongTypesInBothDocumentsShowNothing) {
    mainDocument =
        R"({"wobbleroot": {"android": {"cross_promo": {"enable": ["1"], "games": "moonhop"},
                       "bootup_promo": {"enable": true, "games": [1, 2]}}}, "moonhop": 7})";
    windowDocument = R"({"CrossPromo": {"wobbleroot": {"active_android": "true",
                         "skip_days_android": "0", "image_android": 7}}})";
    Connect();
    CrossPromo_BootUp& bootUp = MakeBootUp();
    CrossPromoManager& window = MakeWindow();
    window.Init();
    CrossPromo_Icon& icon = IconShown();
    EXPECT_FALSE(icon.crossPromo->activeSelf());
    EXPECT_FALSE(bootUp.crossPromo->activeSelf());
    EXPECT_EQ(window.plate->sprite, "promo/pebble_pirates_landscape");
    EXPECT_EQ(fetcher->outstanding(), 0u);
}

struct SkipDaysCase {
    int daysAgo;  ///< of the stored first fetch
    int skipDays;
    bool active;
    bool loads;
};

class CrossPromoWindowDays : public CrossPromoFetch,
                             public ::testing::WithParamInterface<SkipDaysCase> {};

TEST_P(CrossPromoWindowDays, LoadsFromTheSkipDaysOnWhenActive) {
    windowDocument =
        WindowDocument(PlainUrl("/pic/good.png"), GetParam().skipDays, GetParam().active);
    Connect();
    // Counted back from the game's clock, so the distance in days does not hang on when the test
    // runs. The stamp is written in local time with the manager's own format, because the manager
    // has to parse it back.
    const std::time_t then = std::chrono::system_clock::to_time_t(
        game.clock.Now() - std::chrono::hours(24 * GetParam().daysAgo));
    char stamp[32];
    std::strftime(stamp, sizeof stamp, CrossPromoManager::kDateFormat, std::localtime(&then));
    game.store.SetString("startDate", stamp);
    CrossPromoManager& window = MakeWindow();
    window.Init();
    Settle();
    EXPECT_EQ(window.plate->sprite != "promo/pebble_pirates_landscape", GetParam().loads);
    EXPECT_EQ(game.store.GetString("startDate"), stamp) << "written once per installation";
}

// The wait ends when the days since the first fetch reach the skip days: with 3 to skip, 2 days
// ago is too early and 3 days ago loads. An inactive entry stays out even after 10 days, and with
// 0 to skip the picture loads on the first day.
INSTANTIATE_TEST_SUITE_P(
    Table, CrossPromoWindowDays,
    ::testing::Values(SkipDaysCase{0, 3, true, false}, SkipDaysCase{2, 3, true, false},
                      SkipDaysCase{3, 3, true, true}, SkipDaysCase{10, 3, true, true},
                      SkipDaysCase{10, 3, false, false}, SkipDaysCase{0, 0, true, true}));

}  // namespace
}  // namespace wr
