/*
 * Checks the path of a link from the game to the browser. LinksManager turns an operation into an
 * address and hands it to the LinkOpener, which refuses it or converts it to a web address and
 * launches it. The tests take the steps apart: the conversion alone, the manager with an opener
 * that records requested and opened addresses, and the desktop opener with a script in place of
 * the browser. LinksManager keeps a static instance, so the order in which managers are created
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "game/GameCatalog.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/RecordingLinkOpener.h"
#include "services/LinksManager.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// Spaces, quotes, substitutions, a pipe, a wildcard and a backslash: a shell that read this
// address would split it, or run one of its commands and create a file called pwned.
constexpr const char* kShellTrap =
    "https://example.com/a b?q=$(touch pwned)&x=`touch pwned`;touch pwned|cat>pwned 'q' \"d\" * ~ "
    "\\";

struct Address {
    const char* given;
    const char* browser;  ///< nullptr: refused
};

// GoogleTest calls this to show the parameter in its output; without it the struct would be
// printed as raw bytes.
void PrintTo(const Address& a, std::ostream* os) {
    *os << '"' << a.given << '"';
}

class BrowserAddresses : public ::testing::TestWithParam<Address> {};

TEST_P(BrowserAddresses, OnlyWebAndStoreAddressesGoToTheBrowser) {
    std::string why;
    const auto browser = LinkOpener::BrowserAddress(GetParam().given, &why);
    if (GetParam().browser) {
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(browser.has_value()) << GetParam().given << ": " << why;
        EXPECT_EQ(*browser, GetParam().browser);
    } else {
        // The streamed part is evaluated just when the expectation fails, which is when `browser`
        // holds a value to show.
        EXPECT_FALSE(browser.has_value()) << GetParam().given << " gave " << *browser;
        EXPECT_FALSE(why.empty());
    }
}

// Web addresses come out exactly as given, and schemes match in either case. Store queries are
// decoded and encoded again, so "Tessorin%20Games" and "Tessorin Games" give the same result. In
// "q=a&b;$(c)" the & splits the query: q gets "a", and the rest becomes a name without a value,
// written "b%3B%24%28c%29=". An empty id is accepted, but details without an id parameter is
// refused. So are a leading space or hyphen, a line break and a missing host.
INSTANTIATE_TEST_SUITE_P(
    LinkOpener, BrowserAddresses,
    ::testing::Values(
        Address{"https://www.example.com/page?x=1#top", "https://www.example.com/page?x=1#top"},
        Address{"http://example.com", "http://example.com"},
        Address{"HTTPS://Example.COM/Path", "HTTPS://Example.COM/Path"},
        Address{kShellTrap, kShellTrap},
        Address{"market://details?id=com.tessoringames.wobbleroot",
                "https://play.google.com/store/apps/details?id=com.tessoringames.wobbleroot"},
        Address{"market://details?id=", "https://play.google.com/store/apps/details?id="},
        Address{
            "market://"
            "details?id=com.example.game&referrer=utm_source%3Dcross_promo%26utm_medium%3Dclick",
            "https://play.google.com/store/apps/"
            "details?id=com.example.game&referrer=utm_source%3Dcross_promo%26utm_medium%3Dclick"},
        Address{"market://search?q=pub:Tessorin%20Games",
                "https://play.google.com/store/search?q=pub%3ATessorin%20Games"},
        Address{"market://search?q=pub:Tessorin Games",
                "https://play.google.com/store/search?q=pub%3ATessorin%20Games"},
        Address{"market://search?q=a&b;$(c)",
                "https://play.google.com/store/search?q=a&b%3B%24%28c%29="},
        Address{"MARKET://details?id=x", "https://play.google.com/store/apps/details?id=x"},
        Address{"file:///etc/passwd", nullptr}, Address{"FILE:///home", nullptr},
        Address{"javascript:alert(1)", nullptr},
        Address{"data:text/html,<script>alert(1)</script>", nullptr},
        Address{"mailto:someone@example.com", nullptr}, Address{"ftp://example.com", nullptr},
        Address{"-https://example.com", nullptr}, Address{" https://example.com", nullptr},
        Address{"www.example.com", nullptr}, Address{"", nullptr}, Address{"https://", nullptr},
        Address{"https:example.com", nullptr}, Address{"https://exa\nmple.com", nullptr},
        Address{"market:details?id=x", nullptr}, Address{"market://dev?id=123", nullptr},
        Address{"market://details?package=x", nullptr}));

TEST(LinkOpener, EncodesAndDecodesQueries) {
    // The ü is encoded as its two UTF-8 bytes, C3 and BC. A space becomes %20 and not +, while
    // ~._- stay as they are.
    EXPECT_EQ(LinkOpener::UrlEncode("pub:Tessorin Games/ü~._-"),
              "pub%3ATessorin%20Games%2F%C3%BC~._-");
    // Decoding takes + as a space and accepts lower-case hex digits. The invalid %zz and the
    // cut-off %4 are kept as text.
    EXPECT_EQ(LinkOpener::UrlDecode("a%20b+c%3a%zz%4"), "a b c:%zz%4");
}

TEST(LinkOpener, RefusalsAreLoggedAndNeverLaunched) {
    RecordingLinkOpener opener;
    testing::LogCapture log;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_TRUE(opener.Open("https://example.com"));
    // `requested` holds each address handed to Open, refused or not; `opened` holds the ones that
    // were accepted. The two refusals account for the two warnings.
    EXPECT_EQ(opener.requested,
              (std::vector<std::string>{"file:///etc/passwd", "javascript:alert(1)",
                                        "https://example.com"}));
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.com"}));
    EXPECT_EQ(log.Lines("warning").size(), 2u);
}

/// A game with LinksManager registered, the shipped tuning and a recording opener.
class Links : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
        opener = game.runtime.AddSystem<RecordingLinkOpener>();
    }
    // The object stays inactive until moreGames is set, so the manager already has the given value
    // when it becomes active. A later manager passes that value to the first one, which would go
    // wrong if it were set afterwards.
    LinksManager& Create(const std::string& name = "LinksManager",
                         const std::string& moreGames = "") {
        GameObject* object = game.runtime.CreateObject(name);
        object->SetActive(false);
        auto* links = object->AddComponent<LinksManager>();
        links->moreGames = moreGames;
        object->SetActive(true);
        return *links;
    }
    test::TestRuntime game;
    RecordingLinkOpener* opener = nullptr;
};

TEST_F(Links, EveryOperationOpensItsAddress) {
    LinksManager& links = Create();
    ASSERT_EQ(LinksManager::instance, &links);
    // Set after creation, so the expected addresses below don't depend on the shipped tuning.
    links.idGame_android = "com.example.wobble";
    links.idGame_iOS = "123456789";
    links.urlFirstSocialPage = "https://social.one/maker";
    links.urlSecondSocialPage = "https://social.two/maker";
    links.android_urlMoreGames = "market://search?q=pub:Some%20Maker";
    links.urlSite = "http://maker.example";
    links.urlSiteHttps = "https://maker.example";

    struct Case {
        void (LinksManager::*operation)();
        const char* requested;
        const char* opened;
    };
    const std::vector<Case> cases = {
        {&LinksManager::FirstSocialPage, "https://social.one/maker", "https://social.one/maker"},
        {&LinksManager::SecondSocialPage, "https://social.two/maker", "https://social.two/maker"},
        {&LinksManager::MoreGames, "market://search?q=pub:Some%20Maker",
         "https://play.google.com/store/search?q=pub%3ASome%20Maker"},
        {&LinksManager::Site, "http://maker.example", "http://maker.example"},
        {&LinksManager::RateIt, "market://details?id=com.example.wobble",
         "https://play.google.com/store/apps/details?id=com.example.wobble"},
        {&LinksManager::TermsConditions, "https://maker.example/TermsConditions.html",
         "https://maker.example/TermsConditions.html"},
        {&LinksManager::PrivacyPolicy, "https://maker.example/PrivacyPolicy.html",
         "https://maker.example/PrivacyPolicy.html"},
        {&LinksManager::Link_iOS, "https://apps.apple.com/app/id123456789",
         "https://apps.apple.com/app/id123456789"},
        {&LinksManager::Link_Android,
         "https://play.google.com/store/apps/details?id=com.example.wobble",
         "https://play.google.com/store/apps/details?id=com.example.wobble"},
    };
    for (const Case& c : cases) {
        // Clears the record so that each comparison sees the addresses of one operation alone.
        opener->Clear();
        (links.*c.operation)();
        EXPECT_EQ(opener->requested, (std::vector<std::string>{c.requested}));
        EXPECT_EQ(opener->opened, (std::vector<std::string>{c.opened}));
    }
    opener->Clear();
    // OpenLink takes an argument, so it doesn't fit the member pointer type of the table.
    links.OpenLink("market://details?id=com.sibling.game");
    EXPECT_EQ(opener->requested,
              (std::vector<std::string>{"market://details?id=com.sibling.game"}));
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.sibling.game"}));
}

TEST_F(Links, ScenesCallTheOperationsByName) {
    Create();
    GameObject* object = game.runtime.Find("LinksManager");
    // The operation is found by its text name, so renaming the method alone would break scenes
    // that call it.
    EXPECT_EQ(object->SendOperation("RateIt", OperationArg::None()), 1);
    EXPECT_EQ(object->SendOperation("OpenLink", OperationArg::String("https://a.example")), 1);
    EXPECT_EQ(opener->requested.size(), 2u);
    EXPECT_EQ(opener->requested[1], "https://a.example");
}

TEST_F(Links, TheTuningTableSuppliesTheShippedAddresses) {
    LinksManager& links = Create();
    EXPECT_EQ(links.idGame_android, "com.tessoringames.wobbleroot");
    EXPECT_EQ(links.android_urlMoreGames, "market://search?q=pub:Tessorin%20Games");
    // rfind with position 0 can match just at the start, which makes this a prefix test: the
    // scheme is checked and the rest of the address is left open.
    EXPECT_EQ(links.urlFirstSocialPage.rfind("https://", 0), 0u);
    EXPECT_EQ(links.urlSecondSocialPage.rfind("https://", 0), 0u);
    EXPECT_EQ(links.urlSite.rfind("http://", 0), 0u);
    links.RateIt();
    EXPECT_EQ(opener->requested.back(), "market://details?id=com.tessoringames.wobbleroot");
}

TEST_F(Links, RateItWithoutAStoreIdOpensTheBareDetailsAddress) {
    LinksManager& links = Create();
    links.idGame_android = "";
    links.RateIt();
    // With an empty id the address ends after "id=", a form the conversion table above accepts.
    EXPECT_EQ(opener->requested, (std::vector<std::string>{"market://details?id="}));
}

TEST_F(Links, EventsFireAfterTheirLinkOpened) {
    LinksManager& links = Create();
    std::vector<std::string> journal;
    // The journal notes how many requests the opener had when the event fired. "first after 1"
    // shows that the link went out before the event; an event fired too early would write 0.
    links.onFirstSocialPageEvent.Add(
        [&] { journal.push_back("first after " + std::to_string(opener->requested.size())); });
    links.onSecondSocialPageEvent.Add([&] { journal.push_back("second"); });
    links.onMoreGamesEvent.Add([&] { journal.push_back("more"); });
    links.FirstSocialPage();
    links.SecondSocialPage();
    links.MoreGames();
    // Site and RateIt are called as well to show that they add nothing to the journal.
    links.Site();
    links.RateIt();
    EXPECT_EQ(journal, (std::vector<std::string>{"first after 1", "second", "more"}));
}

TEST_F(Links, ALaterManagerKeepsTheFirstOneAndOnlyItsMoreGamesCounts) {
    LinksManager& first = Create();
    first.urlFirstSocialPage = "https://first.example";
    // The second manager's moreGames ends up in the first one's urlSite, not in its more-games
    // address.
    LinksManager& second = Create("LinksManager 2", "https://more.example/games");
    second.urlFirstSocialPage = "https://second.example";
    EXPECT_EQ(LinksManager::instance, &first);
    EXPECT_EQ(first.urlSite, "https://more.example/games");

    int secondEvents = 0;
    // This handler sits on the later object and must stay silent: the call is carried out with the
    // first manager's addresses and events.
    second.onFirstSocialPageEvent.Add([&] { ++secondEvents; });
    second.FirstSocialPage();  // called on the later object: the first one's configuration
    second.Site();
    EXPECT_EQ(opener->requested,
              (std::vector<std::string>{"https://first.example", "https://more.example/games"}));
    EXPECT_EQ(secondEvents, 0);

    // A later manager with an empty moreGames changes nothing.
    Create("LinksManager 3");
    EXPECT_EQ(first.urlSite, "https://more.example/games");
}

TEST_F(Links, WithoutAnOpenerLinksAreLoggedAndDropped) {
    // A runtime of its own is needed because the fixture's already has a recording opener.
    test::TestRuntime bare;
    bare.runtime.scenes().CreateScene("Game");
    testing::LogCapture log;
    auto* links = bare.runtime.CreateObject("LinksManager")->AddComponent<LinksManager>();
    links->RateIt();
    EXPECT_EQ(log.Lines("warning").size(), 1u);
    // The manager is destroyed and a frame is run while its runtime still exists.
    bare.runtime.Destroy(&links->gameObject());
    bare.Frames(1);
}

/// A stand-in for xdg-open that writes the number of its arguments and each argument on a line.
class FakeBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name give each test its own folder. Leftovers from an earlier
        // process with the same id are removed first, so an old args file can't be taken for a new
        // one.
        dir = std::filesystem::temp_directory_path() /
              ("wr-links-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        program = dir / "fake-xdg-open";
        std::ofstream script(program);
        // The quoted "$@" and the '%s\n' format write each argument exactly as received. The lines
        // are gathered in args.tmp and renamed at the end, so a file called args is complete as
        // soon as it exists.
        script << "#!/bin/sh\n"
               << "cd '" << dir.string() << "'\n"
               << "printf '%s\\n' \"$#\" > args.tmp\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> args.tmp; done\n"
               << "mv args.tmp args\n";
        // Closing writes out the script and is needed before it runs: Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        // A file made by ofstream isn't executable until its mode is changed.
        chmod(program.c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The first line is the argument count, followed by one line for each argument. If the script
    // never ran, the file is absent and the result is empty.
    std::vector<std::string> Arguments() const {
        std::ifstream in(dir / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
    std::filesystem::path program;
};

TEST_F(FakeBrowser, TheAddressIsOneArgumentThatNoShellReads) {
    DesktopLinkOpener opener(program.string());
    ASSERT_TRUE(opener.Open(kShellTrap));
    // The script runs as a separate process, so its output is read after it has ended.
    opener.WaitForLaunched();
    // A count of 1 shows that the address wasn't split at its spaces, and the second line that no
    // character was changed.
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", kShellTrap}));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST_F(FakeBrowser, StoreAddressesReachTheBrowserAsTheStoresWebPage) {
    DesktopLinkOpener opener(program.string());
    ASSERT_TRUE(opener.Open("market://details?id=com.example.game"));
    opener.WaitForLaunched();
    EXPECT_EQ(Arguments(),
              (std::vector<std::string>{
                  "1", "https://play.google.com/store/apps/details?id=com.example.game"}));
}

TEST_F(FakeBrowser, RefusedAddressesNeverStartTheBrowser) {
    DesktopLinkOpener opener(program.string());
    testing::LogCapture log;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("javascript:alert(document.cookie)"));
    // Waiting first means that a browser started by mistake would have written its file before the
    // check.
    opener.WaitForLaunched();
    EXPECT_FALSE(std::filesystem::exists(dir / "args"));
    EXPECT_EQ(log.Lines("warning").size(), 2u);
}

TEST_F(FakeBrowser, AMissingBrowserProgramIsLogged) {
    // The folder was just emptied, so this program can't exist. The address itself is acceptable,
    // so the failure comes from the launch and is logged as an error, where a refused address
    // gives a warning.
    DesktopLinkOpener opener((dir / "no-such-program").string());
    testing::LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(log.Lines("error").size(), 1u);
}

}  // namespace
}  // namespace wr
