/*
 * Checks that preferences survive a restart, which is imitated by building a second
 * PreferenceStore on the same FileStore. Setters change the store, Save writes prefs.json, and the
 * constructor of the next store reads it. Other tests write that file directly, to try JSON typed
 * by hand and JSON that is damaged.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/TempDir.h"

using namespace engine;

TEST(PreferenceStoreTest, ValuesSurviveASaveAndANewStart) {
  TempDir dir;
  FileStore files(dir.path());
  // JSON inside a string, with quotes, backslashes, control characters and four-byte UTF-8, so
  // escaping has to work both ways. The space after \x01 ends the hex escape, which would
  // otherwise swallow the c.
  const std::string legacy =
      "{\"Worlds\":[{\"Name\":\"Mój \\\"świat\\\" <b>\"}]}\n\ttab \\ back \x01 ctrl 世界 🙂";
  {
    PreferenceStore prefs(files);
    EXPECT_FALSE(prefs.HasKey("world_index"));
    EXPECT_EQ(prefs.GetInt("world_index", 7), 7);
    prefs.SetInt("world_index", 2);
    prefs.SetInt("low", INT_MIN);
    prefs.SetInt("high", INT_MAX);
    prefs.SetString("WorldJSON", legacy);
    prefs.SetString("empty", "");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    // The same key is set as a number and then as a string; the later kind must replace the
    // earlier one.
    prefs.SetInt("CurrIndex", 1);
    prefs.SetString("CurrIndex", "now a string");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string text = *files.ReadText("prefs.json");
  EXPECT_EQ(text.substr(0, 17), "{\"world_index\":2,");  // integers stay integers

  PreferenceStore again(files);
  EXPECT_EQ(again.GetInt("world_index"), 2);
  EXPECT_EQ(again.GetInt("low"), INT_MIN);
  EXPECT_EQ(again.GetInt("high"), INT_MAX);
  EXPECT_EQ(again.GetString("WorldJSON"), legacy);
  // An empty string is a stored value, so it must not read as the fallback.
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(again.GetString("empty", "fallback"), "");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetString("CurrIndex"), "now a string");
  // A key of the other kind reads as the fallback.
  EXPECT_EQ(again.GetInt("WorldJSON", -1), -1);
  EXPECT_EQ(again.GetString("world_index", "none"), "none");
}

TEST(PreferenceStoreTest, FilesWrittenByHandAreRead) {
  TempDir dir;
  FileStore files(dir.path());
  ASSERT_TRUE(
      files.WriteAtomic("prefs.json",
                        " {\"world_index\": 3, \"half\": 2.5, \"big\": 1e12, \"flag\": true,"
                        " \"world_index\": 4, \"WorldJSON\": \"\\u00e9\", \"tiny\": 1e-400}\n"));
  PreferenceStore prefs(files);
  EXPECT_EQ(prefs.GetInt("world_index"), 4);  // the later of two equal keys wins
  // 2.5 is not whole and 1e12 does not fit an int, so both give the fallback rather than a rounded
  // or cut number.
  EXPECT_EQ(prefs.GetInt("half", -1), -1);
  EXPECT_EQ(prefs.GetInt("big", -1), -1);
  EXPECT_EQ(prefs.GetString("WorldJSON"), "é");
  EXPECT_EQ(prefs.GetInt("tiny", -1), 0);  // too small to represent: zero
  // Nothing was set, yet Save still rewrites the file in compact form. The repeated key keeps its
  // first place with its later value, 4.
  ASSERT_TRUE(prefs.Save());
  // Values of other kinds are kept as they were, each key once.
  EXPECT_EQ(*files.ReadText("prefs.json"),
            "{\"world_index\":4,\"half\":2.5,\"big\":1000000000000,\"flag\":true,"
            "\"WorldJSON\":\"é\",\"tiny\":0}");
}

TEST(PreferenceStoreTest, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
  Log::SetEchoToStderr(false);
  // In order: cut off, no text at all, valid JSON that is not an object (twice), and an object
  // with text after it.
  for (const char* broken : {"{\"world_index\":2,", "", "[1,2]", "\"text\"", "{\"a\":1} x"}) {
    SCOPED_TRACE(broken);
    TempDir dir;
    FileStore files(dir.path());
    ASSERT_TRUE(files.WriteAtomic("prefs.json", broken));
    {
      PreferenceStore prefs(files);
      EXPECT_FALSE(prefs.HasKey("world_index"));
      EXPECT_NE(Log::Recent().find("prefs.json.broken"), std::string::npos);
      prefs.SetInt("world_index", 1);
      ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(files.ReadText("prefs.json.broken"), broken);
    EXPECT_EQ(PreferenceStore(files).GetInt("world_index"), 1);

    // Breaking again keeps the first copy too.
    ASSERT_TRUE(files.WriteAtomic("prefs.json", "{oops"));
    // Building the store is enough to move the broken file aside; no getter has to be called
    // first.
    PreferenceStore third(files);
    EXPECT_EQ(files.ReadText("prefs.json.broken"), broken);
    EXPECT_EQ(files.ReadText("prefs.json.broken.1"), "{oops");
  }
  Log::SetEchoToStderr(true);
}
