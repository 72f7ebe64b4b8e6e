#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The machines whose screens are built: each one's scene name, its builder
// and its templates. A machine listed here replaces its placeholder.
class MachineScenes {
public:
    struct Entry {
        std::string_view name;
        void (*build)(engine::Scene& scene);
        void (*registerTemplates)(engine::Resources& resources);
    };

    static const std::vector<Entry>& All();
    // The machine of that scene name; none for a machine still a placeholder.
    static const Entry* Find(std::string_view name);
};
