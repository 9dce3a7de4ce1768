#pragma once
// What a library symbol describes: frames, labels, authored frame actions, placed children, a shape,
// text, mouse switches and an optional built-in behaviour. Content packages build these; clips are
// instances of them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::rt {

struct ShapeDef {
    enum class Kind { None, Box, RoundBox, Ellipse };
    Kind kind = Kind::None;
    double x = 0, y = 0, w = 0, h = 0; // in the symbol's own coordinates
    double radius = 0;                 // corner radius of a rounded box
    uint32_t fill = 0xffcccccc;        // ARGB; alpha 0 draws no fill
    uint32_t line = 0;                 // ARGB; alpha 0 draws no outline
    double lineWidth = 0;
};

struct TextStyle {
    double x = 0, y = 0, w = 100, h = 30; // the text box in the symbol's coordinates
    double size = 20;
    uint32_t color = 0xff000000;
    enum class Align { Left, Center, Right } align = Align::Center;
    bool bold = false;
    bool field = false; // a text field whose text the code writes (else a caption per frame)
};

// The closed set of authored frame actions.
struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, GotoLabelStop, GotoLabelPlay, GotoLanguageLabel };
    Kind kind = Kind::Stop;
    int frame = 0;     // for the frame forms (1-based)
    std::string label; // for the label forms
};

// Where a placed child stands on one frame; frames between two keys are interpolated.
struct TransformKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

struct PlacementDef {
    std::string name;   // instance name ("" for an unnamed child)
    std::string symbol; // linkage or symbol name inside the same package
    int firstFrame = 1;
    int lastFrame = 1; // inclusive
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<double> width, height; // scale the child to this size when set
    std::vector<TransformKey> keys;      // motion over the span, empty for a still child
};

struct TimelineDef {
    std::string name; // the symbol's name (its linkage name when it has one)
    int frameCount = 1;
    std::vector<std::pair<std::string, int>> labels; // in frame order
    std::map<int, std::vector<FrameAction>> actions; // frame (1-based) -> actions
    std::vector<PlacementDef> children;
    ShapeDef shape;
    std::optional<TextStyle> text;
    std::map<int, std::string> frameTexts; // caption text per frame (a caption clip)
    std::string fieldText;                 // initial text of a text field
    bool mouseEnabled = true;
    bool mouseChildren = true;
    std::string behaviour;                     // built-in behaviour by name, "" for none
    std::map<std::string, std::string> params; // behaviour parameters
};

} // namespace qv::rt
