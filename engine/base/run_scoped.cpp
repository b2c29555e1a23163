#include "engine/base/run_scoped.h"

#include <utility>

#include "engine/base/failure.h"

namespace engine {

RunScope* RunScope::_current = nullptr;

RunScope::RunScope() {
    if (_current) throw Failure("Only one engine can run at a time");
    _current = this;
}

RunScope::~RunScope() {
    // A destructor may use, and so make, another value: go on until none is left.
    while (!_filled.empty()) {
        Cell* cell = _filled.back();
        _filled.pop_back();
        cell->destroy(std::exchange(cell->value, nullptr));
    }
    _current = nullptr;
}

void RunScope::Fill(Cell& cell, void* (*make)(), void (*destroy)(void*)) {
    if (!_current) throw Failure("Class-wide state was used while no engine is running");
    cell = {make(), destroy};
    _current->_filled.push_back(&cell);
}

}  // namespace engine
