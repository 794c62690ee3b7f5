#pragma once
// Scene files: JSON with comments describing objects (name, tag, active,
// survive, position, rotation, scale, components, children). Components are
// created from the registry by "type"; every other key of a component is a
// field of its class. Object references are "@Name" (the first object of that
// name in the file) or "@Root/Child/..." (a path from a root of the file).
//
// A file is parsed and checked whole before the running scene is touched; a
// bad file is refused with one message naming the file, the object path and
// the field, and the previous scene stays as it was.
#include <string>
#include <string_view>

namespace eng {

class Engine;

// Registers the engine's built-in components (camera, sprites, colliders ...).
void registerBuiltinComponents();

// Loads a scene file into the engine: unloads the current scene (objects that
// survive loads stay), builds the new objects and wakes them.
bool loadSceneFile(Engine& engine, const std::string& path, std::string& error);
// Same from text; fileName is used in messages.
bool loadSceneText(Engine& engine, std::string_view text, const std::string& fileName, std::string& error);
// Only checks: no object is created.
bool checkSceneText(std::string_view text, const std::string& fileName, std::string& error);

// Reads the build list (a JSON array of scene file names under scenesDir) and
// installs the loader on the engine's scene manager.
bool installScenes(Engine& engine, const std::string& scenesDir, std::string& error);

}  // namespace eng
