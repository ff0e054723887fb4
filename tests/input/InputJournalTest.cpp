/*
 * Checks that keybd_event and MessageBeep calls land in the input journal in call order, each
 * exactly once, both in the list that drain returns and through the listener given to setListener.
 * Once drained, the journal is empty. Clearing the listener stops delivery to it while recording
 * goes on.
 */
#include "system/InputJournal.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <tuple>

namespace vlt::test {
namespace {

using Kind = input::InputEvent::Kind;

// A tuple lets one EXPECT_EQ compare every checked field at once and print them all when they
// differ.
auto fieldsOf(const input::InputEvent& e) {
    return std::make_tuple(e.kind, e.virtualKey, e.scanCode, e.flags, e.extraInfo, e.beepType);
}

TEST(InputJournalTest, KeysAndBeepsComeBackInOrderOnceEach) {
    input::drain();
    std::vector<input::InputEvent> heard;
    input::setListener([&](const input::InputEvent& event) { heard.push_back(event); });

    keybd_event(VK_TAB, 0, 0, 1);
    MessageBeep(MB_OK);
    keybd_event(VK_TAB, 0, KEYEVENTF_KEYUP, 1);
    MessageBeep(MB_ICONHAND);
    keybd_event('0', 11, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);

    const auto events = input::drain();
    const std::vector<std::tuple<Kind, BYTE, BYTE, DWORD, ULONG_PTR, UINT>> expected = {
        {Kind::KeyDown, VK_TAB, 0, 0, 1, 0},
        {Kind::Beep, 0, 0, 0, 0, MB_OK},
        {Kind::KeyUp, VK_TAB, 0, KEYEVENTF_KEYUP, 1, 0},
        {Kind::Beep, 0, 0, 0, 0, MB_ICONHAND},
        {Kind::KeyUp, '0', 11, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0, 0},
    };
    ASSERT_EQ(events.size(), expected.size());
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fieldsOf(events[i]), expected[i]);
        EXPECT_EQ(fieldsOf(heard[i]), expected[i]);
    }
    EXPECT_TRUE(input::drain().empty());

    // An empty listener stops delivery, so the next beep reaches the journal but not heard.
    input::setListener({});
    MessageBeep(MB_OK);
    EXPECT_EQ(heard.size(), expected.size());
    EXPECT_EQ(input::drain().size(), 1u);
}

}  // namespace
}  // namespace vlt::test
