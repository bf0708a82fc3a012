#include "shell/services/language/localized_text_behaviour.h"

#include <filesystem>
#include <locale>
#include <stdexcept>

#include "engine/core/utf8.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/core/text/string_extensions.h"
#include "shell/services/language/localized_translate.h"

namespace Dravix::Shell {
namespace {

std::string InCase(std::string text, TEXTCASE_TYPE caseType) {
    if (caseType == TEXTCASE_TYPE::ORIGINAL_CASE) return text;
    const std::locale unicode("C.UTF-8");
    std::u32string characters = Engine::DecodeUtf8(text);
    for (char32_t& character : characters) {
        const auto wide = static_cast<wchar_t>(character);
        character = caseType == TEXTCASE_TYPE::UPPER_CASE ? std::toupper(wide, unicode) : std::tolower(wide, unicode);
    }
    return std::filesystem::path(characters).string();  // The standard library's plainest way back to UTF-8.
}

}  // namespace

void LocalizedTextBehaviour::Describe(Engine::TypeBuilder<LocalizedTextBehaviour>& type) {
    type.Field("LocalizedKey", &LocalizedTextBehaviour::LocalizedKey)
        .Field("CaseType", &LocalizedTextBehaviour::CaseType)
        .Field("UsesEndedValue", &LocalizedTextBehaviour::UsesEndedValue)
        .Field("DefaultValue", &LocalizedTextBehaviour::DefaultValue)
        .Field("TextMeshSortingLayer", &LocalizedTextBehaviour::TextMeshSortingLayer);
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
    _endedValue = std::move(value);
    UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
    if (!_text || !LocalizedTranslate::IsInitialized()) return;
    std::string text = LocalizedTranslate::GetLocalized(LocalizedKey);
    if (UsesEndedValue) text = fmt::format(fmt::runtime(text), _endedValue);
    _text->SetText(InCase(std::move(text), CaseType));
}

void LocalizedTextBehaviour::OnStart() {
    _text = Owner().GetComponent<Engine::Text>();
    if (!_text) throw std::runtime_error("LocalizedText need a Text or TextMesh component !");
    auto* canvas = Owner().GetComponentInParent<Engine::Canvas>();
    if (canvas && canvas->space == Engine::CanvasSpace::World && !TextMeshSortingLayer.empty()) {
        canvas->sortingOrder = StringExtensions::Parse<int>(TextMeshSortingLayer);
    }
    SetEndedValue(DefaultValue);
}

}  // namespace Dravix::Shell
