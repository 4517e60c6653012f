// The listeners of the scene's change notice.
#include "model/change_notice.h"

#include <utility>
#include <vector>

namespace ocul {

namespace {

struct Listener {
    int key;
    ChangeListener call;
};

std::vector<Listener>& listeners() {
    static std::vector<Listener> list;
    return list;
}

int nextKey = 1;

}  // namespace

int addChangeListener(ChangeListener listener) {
    const int key = nextKey++;
    listeners().push_back({key, std::move(listener)});
    return key;
}

void removeChangeListener(int key) {
    auto& list = listeners();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->key == key) {
            list.erase(it);
            return;
        }
    }
}

void announceChange(SceneChange change) {
    // A listener may add or remove listeners while it is told: tell a copy of the list.
    if (listeners().empty()) return;
    const std::vector<Listener> now = listeners();
    for (const Listener& l : now) l.call(change);
}

}  // namespace ocul
