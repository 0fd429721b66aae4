/*
 * Appends events to a file, one JSON object a line, with the UTC time and the user id set last.
 */
#include "device/local/AnalyticsFile.h"

#include <fstream>

#include "engine/core/Log.h"

namespace device {

void AnalyticsFile::Send(const std::string& event, const engine::Json& parameters) {
    auto line =
        engine::Json::Object({{"time", clock_.Now().ToUniversal().ToString()}, {"user", userId_}, {"event", event}});
    if (!parameters.IsNull()) line.Set("parameters", parameters);

    std::ofstream out(file_, std::ios::app);
    out << line.Dump() << '\n' << std::flush;
    // A failed write loses the event but does not stop the game.
    if (!out) engine::Log::Warning("Cannot write {0}", file_.string());
}

}  // namespace device
