/*
 * Pins how numbered places in a text are filled and how translate falls back to its source text
 * when no translator is set.
 */
#include "raster/translation.h"

#include <gtest/gtest.h>

namespace kelvo::raster {
namespace {

TEST(TranslationTest, FillsInTheArgumentsWhereverTheTextPutsThem) {
    EXPECT_EQ(fillIn("%1 is not a %2 icon", {"x.ico", "32x32"}), "x.ico is not a 32x32 icon");
    EXPECT_EQ(fillIn("%2: %1 ist kein Symbol", {"x.ico", "32x32"}), "32x32: x.ico ist kein Symbol");
    EXPECT_EQ(fillIn("100% of %1, %3 and %", {"a"}), "100% of a, %3 and %");
    // Text brought in by an argument is not searched for places again.
    EXPECT_EQ(fillIn("%1", {"%2"}), "%2");
}

TEST(TranslationTest, LeavesTheEnglishTextWithoutATranslator) {
    EXPECT_EQ(translate("Messages", "Warning"), "Warning");
    setTranslator([](const char*, const char* source) { return "<" + std::string(source) + ">"; });
    EXPECT_EQ(translate("Messages", "Warning"), "<Warning>");
    // The translator outlasts this test unless it is cleared.
    setTranslator(nullptr);
    EXPECT_EQ(translate("Messages", "Warning"), "Warning");
}

}  // namespace
}  // namespace kelvo::raster
