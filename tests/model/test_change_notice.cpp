// The change notice reaches every listener in order, and a removed listener no longer.
#include <gtest/gtest.h>

#include <vector>

#include "model/change_notice.h"

namespace ocul::testing {
namespace {

TEST(ChangeNotice, ListenersHearEveryNoticeUntilRemoved) {
    std::vector<int> heard;
    const int first = addChangeListener([&](SceneChange c) { heard.push_back(10 + int(c)); });
    const int second = addChangeListener([&](SceneChange c) { heard.push_back(20 + int(c)); });
    announceChange(SceneChange::Lens);
    EXPECT_EQ(heard, (std::vector<int>{10 + int(SceneChange::Lens), 20 + int(SceneChange::Lens)}));
    removeChangeListener(first);
    heard.clear();
    announceChange(SceneChange::Glasses);
    EXPECT_EQ(heard, (std::vector<int>{20 + int(SceneChange::Glasses)}));
    removeChangeListener(second);
    heard.clear();
    announceChange(SceneChange::View);
    EXPECT_TRUE(heard.empty());
}

TEST(ChangeNotice, AListenerMayRemoveItselfWhileItIsTold) {
    int calls = 0;
    int key = 0;
    key = addChangeListener([&](SceneChange) {
        ++calls;
        removeChangeListener(key);
    });
    announceChange(SceneChange::ObjectPoint);
    announceChange(SceneChange::ObjectPoint);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ocul::testing
