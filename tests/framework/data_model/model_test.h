/*
 * Gives the model tests a shared fixture, which writes a sample model as content, loads it or one
 * of its members by name, and collects what listeners hear. Loading the same path again within a
 * test gives the same objects, so changes made through one call are seen by the next.
 */
#pragma once

#include "framework/data_model/members/member_types.h"
#include "framework/data_model/model/data_model.h"
#include "tests/support/engine_test.h"

namespace framework {

/// A world with the model "models/sample", which has a member of most kinds.
class ModelTest : public EngineTest, public Trackable {
public:
    using Lines = std::vector<std::string>;

    ModelTest() {
        // Health has a value and a different default, so a reset can be told from a kept value.
        // Members with just a default start at it, as Money does at 10. Title is the one whose id
        // differs from its name.
        WriteContent("models/sample", R"(
type: DataModel
_members:
  - {type: IntProperty, name: Money, _defaultValue: 10, _saveState: true}
  - {type: VoidEvent, name: Started}
  - {type: FloatProperty, name: Health, _value: 50, _defaultValue: 100, _saveState: true}
  - {type: FloatProperty, name: MaxHealth, _defaultValue: 200}
  - {type: StringProperty, name: Title, _guid: title-id, _defaultValue: Rookie, _saveState: true}
  - {type: IntCollectionProperty, name: Scores, _defaultValue: [1, 2, 3], _saveState: true}
  - {type: BoolProperty, name: Rated}
  - {type: IntEvent, name: Scored}
  - {type: CameraProperty, name: Camera, _saveState: true}
  - {type: ComponentProperty, name: Holder}
  - {type: ObjectCollectionProperty, name: Things}
)");
    }

    static DataModel& Sample() { return Assets::Load<DataModel>("models/sample"); }
    template <class T>
    static T& Member(const std::string& name) {
        // The part after "#" is the member's name, not its id: Title is found here although its
        // guid is title-id.
        return Assets::Load<T>("models/sample#" + name);
    }

    /// Notes what a test's listeners heard, to be taken in order.
    void Hear(std::string line) { _heard.push_back(std::move(line)); }
    // Leaves an empty list behind, so the next call gives just the newer lines.
    Lines TakeHeard() { return std::exchange(_heard, {}); }

private:
    Lines _heard;
};

}  // namespace framework
