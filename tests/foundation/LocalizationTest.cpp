/*
 * Checks the packaged catalogs, the choice of language, the lookup of texts and the formatting of
 * values. Most tests run on an engine started with the foundation's hooks and steer the language
 * through the simulated phone or a stored preference. A relaunch makes the engine start again,
 * which shows what was stored and brings in catalogs added by a test.
 */
#include "engine/core/InvalidOperation.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTest.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/text/TextCatalog.h"

#include <nlohmann/json.hpp>

#include <set>

namespace ostravel {
namespace {

using Texts = FoundationTest;
using Localization = RidazorLocalization;

/// The packaged keys of a language, each with its placeholders.
std::map<std::string, std::set<std::string>> PlaceholdersByKey(std::string_view code) {
    std::map<std::string, std::set<std::string>> all;
    for (const TextAsset& asset : Resources::LoadAllTexts(fmt::format("Localization/{}", code))) {
        const auto catalog = nlohmann::json::parse(asset.text);
        for (const auto& entry : catalog.at("entries")) {
            // Creates the entry even for a text without placeholders, so that a key missing from
            // one language shows up in the comparison.
            auto& placeholders = all[entry.at("key")];
            const std::string text = entry.at("value");
            // Keeps each placeholder with its format but without the closing brace: "{0:N1} bags"
            // gives "{0:N1". As they go into a set, order and repetition may differ between
            // languages.
            for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
                placeholders.insert(text.substr(at, text.find('}', at) - at));
        }
    }
    return all;
}

TEST_F(Texts, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    EXPECT_THAT(PlaceholdersByKey("ru"), testing::ContainerEq(PlaceholdersByKey("en")));
}

TEST_F(Texts, TheLanguageFollowsTheDeviceUntilThePlayerChooses) {
    int changes = 0;
    const auto subscription = Localization::LanguageChanged.Subscribe([&] { ++changes; });
    GetPhone().language = "ru";
    // The phone's language is read again when focus returns, not at the moment it changes.
    GetEngine().SetFocused(false);
    EXPECT_EQ(Localization::LanguageCode(), "en");
    GetEngine().SetFocused(true);
    EXPECT_EQ(Localization::LanguageCode(), "ru");

    Localization::SetPreference("en");
    Localization::SetPreference("en");
    EXPECT_THROW(Localization::SetPreference("de"), std::invalid_argument);
    // One change came with the focus and one from the first choice of English. Repeating that
    // choice or asking for an unknown language announces nothing.
    EXPECT_EQ(changes, 2);
    Relaunch();
    EXPECT_EQ(Localization::LanguageCode(), "en");

    GetPhone().languageQueryFails = true;
    GetPhone().systemLanguage = "ru";
    Localization::SetPreference("auto");
    EXPECT_EQ(Localization::LanguageCode(), "ru");
    // Automatic choice is kept as the absence of a preference, so going back to it removes the
    // key.
    EXPECT_FALSE(Preferences::Has(Localization::PreferenceKey));
}

TEST_F(Texts, EnglishStandsInThenTheKeyItselfAndThePhoneGetsItsCatalog) {
    AddResource("Localization/en/extra.json", R"({"entries":[{"key":"test.only","value":"{0:N1} bags"}]})");
    AddResource("Localization/ru/native.json", R"({"entries":[]})");
    Relaunch();
    Localization::SetPreference("ru");
    // The English text stands in, but the number follows the chosen language: a no-break space
    // between thousands and a decimal comma.
    EXPECT_EQ(Localization::Format("test.only", 1234.5), "1\u00A0234,5 bags");
    EXPECT_EQ(Localization::Text("test.none"), "[test.none]");
    EXPECT_EQ(Logs().Count("Missing localization key: test.none"), 1);
    EXPECT_EQ(GetPhone().catalogs.back().preference, "ru");
}

TEST_F(Texts, ADamagedCatalogSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"texts":[]})", "Invalid localization catalog: a"},
        {R"({"entries":[{"key":"k"}]})", "Invalid or duplicate localization key: k in a"},
        {R"({"entries":[{"key":"k","value":""},{"key":"k","value":""}]})",
         "Invalid or duplicate localization key: k in a"},
        {R"({"entries":[]})", "Localization catalog is missing: xx"},
    };
    for (const auto& [text, message] : cases) {
        // Every case overwrites the same file, so each load must read it anew. The messages name
        // it without folder or extension.
        AddResource("Localization/xx/a.json", text);
        EXPECT_THAT([] { TextCatalog::Load("xx"); }, testing::ThrowsMessage<InvalidOperation>(testing::StrEq(message)));
    }
}

TEST(TextCulture, FillsPlaceholdersAndRefusesBadOnes) {
    const TextArgument arguments[] = {-1234567, 0.5f, "ёж", 7};
    // Widths count letters, not bytes: "ёж" takes four bytes in UTF-8 yet still gets two spaces in
    // a field of 4. Doubled braces stand for themselves, so "{{{3}}}" is a brace, the argument 7
    // and a brace.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}", "-1234567"},         {"{0:N0}", "-1,234,567"},        {"{1} {1:F2}", "0.5 0.50"},
        {"{3:00}|{3:D3}", "07|007"}, {"{2,4}|{2,-4}|", "  ёж|ёж  |"}, {"{{{3}}}", "{7}"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(TextCulture::English.Format(pattern, arguments), text);
    for (const char* bad : {"{4}", "{", "}", "{x}", "{0:Q}"})
        EXPECT_THROW(TextCulture::English.Format(bad, arguments), InvalidOperation) << bad;
}

} // namespace

} // namespace ostravel
