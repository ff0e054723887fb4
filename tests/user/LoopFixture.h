// Every message-loop test starts from an empty window system on the virtual clock.
#pragma once

#include "user/LoopHarness.h"

#include "system/ClockSource.h"
#include "user/WindowSystem.h"

#include <gtest/gtest.h>

namespace vlt::test {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SYSTEMTIME start{};
        start.wYear = 2024;
        start.wMonth = 5;
        start.wDay = 1;
        start.wHour = 10;
        clock::startVirtual(start);
        start_ = clock::nowMs();
        recorded().clear();
        onMessage = nullptr;
        windowsBefore_ = user::liveWindowCount();
    }
    void TearDown() override {
        onMessage = nullptr;  // it may refer to the test's locals
        for (HWND w : made_) DestroyWindow(w);
        EXPECT_EQ(user::liveWindowCount(), windowsBefore_) << "a test left windows behind";
        clock::useReal();
    }
    HWND make(DWORD style, RECT rect, HWND parent = nullptr, int id = 0) {
        HWND w = makeWindow(style, rect, parent, id);
        if (!parent) made_.push_back(w);
        return w;
    }
    uint64_t start_ = 0;

private:
    std::vector<HWND> made_;
    int windowsBefore_ = 0;
};

}  // namespace vlt::test
