#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune::test {

// Scene files for tests, built as JSON values instead of glued strings: objects in the order they
// are added, each with its components and their fields.
//     SceneBuilder s;
//     s.object(1, "Floor").layer(23).position(0, -0.5f).component("BoxCollider2D", {{"size", {20, 1}}});
//     runner.loadSceneText(s.text(), "floor.json", error);
class SceneBuilder {
public:
    using json = nlohmann::json;

    class Entry {
    public:
        explicit Entry(json& o) : o_(&o) {}
        Entry& layer(int l) { return set("layer", l); }
        Entry& tag(std::string t) { return set("tag", std::move(t)); }
        Entry& parent(int id) { return set("parent", id); }
        Entry& active(bool a) { return set("active", a); }
        Entry& position(float x, float y, float z = 0) { return set("position", json::array({x, y, z})); }
        Entry& rotation(float x, float y, float z) { return set("rotation", json::array({x, y, z})); }
        Entry& scale(float x, float y, float z = 1) { return set("scale", json::array({x, y, z})); }
        // Any other key of the object.
        Entry& set(const std::string& key, json value) {
            (*o_)[key] = std::move(value);
            return *this;
        }
        // A component, with its fields when it has any.
        Entry& component(std::string type, json fields = json()) {
            json c = {{"type", std::move(type)}};
            if (!fields.is_null()) c["fields"] = std::move(fields);
            (*o_)["components"].push_back(std::move(c));
            return *this;
        }
        // The fields of this object's last component of the type, to add to them later.
        json& fields(const std::string& type) {
            json& list = (*o_)["components"];
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if ((*it)["type"] == type) return (*it)["fields"];
            throw std::logic_error("no component " + type);
        }

    private:
        json* o_;
    };

    // A new object; its components follow through the entry.
    Entry object(int id, std::string name) {
        json o = {{"id", id}, {"name", std::move(name)}, {"components", json::array()}};
        scene_["objects"].push_back(std::move(o));
        return Entry(scene_["objects"].back());
    }
    // The objects of another builder, after this one's.
    SceneBuilder& append(const SceneBuilder& other) {
        if (other.scene_.contains("objects"))
            for (const json& o : other.scene_["objects"]) scene_["objects"].push_back(o);
        return *this;
    }
    // A section beside the objects ("render", "physics"...).
    SceneBuilder& section(const std::string& key, json value) {
        scene_[key] = std::move(value);
        return *this;
    }

    // A reference field to an object, or to one of its components.
    static json ref(int id) { return {{"ref", id}}; }
    static json ref(int id, std::string component) { return {{"ref", id}, {"component", std::move(component)}}; }

    const json& value() const { return scene_; }
    std::string text() const {
        json s = scene_;
        if (!s.contains("objects")) s["objects"] = json::array();
        return s.dump();
    }

private:
    json scene_ = json::object();
};

} // namespace kestrune::test
