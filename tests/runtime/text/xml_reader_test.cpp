/*
 * Checks the XML reader's element tree: searching by name, attributes, collected text and the
 * refusal of documents it will not parse. readXml returns a result whose value holds the root
 * element, and find, findAll, child and children navigate from there. Failures are reported
 * through the result together with a message.
 */
#include "runtime/text/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::rt {
namespace {

// NewLink occurs twice on purpose, once inside group and once directly below the root, so that a
// search of the whole tree and one of direct children give different answers.
const char* kFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<promo>
  <!-- entries are numbered from 1 -->
  <group>
    <NewLink id1="https://store.example/a" id2="https://store.example/b"/>
  </group>
  <PromoID id1="app.a" id2="app.b"/>
  <GameName id1="Alpha &amp; Co" id2="Beta"/>
  <Changed id="7"/>
  <NewLink id1="second"/>
</promo>)";

TEST(XmlReader, FindsElementsAnywhereAndReadsAttributes) {
    auto doc = readXml(kFeed);
    ASSERT_TRUE(doc.ok()) << doc.error;
    const XmlElement& root = doc.value.root;
    EXPECT_EQ(root.name(), "promo");

    // The first NewLink in document order is the nested one.
    const XmlElement* link = root.find("NewLink");
    // find returns a null pointer when nothing matches, so the test has to stop here before it
    // uses the link.
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->attribute("id2"), "https://store.example/b");
    EXPECT_EQ(root.findAll("NewLink").size(), 2u);

    ASSERT_NE(root.find("GameName"), nullptr);
    // Entities in attribute values are already decoded: &amp; in the feed reads as a plain
    // ampersand.
    EXPECT_EQ(root.find("GameName")->attribute("id1"), "Alpha & Co");
    EXPECT_EQ(root.find("Changed")->attribute("id"), "7");

    // A missing attribute reads as empty text and is told apart by hasAttribute.
    EXPECT_EQ(root.find("PromoID")->attribute("id6"), "");
    EXPECT_FALSE(root.find("PromoID")->hasAttribute("id6"));
    EXPECT_TRUE(root.find("PromoID")->hasAttribute("id1"));
    EXPECT_EQ(root.find("Missing"), nullptr);

    // Children are element children only, in order; the comment is gone.
    ASSERT_EQ(root.children().size(), 5u);
    EXPECT_EQ(root.children()[0].name(), "group");
    EXPECT_EQ(root.children()[4].name(), "NewLink");
    // child looks at direct children only and so skips the nested NewLink that find returned
    // above.
    EXPECT_EQ(root.child("NewLink")->attribute("id1"), "second");
}

TEST(XmlReader, TextKeepsDocumentOrderAcrossChildrenAndCdata) {
    auto doc = readXml("<a>one <b>two <c>three</c></b><![CDATA[ <four> ]]>five</a>");
    ASSERT_TRUE(doc.ok()) << doc.error;
    // The pieces are "one ", "two ", "three", " <four> " and "five", joined in document order with
    // their spaces kept. Inside CDATA the angle brackets are text and not a tag.
    EXPECT_EQ(doc.value.root.text(), "one two three <four> five");
    EXPECT_EQ(doc.value.root.child("b")->text(), "two three");
}

TEST(XmlReader, RefusesUnsafeOrBrokenDocuments) {
    XmlLimits small;
    // The limits are small so that short samples can cross them: the "too large" text has 107
    // bytes against 64, and the "too deep" one nests four elements against 3.
    small.maxBytes = 64;
    small.maxDepth = 3;
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"doctype with entities",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;\">]><r>&b;</r>"},
        {"external entity", "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r/>"},
        {"bare doctype", "<!DOCTYPE r><r/>"},
        {"too large", "<r>" + std::string(100, 'x') + "</r>"},
        {"too deep", "<a><b><c><d/></c></b></a>"},
        {"unclosed", "<r><x></r>"},
        {"no root", "<?xml version=\"1.0\"?>"},
        {"empty", ""},
        {"two roots", "<a/><b/>"},
        {"repeated attribute", "<r a=\"1\" a=\"2\"/>"},
        {"undeclared entity", "<r>&nope;</r>"},
        {"character zero", "<r a=\"x&#0;y\"/>"},
    };
    for (const auto& c : cases) {
        // Each case needs a message as well as a failure, and the label tells which one went wrong
        // without printing the document.
        auto doc = readXml(c.text, small);
        EXPECT_FALSE(doc.ok()) << c.what;
        EXPECT_FALSE(doc.error.empty()) << c.what;
    }
    // The limits are inclusive.
    EXPECT_TRUE(readXml("<a><b><c/></b></a>", small).ok());
}

} // namespace
} // namespace qv::rt
