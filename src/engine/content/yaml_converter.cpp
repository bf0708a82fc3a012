/*
 * Turns YAML text into a tree of content nodes, each with its file and line for error messages.
 * Convert runs the parser, which calls the On... methods in document order. A stack of open lists
 * and maps, with one flag for a key awaiting its value, tells them where the next node belongs.
 */
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include "engine/content/content_node.h"

namespace Engine {

/// Builds the tree of content nodes from the YAML parser's events.
class YamlConverter final : public YAML::EventHandler {
public:
    explicit YamlConverter(std::string fileName) {
        _root._file = std::make_shared<const std::string>(std::move(fileName));
    }

    // Callable on a temporary only, since it moves the finished tree out and leaves the converter
    // spent.
    ContentNode Convert(const std::string& text) && {
        std::istringstream stream(text);
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            FailAt(error.mark, error.msg);
        }
        return std::move(_root);
    }

private:
    using Kind = ContentNode::Kind;
    // Counts the lists and maps around a value: inside 100 it is accepted, inside 101 it fails.
    static constexpr std::size_t kDeepest = 100;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { BeginValue(mark, Kind::Null); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { FailAt(mark, "no aliases: make a template"); }
    void OnSequenceEnd() override { _open.pop_back(); }
    void OnMapEnd() override { _open.pop_back(); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        if (!ExpectsKey()) {
            BeginValue(mark, Kind::Text)._text = text;
            return;
        }
        if (_open.back()->Find(text)) FailAt(mark, "field '" + text + "': it is given twice");
        // The entry is made with its key now, and BeginValue fills it in later. It therefore keeps
        // the key's line, even if the value starts further down.
        AddChild(mark)._key = text;
        _hasKey = true;
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        _open.push_back(&BeginValue(mark, Kind::List));
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        _open.push_back(&BeginValue(mark, Kind::Map));
    }

    bool ExpectsKey() const { return !_open.empty() && _open.back()->IsMap() && !_hasKey; }

    ContentNode& AddChild(const YAML::Mark& mark) {
        // Growing this vector may move earlier siblings, but those have all ended. No pointer in
        // _open refers to them, so the stack stays valid.
        ContentNode& child = _open.back()->_children.emplace_back();
        child._file = _root._file;
        child._line = mark.line + 1;
        // List items take the list's key: in `points: [1, 2]` both carry "points". For a map
        // entry, OnScalar overwrites it.
        child._key = _open.back()->_key;
        return child;
    }

    ContentNode& BeginValue(const YAML::Mark& mark, Kind kind) {
        if (ExpectsKey()) FailAt(mark, "a key must be a text");
        if (_open.size() > kDeepest) FailAt(mark, "nested too deeply");
        ContentNode& value = _open.empty() ? _root : _hasKey ? _open.back()->_children.back() : AddChild(mark);
        value._kind = kind;
        // Cleared before a list or map is pushed, so a nested map starts by expecting a key, and
        // the outer one does so again when it ends.
        _hasKey = false;
        return value;
    }

    [[noreturn]] void FailAt(const YAML::Mark& mark, const std::string& problem) const {
        throw ContentError(*_root._file + ":" + std::to_string(mark.line + 1), problem);
    }

    ContentNode _root;
    std::vector<ContentNode*> _open;  ///< The lists and maps that have not ended, the innermost last.
    bool _hasKey = false;             ///< The innermost map's last entry still waits for its value.
};

ContentNode ContentNode::Parse(const std::string& text, std::string fileName) {
    return YamlConverter(std::move(fileName)).Convert(text);
}

}  // namespace Engine
