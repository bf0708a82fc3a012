// Any text must load as a template and as a resource, or be refused with a ContentError: no crash, and no hang.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/content/content_node.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/runtime.h"
#include "engine/register_types.h"
#include "platform/desktop/folders.h"

namespace {

using namespace Engine;

/// Holds the input as the file "input.yaml".
struct InputFolder {
    InputFolder() { create_directories(path); }
    ~InputFolder() { remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("holmira-fuzz-" + std::to_string(getpid()));
};

template <class Load>
void LoadOrRefuse(Load load) {
    try {
        load();
    } catch (const ContentError&) {
        // The one way in which a file may fail.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const InputFolder folder;
    std::ofstream(folder.path / "input.yaml", std::ios::binary) << std::string_view(data, size);

    RunSettings settings;
    settings.content = Platform::InstalledContent();
    settings.content.push_back({"", folder.path});
    settings.content.push_back({"resources/", folder.path});
    Runtime runtime(std::move(settings));
    RegisterTypes();

    LoadOrRefuse([] { Template<>("input").Instantiate(); });
    LoadOrRefuse([] { Resources::LoadAsset("input"); });
    return 0;
}
