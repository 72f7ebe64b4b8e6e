/*
 * Checks reading XML from text and from files into elements that are looked up by name. A language
 * table stands in for real input and covers entities, CDATA, nested markup and an empty element.
 * The other tests cover the failures: lookups of things that are not there, malformed text,
 * nesting beyond the limit and files that cannot be read. A failed parse gives a false result and,
 * if the caller passes a string, a message in it.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using engine::XmlDocument;
using engine::XmlElement;

constexpr const char* LANGUAGE = R"(<?xml version="1.0" encoding="utf-8"?>
<Language ID="1" LANG="English">
  <!-- entries in document order -->
  <string key="POPUP_TEMP_UNAVAILABLE">Server is busy &amp; will be back</string>
  <text key="FREE_SPINS"><![CDATA[<b>5</b> free spins]]></text>
  <string key="NESTED">Win <b>big</b> now</string>
  <string key="EMPTY"/>
</Language>)";

TEST(XmlDocument, ReadsLanguageEntriesInDocumentOrder) {
    const auto document = XmlDocument::FromText(LANGUAGE);
    ASSERT_TRUE(document);
    const XmlElement root = document->Root();
    EXPECT_EQ(root.Name(), "Language");
    EXPECT_EQ(root.Attribute("ID"), "1");
    EXPECT_EQ(root.Attribute("LANG"), "English");
    EXPECT_EQ(root.Attribute("Missing"), std::nullopt);

    std::vector<std::pair<std::string, std::string>> entries;
    for (const XmlElement& entry : root.Children())
        entries.emplace_back(entry.Attribute("key").value_or("?"), entry.Text());
    // The comment in the source gives no entry. The entity is decoded, CDATA keeps its tags as
    // plain text, and text inside nested elements is joined to that around it.
    EXPECT_EQ(
        entries,
        (std::vector<std::pair<std::string, std::string>>{{"POPUP_TEMP_UNAVAILABLE", "Server is busy & will be back"},
                                                          {"FREE_SPINS", "<b>5</b> free spins"},
                                                          {"NESTED", "Win big now"},
                                                          {"EMPTY", ""}}));
    // The count is 3 and not 4 because FREE_SPINS is a text element.
    EXPECT_EQ(root.Children("string").size(), 3u);
}

TEST(XmlDocument, MissingChildrenReadAsEmpty) {
    const auto document = XmlDocument::FromText("<a><b>x</b></a>");
    ASSERT_TRUE(document);
    // Looking up a child of a missing element gives another missing one, so a chain of lookups
    // needs no check at each step.
    const XmlElement missing = document->Root().Child("c").Child("d");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Text(), "");
    EXPECT_EQ(missing.Attribute("key"), std::nullopt);
    EXPECT_TRUE(missing.Children().empty());
    EXPECT_EQ(document->Root().Child("b").Text(), "x");
}

TEST(XmlDocument, RefusesTextThatIsNotADocument) {
    // In order: no input, no element, a wrongly closed tag, two roots, and a comment without a
    // root.
    for (const char* text : {"", "plain text", "<a><b></a>", "<a/><b/>", "<!-- only a comment -->"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::FromText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Wraps inner in the given number of e elements: 2 levels around x give <e><e>x</e></e>.
std::string Nested(int levels, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<e>";
    text += inner;
    for (int i = 0; i < levels; ++i) text += "</e>";
    return text;
}

TEST(XmlDocument, ReadsNestingUpToItsLimitAndRefusesDeeper) {
    // The b element inside adds one level, so this reaches exactly MAX_DEPTH.
    const auto deepest = XmlDocument::FromText(Nested(XmlDocument::MAX_DEPTH - 1, "a<b>b</b>c"));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->Root().Text(), "abc");
    // One case is just over the limit, and the other is so deep that it has to be refused by the
    // limit rather than by running out of stack. The message check makes sure that depth was the
    // reason.
    for (int levels : {XmlDocument::MAX_DEPTH + 1, 1000000}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::FromText(Nested(levels, "x"), &error)) << levels;
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    }
}

TEST(XmlDocument, LoadsFromAFileAndNamesItOnFailure) {
    testsupport::TempFolder temp;
    testsupport::WriteAll(temp / "en.xml", LANGUAGE);
    // The element is never closed, so the file can be read but not parsed.
    testsupport::WriteAll(temp / "bad.xml", "<Language>");
    std::string error;

    ASSERT_TRUE(XmlDocument::FromFile(temp / "en.xml"));
    EXPECT_FALSE(XmlDocument::FromFile(temp / "bad.xml", &error));
    EXPECT_NE(error.find("bad.xml"), std::string::npos) << error;
    EXPECT_FALSE(XmlDocument::FromFile(temp / "missing.xml"));
}

}  // namespace
