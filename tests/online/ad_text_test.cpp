// The advertisement text: records of five fields, blank runs that make no field, and a server that sends rubbish.
#include <gtest/gtest.h>

#include "online/network_layer.h"

namespace {

// Feeds advertisement bodies to the parser and checks the three strings that come out of it. A
// record is two link fields and three lines of text, fields are split at tabs and line ends, and a
// hash in the place of a new record ends the body. Parse runs a new layer over one body and copies
// the results out of globals, which outlive the layer. The last test carries the second field on
// into the app link.
struct Parsed {
    std::string ios, aos, text;
};

Parsed Parse(std::string_view body) {
    CXLayerNetWork layer;
    layer.OnDownloadAdvData(body);
    // Even a body without one whole record counts as parsed, only with nothing in it.
    EXPECT_EQ(layer.m_eState, RequestState::Parsed);
    return {m_strIOS, m_strAOS, m_strText};
}

TEST(AdTextTest, RecordsReadAsTheServerWroteThem) {
    struct Case {
        const char* name;
        std::string_view body;
        std::string ios, aos, text;
    };
    // In the cut short case c, d and 4 are only three of five fields, so the record before them
    // stands. In the hash case the first hash is taken as a link, because it opens a record, and
    // the second one ends the text. The format signs would be changed or fail if the text were
    // ever used as a format string.
    const Case cases[] = {
        {"one record", "link\nsuffix\nOne\nTwo\nThree\n#\n", "link", "suffix", "One\nTwo\nThree\n"},
        {"blank lines and tabs", "\r\nlink\t\t\r\n\r\nsuffix\nOne\n\n\nTwo\tThree\r\n#", "link", "suffix",
         "One\nTwo\nThree\n"},
        {"a later record replaces", "a\nb\n1\n2\n3\nc\nd\n4\n5\n6\n#\n", "c", "d", "4\n5\n6\n"},
        {"nothing after the hash counts", "a\nb\n1\n2\n3\n#\nc\nd\n4\n5\n6\n", "a", "b", "1\n2\n3\n"},
        {"a hash ends only where a record has", "#\nb\n1\n2\n3\n#\nc\nd\n4\n5\n6\n", "#", "b", "1\n2\n3\n"},
        {"cut short keeps the whole records", "a\nb\n1\n2\n3\nc\nd\n4", "a", "b", "1\n2\n3\n"},
        {"no whole record", "a\nb\n1\n", "", "", ""},
        {"format signs stay text", "%s%n{}\n{0}\n%d\n{:>9999}\n%%\n#", "%s%n{}", "{0}", "%d\n{:>9999}\n%%\n"},
    };
    for (const Case& test : cases) {
        const Parsed parsed = Parse(test.body);
        EXPECT_EQ(parsed.ios, test.ios) << test.name;
        EXPECT_EQ(parsed.aos, test.aos) << test.name;
        EXPECT_EQ(parsed.text, test.text) << test.name;
    }
}

TEST(AdTextTest, ALinkTakesOnlyAPackageNameThatLooksLikeOne) {
    struct Case {
        const char* suffix;
        bool taken;
    };
    const Case cases[] = {{"game.second_2", true}, {"game;rm -rf", false}, {"../../etc", false},
                          {"a b", false},          {"x&id=evil", false},   {"", true}};
    for (const Case& test : cases) {
        Parse(std::string("link\n") + test.suffix + "\n1\n2\n3\n#");
        const std::string link = GetPromotedAppLink("com.example.");
        // The link must also be longer than the suffix, so that the name is joined to something
        // and does not stand alone.
        EXPECT_EQ(link.ends_with(test.suffix) && link.size() > std::string_view(test.suffix).size(), test.taken)
            << test.suffix << " gave " << link;
        EXPECT_EQ(link.find(' '), std::string::npos) << link;
    }
}

}  // namespace
