#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: the owner of its objects. Created and unloaded by the SceneManager.
class Scene {
public:
    using Slots = std::vector<std::shared_ptr<GameObject>>;

    // The live objects in creation order. Removing an object leaves an empty slot (so removal is one
    // step); iteration steps over the empty slots, which are closed between frames.
    class ObjectList {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::shared_ptr<GameObject>;
            using difference_type = std::ptrdiff_t;
            using pointer = const value_type*;
            using reference = const value_type&;

            Iterator() = default;
            Iterator(Slots::const_iterator at, Slots::const_iterator end) : at(at), end(end) { SkipEmpty(); }
            reference operator*() const { return *at; }
            pointer operator->() const { return &*at; }
            Iterator& operator++() {
                ++at;
                SkipEmpty();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const { return at == other.at; }

        private:
            void SkipEmpty() {
                while (at != end && *at == nullptr) {
                    ++at;
                }
            }
            Slots::const_iterator at;
            Slots::const_iterator end;
        };

        ObjectList(const Slots& slots, std::size_t count) : slots(&slots), count(count) {}
        [[nodiscard]] Iterator begin() const { return {slots->begin(), slots->end()}; }
        [[nodiscard]] Iterator end() const { return {slots->end(), slots->end()}; }
        [[nodiscard]] std::size_t size() const { return count; }
        [[nodiscard]] bool empty() const { return count == 0; }

    private:
        const Slots* slots;
        std::size_t count;
    };

    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }

    // A new active object at the root of this scene, or under `parent` (which may be in any scene).
    GameObject& CreateGameObject(std::string objectName, Transform* parent = nullptr);

    // Every object of this scene in creation order, roots and children alike.
    [[nodiscard]] ObjectList Objects() const { return {objects, objects.size() - emptySlots}; }
    void GetRootObjects(std::vector<GameObject*>& out) const;

private:
    friend class SceneManager;

    void Add(std::shared_ptr<GameObject> object);
    // Hands the object's ownership to the caller.
    [[nodiscard]] std::shared_ptr<GameObject> Remove(GameObject& object);
    // Closes the empty slots once they make up a good share of the list.
    void CompactIfSparse();

    std::string name;
    Slots objects;
    std::size_t emptySlots = 0;
};

} // namespace engine
