#pragma once

#include <filesystem>

namespace pack {

/// Renders a score (.abc) or a recipe of synthesised layers (.sox) to 44.1 kHz Ogg Vorbis: a loop in stereo, cut to the
/// bar and without a seam; a sound in mono, starting at once. Every clip is brought to a common loudness, which a line
/// `% level -6` (in a recipe, `# level -6`) shifts by so many decibels. The same source gives the same bytes.
///
/// The encoded clip is measured before it is put in place. Throws std::runtime_error, naming the source, if it is
/// faulty, clips, starts silent or has a gap at the loop. Sources of different names may be rendered at the same time
/// in one work folder.
void RenderAudio(const std::filesystem::path& source, const std::filesystem::path& outputOgg,
                 const std::filesystem::path& workDir, bool isLoop);

}  // namespace pack
