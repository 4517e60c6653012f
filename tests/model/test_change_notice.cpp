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

TEST(ChangeNotice, ACommandsStepsArriveAsOneNoticeAfterTheOutermostCommand) {
    std::vector<SceneChange> heard;
    const int key = addChangeListener([&](SceneChange c) { heard.push_back(c); });
    {
        const ChangeCommand load;
        announceChange(SceneChange::Preset);
        {
            const ChangeCommand inner;
            announceChange(SceneChange::Marks);
        }
        EXPECT_TRUE(heard.empty()) << "nothing before the outermost command ends";
        announceChange(SceneChange::Exercise);
    }
    EXPECT_EQ(heard, (std::vector<SceneChange>{SceneChange::Scene}));
    heard.clear();
    {
        const ChangeCommand same;
        announceChange(SceneChange::Glasses);
        announceChange(SceneChange::Glasses);
    }
    EXPECT_EQ(heard, (std::vector<SceneChange>{SceneChange::Glasses})) << "steps of one kind keep their kind";
    heard.clear();
    { const ChangeCommand quiet; }
    EXPECT_TRUE(heard.empty()) << "a command that changed nothing tells nothing";
    announceChange(SceneChange::Lens);
    EXPECT_EQ(heard, (std::vector<SceneChange>{SceneChange::Lens})) << "outside a command, at once";
    removeChangeListener(key);
}

}  // namespace
}  // namespace ocul::testing
