#pragma once
// The state dump: the running scene's node tree and everything recorded since the
// start (audio, Java calls, message boxes, log), the store, the game's globals, the
// writable folder's file names, and the sections the scene's layers describe of
// themselves. It holds no addresses, clock readings or folder paths, so the same run
// gives the same dump byte for byte.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng
class StateValue;

namespace host {
// One node and its subtree (children in drawing order).
nlohmann::json dumpNode(const eng::Node* node);
// The picture a node shows: a sprite's file, an image item's normal picture, a
// progress timer's sprite; "" when none.
std::string nodeImage(const eng::Node* node);
// The game class of a node when it is not a plain engine class, else "".
std::string nodeClass(const eng::Node* node);
// Children in drawing order (z order, then order of arrival).
std::vector<eng::Node*> drawingOrder(const eng::Node* node);
// Every global of the game state by its name; pointers as booleans (non-null).
nlohmann::json dumpGlobals();
// Sorted names of the entries in `dir`.
nlohmann::json listFiles(const std::string& dir);
// A layer's described state as JSON: whole numbers keep their signedness, doubles
// print as doubles, objects list their names sorted.
nlohmann::json stateJson(const StateValue& value);
// Each layer of `scene` that describes its own state adds it under its section's
// name, in child order; a name the dump already holds is left as it is.
void addStateSections(const eng::Scene* scene, nlohmann::json& dump);
// The whole dump, with `dataDir` as the writable folder.
nlohmann::json dumpState(const std::string& dataDir);
} // namespace host
