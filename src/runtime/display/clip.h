#pragma once
// A clip of the display tree: a timeline with numbered and labelled frames, frame handlers, placed and
// code-added children, a transform, mouse switches, filters, text, and an optional behaviour.
// The timeline rules every clip relies on live here and in stage.cpp.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/geometry.h"
#include "runtime/display/timeline_def.h"
#include "runtime/value/value.h"

namespace qv::rt {

class Clip;
class Stage;
class Behaviour;
using ClipRef = std::shared_ptr<Clip>;

// Where symbols come from: a content package's class domain. A clip keeps the domain it was created
// from, so that the children its frames place come from the same one.
class SymbolSource {
  public:
    virtual ~SymbolSource() = default;
    virtual std::shared_ptr<const TimelineDef> findSymbol(std::string_view name) const = 0;
    // Called for every instance created from this source, placed children included, once its frame-1
    // children exist and before its frame-1 handler runs: where a symbol's behaviour is attached, so that
    // the handlers it binds to frame 1 run as that frame's handler.
    virtual void attachBehaviour(Clip& clip) const { (void)clip; }
};

struct Filter {
    enum class Kind { Glow } kind = Kind::Glow;
    uint32_t color = 0xff0000; // RGB
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
};

struct PointerEvent {
    std::string type; // "mouseDown", "mouseUp", "click", "releaseOutside", "mouseMove", "mouseLeave"
    Clip* target = nullptr;
    Clip* currentTarget = nullptr;
    double stageX = 0, stageY = 0;
    bool stopped = false;
};

using EventFn = std::function<void(PointerEvent&)>;

// Event types of the display tree.
namespace ev {
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* Click = "click";
inline constexpr const char* ReleaseOutside = "releaseOutside";
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* MouseLeave = "mouseLeave"; // the pointer left the stage
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
} // namespace ev

struct Perspective {
    bool set = false;
    double fieldOfView = 55;
    double centerX = 640, centerY = 384;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    // Creates an instance of a symbol: its frame-1 children are built (each running its own frame-1
    // handler first), its behaviour attached, then its own frame-1 handler runs.
    static ClipRef create(std::shared_ptr<const TimelineDef> def, std::shared_ptr<const SymbolSource> domain);
    // An empty clip of one frame (a container made by code).
    static ClipRef createEmpty(std::string name = {});
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const TimelineDef& def() const { return *def_; }
    const std::shared_ptr<const TimelineDef>& defRef() const { return def_; }
    const std::shared_ptr<const SymbolSource>& domain() const { return domain_; }
    Clip* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    const std::vector<ClipRef>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    ClipRef childAt(int i) const;
    ClipRef child(std::string_view name) const; // first child with that instance name
    int childIndex(const Clip* c) const;
    void addChild(const ClipRef& c);
    void addChildAt(const ClipRef& c, int index);
    void removeChild(const ClipRef& c);
    void removeFromParent();
    void removeAllChildren();
    void setChildIndex(const ClipRef& c, int index);
    bool contains(const Clip* c) const; // c is this clip or below it

    // Named references that code sets on a clip (gameMc.mcGamePlayUI and the like); the driver's
    // paths resolve a name by child first, then by reference.
    void setRef(const std::string& name, ClipRef c);
    ClipRef ref(std::string_view name) const;
    const std::vector<std::pair<std::string, std::weak_ptr<Clip>>>& refs() const { return refs_; }
    // Dynamic data members.
    Members& vars() { return vars_; }

