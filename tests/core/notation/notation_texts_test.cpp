#include "core/notation/notation_texts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers/separators.hpp"
#include "core/services/settings.hpp"

namespace kal {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SerialExplanation, RulesExamplesAndTheDocumentationAddress) {
  const ScopedSetting page(Setting::SerialTypeDocumentation, "https://example.org/serial");
  InitNotationTexts();
  const std::string text = SerialExplanation();
  const std::string rule(58, '-');
  EXPECT_EQ(text.substr(0, 60), rule + "\n\r");
  EXPECT_EQ(text.substr(text.size() - 60), "\n\r" + rule);
  EXPECT_TRUE(Contains(text, "\n\rACHTUNG!\n\r"));
  EXPECT_TRUE(Contains(text, "\n\rhttps://example.org/serial\n\r"));
  for (const char* part : {"30/12/1899 0:00", "30 December 1899 12:00", "2,75", "-1,25", "35065",
                           "1/1/1996", "693594,0"}) {
    EXPECT_TRUE(Contains(text, part)) << part;
  }
  InitNotationTexts();  // back to the default address
}

TEST(SerialExplanation, UsesTheDecimalSeparatorOfItsInitialisation) {
  {
    const ScopedSeparators point('.', ',');
    InitNotationTexts();
    EXPECT_TRUE(Contains(SerialExplanation(), "693594.0"));
  }
  InitNotationTexts();
  EXPECT_TRUE(Contains(SerialExplanation(), "693594,0"));
}

TEST(Quotation, FourLinesWithTheAuthor) {
  const std::string text = Quotation();
  std::size_t breaks = 0;
  for (std::size_t at = text.find("\n\r"); at != std::string::npos;
       at = text.find("\n\r", at + 2)) {
    ++breaks;
  }
  EXPECT_EQ(breaks, 3u);
  EXPECT_TRUE(Contains(text, "Saint-Exupéry"));
  EXPECT_EQ(QuotationArticle(), "Antoine_de_Saint-Exupéry");
}

}  // namespace
}  // namespace kal
