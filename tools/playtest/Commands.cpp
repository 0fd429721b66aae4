/*
 * Turns one line of text into an operation on the driver, and its outcome into JSON. The first
 * word picks a handler from a table; the handler takes its arguments from the rest of the line,
 * left to right, and adds to an answer that starts out as a success. Malformed arguments and
 * refusals by the driver are thrown as the same error type and become the failure answer in one
 * place.
 */
#include "playtest/Commands.h"

#include <map>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Monkey.h"

namespace playtest {
namespace {

using engine::Json;
using engine::Vec2;

/// One command as it is carried out: takes its arguments from the rest of the line and collects the answer.
class Call {
public:
    // The rest is a view into the caller's text, which must outlive this object. It is kept
    // trimmed, so empty means that no argument is left.
    Call(Driver& game, std::string_view line) : driver(game), rest_(engine::Trim(line)) {}

    std::string Word() {
        const std::size_t end = std::min(rest_.find(' '), rest_.size());
        return Take(end);
    }

    std::string Rest() { return Take(rest_.size()); }
    bool HasMore() const { return !rest_.empty(); }

    /// A count or a time.
    double Amount() {
        // At 60 frames a second this makes 1.8 billion frames, which still fits the int that the
        // driver counts them in.
        constexpr double kLargest = 3e7;
        const std::string word = Word();
        const std::optional<double> number = engine::ParseDouble(word);
        if (!number || *number < 0 || *number > kLargest) throw DriverError("Not a usable amount: " + word);
        return *number;
    }

    /// Two coordinates, or the name of a node.
    Vec2 Position() {
        // The first word decides: `10 20` is a point, while `ButtonShop` is looked up on the
        // screen at once. A name therefore has to be a single word.
        const std::string word = Word();
        const std::optional<float> x = engine::ParseFloat(word);
        if (!x) return driver.Locate(word);
        const std::optional<float> y = engine::ParseFloat(Word());
        if (!y) throw DriverError("A position needs two numbers");
        return {*x, *y};
    }

    /// Hands on the last argument, once it is sure to be the last.
    template <class T>
    T Last(T argument) const {
        // The argument was read before this call, so the check sees what follows it. It also runs
        // before the driver is called: `wait 5 6` fails without a frame having passed.
        End();
        return argument;
    }

    void End() const {
        if (HasMore()) throw DriverError("Too many arguments: " + std::string(rest_));
    }

    Driver& driver;
    Json answer = Json::Object({{"ok", true}});

private:
    std::string Take(std::size_t length) {
        if (length == 0) throw DriverError("An argument is missing");
        std::string taken(rest_.substr(0, length));
        rest_ = engine::Trim(rest_.substr(length));
        return taken;
    }

    std::string_view rest_;
};

Json NodeToJson(const ScreenNode& node) {
    Json rect = Json::Array();
    for (const Vec2 pair : {node.rect.min, node.rect.Size()}) rect.Push(std::lround(pair.x)).Push(std::lround(pair.y));
    Json json = Json::Object({{"path", node.path}, {"rect", rect}});
    if (node.text) json.Set("text", *node.text);
    if (node.sprite) json.Set("sprite", *node.sprite);
    if (node.touchable) json.Set("touchable", true);
    if (node.overflows) json.Set("overflows", true);
    return json;
}

void TreeCommand(Call& call) {
    // The filter is plain text found anywhere in the path, not a pattern as `tap` takes it.
    // Without one, the list is complete.
    const std::string filter = call.HasMore() ? call.Rest() : "";
    Json nodes = Json::Array();
    for (const ScreenNode& node : call.driver.Tree()) {
        if (node.path.find(filter) != std::string::npos) nodes.Push(NodeToJson(node));
    }
    call.answer.Set("nodes", std::move(nodes));
}

void DragCommand(Call& call) {
    // Read in a statement of its own, because C++ leaves open which of two function arguments is
    // evaluated first.
    const Vec2 from = call.Position();
    call.driver.Drag(from, call.Last(call.Position()));
}

void UntilCommand(Call& call) {
    const std::string name = call.Word();
    const bool appeared =
        call.HasMore() ? call.driver.WaitFor(name, call.Last(call.Amount())) : call.driver.WaitFor(name);
    if (!appeared) throw DriverError(name + " did not appear");
}

void PrefCommand(Call& call) {
    const auto value = call.driver.Pref(call.Rest());
    call.answer.Set("value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json());
}

void LoadCommand(Call& call) {
    const std::string file = call.Rest();
    // Read before the driver is touched, so a file that cannot be read leaves the current run
    // going.
    const std::optional<std::string> save = engine::ReadFile(file);
    if (!save) throw DriverError("Cannot read " + file);
    call.driver.StartFrom(*save);
}

void MonkeyCommand(Call& call) {
    Monkey monkey(call.driver);
    monkey.Play(call.Last(call.Amount()));
    Json popups = Json::Array();
    for (const std::string& name : monkey.PopupsSeen()) popups.Push(name);
    call.answer.Set("popups", std::move(popups)).Set("runs", call.driver.Runs());
}

// Taking the method as a template argument makes each instance a plain function, which the command
// table can hold. Surplus arguments are refused before the operation runs.
template <void (Driver::*Operation)()>
void PlainCommand(Call& call) {
    call.End();
    (call.driver.*Operation)();
}

const std::map<std::string, void (*)(Call&)> kCommands = {
    {"wait", [](Call& call) { call.driver.Wait(call.Last(call.Amount())); }},
    {"frames", [](Call& call) { call.driver.Frames(static_cast<int>(call.Last(call.Amount()))); }},
    {"until", UntilCommand},
    {"tap", [](Call& call) { call.driver.Tap(call.Last(call.Position())); }},
    {"drag", DragCommand},
    {"down", [](Call& call) { call.driver.Down(call.Last(call.Position())); }},
    {"move", [](Call& call) { call.driver.Move(call.Last(call.Position())); }},
    {"up", PlainCommand<&Driver::Up>},
    {"key", [](Call& call) { call.driver.Key(call.Rest()); }},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"tree", TreeCommand},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
    {"away", [](Call& call) { call.driver.Away(call.Last(call.Amount())); }},
    {"play", [](Call& call) { Bot(call.driver).Play(call.Last(call.Amount())); }},
    {"monkey", MonkeyCommand},
    {"load", LoadCommand},
    {"pref", PrefCommand},
    {"quit", PlainCommand<&Driver::Quit>},
};

}  // namespace

// An empty line fails as a missing argument, since the command's name is read like one. What a
// command did to the game before it failed stays done.
Json Execute(Driver& driver, std::string_view line) {
    try {
        Call call(driver, line);
        const std::string name = call.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw DriverError("Unknown command: " + name);
        command->second(call);
        return std::move(call.answer);
    } catch (const DriverError& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace playtest
