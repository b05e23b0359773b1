#pragma once

// The persistent pane settings, kept in the settings file (pane/settingsfile.h). The Pose Finder,
// the dialogs and the pane all read and change this one record.

#include <array>

namespace tarnwick {

// Similarity parts, in this order everywhere: TORSO, LEFT SHIN, RIGHT SHIN, LEFT THIGH,
// RIGHT THIGH, LEFT ARM, RIGHT ARM, LEFT FOREARM, RIGHT FOREARM, HIP.
constexpr int kSimilarityParts = 10;
// Locks of the reference pose, in this order: upper body, lower body, feet, expression, left hand,
// right hand.
constexpr int kLocks = 6;
// Bits of the rank inclusion mask: bit (1 << rank) offers poses of that rank.
constexpr int kIncludeUnranked = 1;
constexpr int kIncludeFavorite = 2;
constexpr int kIncludeHidden = 4;
constexpr int kIncludeCustom = 8;

struct TarnwickSettings {
    std::array<bool, kSimilarityParts> activeParts{true, false, false, true, true,
                                                   false, false, false, false, true};
    bool includeFemale = true;
    bool includeMale = true;
    int currentPoseRank = 0;  // 0 unranked, 1 favorite, 2 hidden, 3 custom library pose
    std::array<bool, kLocks> locks{};
    std::array<bool, kSimilarityParts> referenceParts{true, false, false, true, true,
                                                      false, false, false, false, true};
    int rankMask = kIncludeUnranked | kIncludeFavorite | kIncludeHidden | kIncludeCustom;
    int propOriginChoice = 0;  // 0 no change, 1 imported model origin, 2 object center, 3 world center
    float translationNudge = 0.5f;
    bool allowPoseLimitsViolation = true;
    bool allowFaceLimitsViolation = false;
    bool allowBoneTranslations = true;
    bool ignorePosePairProducts = false;
    bool doNotNotifyUpdates = false;
    int browsePosition = -1;  // index position of the current pose; -1 for none
};

// The one settings record of the plug-in (defaults until the settings file is read).
inline TarnwickSettings &tarnwickSettings()
{
    static TarnwickSettings settings;
    return settings;
}

} // namespace tarnwick
