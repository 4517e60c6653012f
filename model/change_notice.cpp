// The listeners of the scene's change notice.
#include "model/change_notice.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace ocul {

namespace {

struct Listener {
    int key;
    ChangeListener call;
    bool removed = false;  ///< taken away while a notice was being told; dropped afterwards
};

// A deque: adding a listener while one is being told moves no other listener.
std::deque<Listener>& listeners() {
    static std::deque<Listener> list;
    return list;
}

int nextKey = 1;
int noticesUnderWay = 0;

/// The commands under way, and what they announced so far.
int commandsUnderWay = 0;
std::optional<SceneChange> gathered;

void tell(SceneChange change) {
    auto& list = listeners();
    if (list.empty()) return;
    // Every drag step announces: the listeners are told in place, with no copy of the list.
    // Those added while it is told hear the next notice; those removed hear no more.
    ++noticesUnderWay;
    const std::size_t count = list.size();
    for (std::size_t k = 0; k < count; ++k)
        if (!list[k].removed) list[k].call(change);
    if (--noticesUnderWay == 0)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Listener& l) { return l.removed; }),
                   list.end());
}

}  // namespace

bool dragStep(SceneChange change) {
    return change == SceneChange::ObjectPoint || change == SceneChange::Lens || change == SceneChange::Retina;
}

bool changesOptics(SceneChange change) {
    switch (change) {
        case SceneChange::View:
        case SceneChange::Marks:
        case SceneChange::DragEnd:
        case SceneChange::Exercise:
        case SceneChange::Chart:
            return false;
        case SceneChange::ObjectPoint:
        case SceneChange::Lens:
        case SceneChange::Retina:
        case SceneChange::Glasses:
        case SceneChange::Indices:
        case SceneChange::Preset:
        case SceneChange::Pupil:
        case SceneChange::Scene:
            return true;
    }
    return true;
}

int addChangeListener(ChangeListener listener) {
    const int key = nextKey++;
    listeners().push_back({key, std::move(listener)});
    return key;
}

void removeChangeListener(int key) {
    auto& list = listeners();
    const auto found = std::find_if(list.begin(), list.end(), [key](const Listener& l) { return l.key == key; });
    if (found == list.end()) return;
    if (noticesUnderWay > 0)
        found->removed = true;  // it may be the one running now
    else
        list.erase(found);
}

void announceChange(SceneChange change) {
    if (commandsUnderWay > 0) {
        gathered = !gathered || *gathered == change ? change : SceneChange::Scene;
        return;
    }
    tell(change);
}

ChangeCommand::ChangeCommand() { ++commandsUnderWay; }

ChangeCommand::~ChangeCommand() {
    if (--commandsUnderWay > 0 || !gathered) return;
    const SceneChange change = *gathered;
    gathered.reset();
    tell(change);
}

}  // namespace ocul
