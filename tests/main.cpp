/*
 * Runs the tests with a fresh Testumgebung around each one, made before the test and destroyed
 * after it; Qt is not started when the tests are merely listed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "support/environment.h"

namespace {

class UmgebungJeTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_umgebung.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_umgebung.reset(); }

    std::optional<Testumgebung> m_umgebung;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests))
        starte_qt_ohne_bildschirm();
    // GoogleTest owns an appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new UmgebungJeTest);
    return RUN_ALL_TESTS();
}