    // --- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->frameCount; }
    bool playing() const { return playing_; }
    // The nearest label at or before the current frame, "" when none.
    std::string currentLabel() const;
    // The label on the current frame itself, "" when none.
    std::string currentFrameLabel() const;
    // The frame of a label, 0 when the clip lacks it.
    int frameOfLabel(std::string_view label) const;
    const std::vector<std::pair<std::string, int>>& labels() const { return def_->labels; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(std::string_view label); // a label the clip lacks does nothing
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();
    // Binds fn to the frame with 0-based index; replaces what was there, authored actions included.
    // Binding to the frame shown marks it pending: it runs at the next tick if the clip is still there.
    void addFrameScript(int index0, std::function<void()> fn);
    void clearFrameScript(int index0);
    bool hasFrameScript(int index0) const;
    bool pending() const { return pending_; }

    // --- transform and look
    // Every setter that alters the picture tells the stage (see Stage::changeCount); setting what is
    // already there tells it nothing, so that a tween at rest or a drag held still draws no frame.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) {
        codeMoved_ = true;
        assign(x_, v);
    }
    void setY(double v) {
        codeMoved_ = true;
        assign(y_, v);
    }
    void setPos(double x, double y) {
        setX(x);
        setY(y);
    }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    void setScaleX(double v) {
        codeMoved_ = true;
        assign(sx_, v);
    }
    void setScaleY(double v) {
        codeMoved_ = true;
        assign(sy_, v);
    }
    double rotation() const { return rot_; }
    void setRotation(double deg) {
        codeMoved_ = true;
        assign(rot_, deg);
    }
    double alpha() const { return alpha_; }
    void setAlpha(double a) { assign(alpha_, a); }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        codeShown_ = true;
        if (v != visible_) {
            visible_ = v;
            changed();
        }
    }
    // Width and height of the bounds in the parent's coordinates; the setters scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    // 3D values: kept for the renderer's perspective; the 2D hit tests ignore them.
    double z() const { return z_; }
    double rotationX() const { return rotX_; }
    double rotationY() const { return rotY_; }
    void setZ(double v) { assign(z_, v); }
    void setRotationX(double deg) { assign(rotX_, deg); }
    void setRotationY(double deg) { assign(rotY_, deg); }
    const Perspective& perspective() const { return perspective_; }
    void setPerspective(const Perspective& p);

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f);

    // Text fields and captions: the shown text ("" when the clip has none).
    bool hasText() const { return def_->text.has_value(); }
    std::string text() const;
    void setText(std::string t);
    const TextStyle* textStyle() const { return def_->text ? &*def_->text : nullptr; }

    // --- geometry
    Matrix localMatrix() const;
    Matrix stageMatrix() const;
    // Bounds in stage coordinates of this clip and all its children, visible or not.
    Rect stageBounds() const;
    // Bounds in this clip's own coordinates.
    Rect ownBounds() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounding-box overlap on stage, children included whether visible or not.
    bool hitTestObject(const Clip& other) const;
    bool hitTestPoint(double stageX, double stageY) const;

    // --- input
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool buttonMode = false;
    // Mouse input of this clip and all its children (enablefalse / enabletrue).
    void setInputEnabled(bool on);
    // Listeners by (type, key): registering the same pair twice registers once.
    void addEventListener(const std::string& type, const void* key, EventFn fn);
    void removeEventListener(const std::string& type, const void* key);
    bool hasEventListener(const std::string& type, const void* key = nullptr) const;
    // Runs this clip's listeners of e.type (no bubbling; the input router bubbles).
    void dispatch(PointerEvent& e);
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = {});
    void stopDrag();

    // --- behaviour
    Behaviour* behaviour() const { return behaviour_.get(); }
    template <class T> T* behaviourAs() const { return dynamic_cast<T*>(behaviour_.get()); }
    void setBehaviour(std::unique_ptr<Behaviour> b);

    // Internal to the display module.
    struct Internal;

  private:
    Clip();
    // Everything of create() except running the frame-1 handler.
    // A placed child gets its instance name and placement before its own children and behaviour.
    static ClipRef build(std::shared_ptr<const TimelineDef> def, std::shared_ptr<const SymbolSource> domain,
                         const PlacementDef* placed);
    friend class Stage;
    friend struct Internal;

    void setFrameInternal(int f, bool runScript);
    // The text shown on a frame.
    const std::string& captionOf(int frame) const;
    // Tells the stage the picture changed; nothing for a clip off the stage, whose picture nobody sees
    // until it is added, which tells the stage itself.
    void changed();
    void assign(double& field, double v) {
        if (field == v) return;
        field = v;
        changed();
    }
    void syncPlacedChildren();
    void applyKeys();
    void runFrameHandler(int f);
    void attach(Stage* s);
    void detach();
    void insertPlaced(const ClipRef& c);

    std::string name_;
    std::shared_ptr<const TimelineDef> def_;
    std::shared_ptr<const SymbolSource> domain_;
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<ClipRef> children_;
    std::vector<std::pair<std::string, std::weak_ptr<Clip>>> refs_;
    Members vars_;
    int placement_ = -1; // index into def_->children for a placed child, -1 for one added by code

    int frame_ = 1;
    bool playing_ = true;
    bool pending_ = false;
    bool constructing_ = false;
    uint64_t bornTick_ = 0;
    uint64_t markedTick_ = 0;
    std::vector<std::function<void()>> scripts_;
    std::vector<bool> authored_; // the slot still holds the symbol's own frame actions

    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool codeMoved_ = false;        // code moved or scaled the clip: the timeline's motion no longer applies
    bool codeShown_ = false;        // code set the visibility: the timeline's keys no longer change it
    std::vector<bool> spanEntered_; // per placement: its child was made for the span now shown
    uint64_t advancedTick_ = 0;
    double z_ = 0, rotX_ = 0, rotY_ = 0;
    Perspective perspective_;
    std::vector<Filter> filters_;
    std::string text_;
    bool textSet_ = false;

    struct Listener {
        std::string type;
        const void* key;
        EventFn fn;
    };
    std::vector<Listener> listeners_;
    std::unique_ptr<Behaviour> behaviour_;
};

// Code compiled into the program and attached to a clip by the behaviour name of its symbol.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    // Runs once the clip's frame-1 children exist and before its frame-1 handler runs.
    virtual void attached(Clip& self) { (void)self; }
    Clip* self() const { return self_; }

  private:
    friend class Clip;
    Clip* self_ = nullptr;
};

} // namespace qv::rt
