/*
 * Supplies the component that lifecycle tests attach to objects to see which callbacks ran and in
 * what order.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace engine::test {

// Records every lifecycle callback as "<label>.<callback>" into a shared journal.
class Probe : public Component {
public:
    // Keeps the address of the journal, so several probes can write one common sequence; the
    // journal has to be alive whenever a callback runs.
    Probe(std::vector<std::string>& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

private:
    // Label "a" and callback "start" become "a.start", the form the tests compare with.
    void Record(const char* what) { _journal->push_back(_label + "." + what); }
    std::vector<std::string>* _journal;
    std::string _label;
};

}  // namespace engine::test
