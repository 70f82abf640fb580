// The headless state dump: what a tester needs to see of the running game, as JSON whose
// fields keep their order and whose numbers are rounded so that equal runs give equal bytes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Node;
}

namespace hosts {

using OrderedJson = nlohmann::ordered_json;

// Rounded to 4 decimals; whole values become integers, non-finite ones null.
OrderedJson dumpNumber(double v);
// One node and its subtree, positions in the parent's space.
OrderedJson dumpNode(const engine::Node& node);
// The whole state: time, frame, scene, transition, globals, store, audio, host, analytics,
// message_boxes, log, nodes.
OrderedJson dumpState();
// dumpState() with a 2-space indent and a final newline.
std::string dumpStateText();

}  // namespace hosts
