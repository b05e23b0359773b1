/*
 * Holds two constant tables, one for each figure kind, that map a bone's number to the names of
 * the controls that move it. Both use the same bone numbering, 0 (hip) to 169 (rPectoral), so one
 * index picks the same bone in either. A row is a single string that starts and ends with a dot
 * and has one dot between names; "." alone is a bone with no controls. Nothing here runs or
 * changes. Being const at namespace scope, the arrays link to other source files only if an extern
 * declaration is seen before these definitions.
 */
#include "figure/tabledata.h"

// Per-bone control lists. Every name is an entry of the same kind's control table. The face rows
// name the expression controls that move each face bone; the built-in figures' ERC links follow
// the same lists (host/figures/face_bone_controls.txt) and a test keeps the two equal.

namespace tarnwick {

// The dots at both ends let a name be matched whole: row 99 holds eCTRLMouthOpenLipsClose but not
// eCTRLMouthOpen, so ".eCTRLMouthOpen." finds nothing there while the bare name would hit. Hyphens
// and underscores belong to names. Long rows are adjacent literals joined by the compiler: each
// piece ends with the dot, and the next starts without one. Only the comma ends a row; losing one
// merges two bones, shifts every later row down and leaves a null pointer last, without a compile
// error. Mouth and cheek rows repeat one list, so a change there must be made in each.
const char *const kG8BoneControlData[kBoneCount] = {
    // 0 hip
    ".pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.",
    // 1 pelvis
    ".pCTRLHipBend.pCTRLHipBendBck.",
    // 2 lThighBend
    ".pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck."
    "pCTRLLegsSpread.pCTRLLegsSpreadLeft.",
    // 3 lThighTwist
    ".pCTRLLegsSpread.pCTRLLegsSpreadLeft.",
    // 4 lShin
    ".pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLlFootTwist.",
    // 5 lFoot
    ".pCTRLlFootHeeledShoe.pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLHipBend.pCTRLHipBendFwd."
    "pCTRLHipBendBck.pCTRLlFootTipToes.pCTRLlFootTwist.pCTRLlFootRoll.",
    // 6 lMetatarsals
    ".pCTRLlFootHeeledShoe.pCTRLlFootTipToes.",
    // 7 lToe
    ".pCTRLlFootHeeledShoe.pCTRLlFootTipToes.",
    // 8 lSmallToe4
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlPinkyToeBend.pCTRLlToesSpread.",
    // 9 lSmallToe4_2
    ".pCTRLlToesSmallCurl.",
    // 10 lSmallToe3
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlRingToeBend.pCTRLlToesSpread.",
    // 11 lSmallToe3_2
    ".pCTRLlToesSmallCurl.",
    // 12 lSmallToe2
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlMidToeBend.",
    // 13 lSmallToe2_2
    ".pCTRLlToesSmallCurl.",
    // 14 lSmallToe1
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlIndexToeBend.pCTRLlToesSpread.",
    // 15 lSmallToe1_2
    ".pCTRLlToesSmallCurl.",
    // 16 lBigToe
    ".pCTRLlToesSmallCurl.pCTRLlBigToeBend.pCTRLlToesSpread.",
    // 17 lBigToe_2
    ".pCTRLlToesSmallCurl.",
    // 18 rThighBend
    ".pCTRLKneesUp.pCTRLKneesUpRight.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck."
    "pCTRLLegsSpread.pCTRLLegsSpreadRight.",
    // 19 rThighTwist
    ".pCTRLLegsSpread.pCTRLLegsSpreadRight.",
    // 20 rShin
    ".pCTRLKneesUp.pCTRLKneesUpRight.pCTRLrFootTwist.",
    // 21 rFoot
    ".pCTRLrFootHeeledShoe.pCTRLKneesUp.pCTRLKneesUpRight.pCTRLHipBend.pCTRLHipBendFwd."
    "pCTRLHipBendBck.pCTRLrFootTipToes.pCTRLrFootTwist.pCTRLrFootRoll.",
    // 22 rMetatarsals
    ".pCTRLrFootHeeledShoe.pCTRLrFootTipToes.",
    // 23 rToe
    ".pCTRLrFootHeeledShoe.pCTRLrFootTipToes.",
    // 24 rSmallToe4
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrPinkyToeBend.pCTRLrToesSpread.",
    // 25 rSmallToe4_2
    ".pCTRLrToesSmallCurl.",
    // 26 rSmallToe3
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrRingToeBend.pCTRLrToesSpread.",
    // 27 rSmallToe3_2
    ".pCTRLrToesSmallCurl.",
    // 28 rSmallToe2
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrMidToeBend.",
    // 29 rSmallToe2_2
    ".pCTRLrToesSmallCurl.",
    // 30 rSmallToe1
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrIndexToeBend.pCTRLrToesSpread.",
    // 31 rSmallToe1_2
    ".pCTRLrToesSmallCurl.",
    // 32 rBigToe
    ".pCTRLrToesSmallCurl.pCTRLrBigToeBend.pCTRLrToesSpread.",
    // 33 rBigToe_2
    ".pCTRLrToesSmallCurl.",
    // 34 abdomenLower
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.pCTRLWaistBend."
    "pCTRLWaistTwist.pCTRLWaistSide.",
    // 35 abdomenUpper
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.pCTRLWaistBend."
    "pCTRLWaistTwist.pCTRLWaistSide.",
    // 36 chestLower
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendBck.pCTRLWaistBend.pCTRLWaistTwist."
    "pCTRLWaistSide.",
    // 37 chestUpper
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendBck.pCTRLWaistBend.pCTRLWaistTwist."
    "pCTRLWaistSide.",
    // 38 lCollar
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLShldrsFrntBck.pCTRLArmsFrntBck."
    "pCTRLArmsFrntBckLeft.pCTRLArmsDownLeft.pCTRLShouldersShrug.",
    // 39 lShldrBend
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLArmsDownLeft.pCTRLShldrsFrntBck."
    "pCTRLArmsFrntBck.pCTRLArmsFrntBckLeft.pCTRLShouldersShrug.",
    // 40 lShldrTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLArmsDownLeft.",
    // 41 lForearmBend
    ".",
    // 42 lForearmTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsDownLeft.",
    // 43 lHand
    ".",
    // 44 lThumb1
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 45 lThumb2
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 46 lThumb3
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 47 lCarpal1
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 48 lIndex1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlIndexBend.",
    // 49 lIndex2
    ".pCTRLlIndexBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 50 lIndex3
    ".pCTRLlIndexBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 51 lCarpal2
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandFist."
    "pCTRLlFingersFist.",
    // 52 lMid1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlMidBend.",
    // 53 lMid2
    ".pCTRLlMidBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 54 lMid3
    ".pCTRLlMidBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 55 lCarpal3
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 56 lRing1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlRingBend.",
    // 57 lRing2
    ".pCTRLlRingBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 58 lRing3
    ".pCTRLlRingBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 59 lCarpal4
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 60 lPinky1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlPinkyBend.",
    // 61 lPinky2
    ".pCTRLlPinkyBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 62 lPinky3
    ".pCTRLlPinkyBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 63 rCollar
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLShldrsFrntBck.pCTRLArmsFrntBck."
    "pCTRLArmsFrntBckRight.pCTRLArmsDownRight.pCTRLShouldersShrug.",
    // 64 rShldrBend
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLArmsDownRight."
    "pCTRLShldrsFrntBck.pCTRLArmsFrntBck.pCTRLArmsFrntBckRight.pCTRLShouldersShrug.",
    // 65 rShldrTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLArmsDownRight.",
    // 66 rForearmBend
    ".",
    // 67 rForearmTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsDownRight.",
    // 68 rHand
    ".",
    // 69 rThumb1
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 70 rThumb2
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 71 rThumb3
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 72 rCarpal1
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 73 rIndex1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrIndexBend.",
    // 74 rIndex2
    ".pCTRLrIndexBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 75 rIndex3
    ".pCTRLrIndexBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 76 rCarpal2
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandFist."
    "pCTRLrFingersFist.",
    // 77 rMid1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrMidBend.",
    // 78 rMid2
    ".pCTRLrMidBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 79 rMid3
    ".pCTRLrMidBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 80 rCarpal3
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 81 rRing1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrRingBend.",
    // 82 rRing2
    ".pCTRLrRingBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 83 rRing3
    ".pCTRLrRingBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 84 rCarpal4
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 85 rPinky1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrPinkyBend.",
    // 86 rPinky2
    ".pCTRLrPinkyBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 87 rPinky3
    ".pCTRLrPinkyBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 88 neckLower
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 89 neckUpper
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 90 head
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 91 upperTeeth
    ".",
    // 92 lowerJaw
    ".eCTRLSurprised_HD.eCTRLSmileOpenFullFace_HD.eCTRLvUW.eCTRLvTH.eCTRLvT.eCTRLvSH.eCTRLvS."
    "eCTRLvOW.eCTRLvL.eCTRLvIY.eCTRLvIH.eCTRLvF.eCTRLvER.eCTRLvEH.eCTRLvEE.eCTRLvAA."
    "eCTRLMouthClosed.eCTRLJawOut-In.eCTRLMouthOpen.eCTRLFlirting_HD.eCTRLJawSide-Side."
    "eCTRLvK.",
    // 93 lowerTeeth
    ".",
    // 94 tongue01
    ".eCTRLTongueRaise-Lower.",
    // 95 tongue02
    ".eCTRLTongueUp-Down.eCTRLTongueSide-Side.eCTRLTongueRaise-Lower.eCTRLTongueNarrow-Wide."
    "eCTRLTongueIn-Out.eCTRLTongueCurl.eCTRLTongueBendTip.",
    // 96 tongue03
    ".eCTRLTongueUp-Down.eCTRLTongueSide-Side.eCTRLTongueRaise-Lower.eCTRLTongueNarrow-Wide."
    "eCTRLTongueIn-Out.eCTRLTongueCurl.eCTRLTongueBendTip.",
    // 97 tongue04
    ".eCTRLTongueUp-Down.eCTRLTongueSide-Side.eCTRLTongueRaise-Lower.eCTRLTongueNarrow-Wide."
    "eCTRLTongueIn-Out.eCTRLTongueCurl.eCTRLTongueBendTip.",
    // 98 lowerFaceRig
    ".",
    // 99 lNasolabialLower
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 100 rNasolabialLower
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 101 lNasolabialMouthCorner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 102 rNasolabialMouthCorner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 103 lLipCorner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 104 lLipLowerOuter
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 105 lLipLowerInner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 106 LipLowerMiddle
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 107 rLipLowerInner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 108 rLipLowerOuter
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 109 rLipCorner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 110 LipBelow
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 111 Chin
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 112 lCheekLower
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 113 rCheekLower
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 114 BelowJaw
    ".",
    // 115 lJawClench
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 116 rJawClench
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 117 upperFaceRig
    ".",
    // 118 rBrowInner (the mirror image of lBrowInner)
    ".eCTRLEyesSquint-Widen.eCTRLEyesSquint-WidenR.eCTRLEyesSquintR.eCTRLSurprised_HD."
    "eCTRLFrown_HD.eCTRLAngry_HD.eCTRLAfraid_HD.eCTRLNoseWrinkle.eCTRLBrowSqueeze."
    "eCTRLBrowSqueezeR.eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLShock_HD."
    "eCTRLFlirting_HD.eCTRLEyesWidenR.eCTRLBrowUp-Down.eCTRLBrowUp-DownR."
    "eCTRLBrowInnerUp-Down.eCTRLBrowInnerUp-DownR.",
    // 119 rBrowMid
    ".eCTRLSurprised_HD.eCTRLFrown_HD.eCTRLAngry_HD.eCTRLBrowUp-DownR.eCTRLBrowUp-DownL."
    "eCTRLBrowUp-Down.eCTRLBrowSqueezeR.eCTRLBrowSqueezeL.eCTRLBrowSqueeze."
    "eCTRLBrowOuterUp-DownR.eCTRLBrowOuterUp-DownL.eCTRLBrowOuterUp-Down."
    "eCTRLBrowInnerUp-DownR.eCTRLBrowInnerUp-DownL.eCTRLBrowInnerUp-Down.",
    // 120 rBrowOuter
    ".eCTRLSurprised_HD.eCTRLFrown_HD.eCTRLAngry_HD.eCTRLBrowUp-DownR.eCTRLBrowUp-DownL."
    "eCTRLBrowUp-Down.eCTRLBrowSqueezeR.eCTRLBrowSqueezeL.eCTRLBrowSqueeze."
    "eCTRLBrowOuterUp-DownR.eCTRLBrowOuterUp-DownL.eCTRLBrowOuterUp-Down."
    "eCTRLBrowInnerUp-DownR.eCTRLBrowInnerUp-DownL.eCTRLBrowInnerUp-Down.",
    // 121 lBrowInner
    ".eCTRLEyesSquint-Widen.eCTRLEyesSquint-WidenL.eCTRLEyesSquintL.eCTRLSurprised_HD."
    "eCTRLFrown_HD.eCTRLAngry_HD.eCTRLAfraid_HD.eCTRLNoseWrinkle.eCTRLBrowSqueeze."
    "eCTRLBrowSqueezeL.eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLShock_HD."
    "eCTRLFlirting_HD.eCTRLEyesWidenL.eCTRLBrowUp-Down.eCTRLBrowUp-DownL."
    "eCTRLBrowInnerUp-Down.eCTRLBrowInnerUp-DownL.",
    // 122 lBrowMid
    ".eCTRLSurprised_HD.eCTRLFrown_HD.eCTRLAngry_HD.eCTRLBrowUp-DownR.eCTRLBrowUp-DownL."
    "eCTRLBrowUp-Down.eCTRLBrowSqueezeR.eCTRLBrowSqueezeL.eCTRLBrowSqueeze."
    "eCTRLBrowOuterUp-DownR.eCTRLBrowOuterUp-DownL.eCTRLBrowOuterUp-Down."
    "eCTRLBrowInnerUp-DownR.eCTRLBrowInnerUp-DownL.eCTRLBrowInnerUp-Down.",
    // 123 lBrowOuter
    ".eCTRLSurprised_HD.eCTRLFrown_HD.eCTRLAngry_HD.eCTRLBrowUp-DownR.eCTRLBrowUp-DownL."
    "eCTRLBrowUp-Down.eCTRLBrowSqueezeR.eCTRLBrowSqueezeL.eCTRLBrowSqueeze."
    "eCTRLBrowOuterUp-DownR.eCTRLBrowOuterUp-DownL.eCTRLBrowOuterUp-Down."
    "eCTRLBrowInnerUp-DownR.eCTRLBrowInnerUp-DownL.eCTRLBrowInnerUp-Down.",
    // 124 CenterBrow
    ".eCTRLSurprised_HD.eCTRLFrown_HD.eCTRLAngry_HD.eCTRLBrowUp-DownR.eCTRLBrowUp-DownL."
    "eCTRLBrowUp-Down.eCTRLBrowSqueezeR.eCTRLBrowSqueezeL.eCTRLBrowSqueeze."
    "eCTRLBrowOuterUp-DownR.eCTRLBrowOuterUp-DownL.eCTRLBrowOuterUp-Down."
    "eCTRLBrowInnerUp-DownR.eCTRLBrowInnerUp-DownL.eCTRLBrowInnerUp-Down.",
    // 125 MidNoseBridge
    ".eCTRLNostrilsFlex.eCTRLNoseWrinkle.eCTRLNoseScrunch.PHMNoseCompression_HD_div2.",
    // 126 lEyelidInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 127 lEyelidUpperInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 128 lEyelidUpper
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 129 lEyelidUpperOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 130 lEyelidOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 131 lEyelidLowerOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 132 lEyelidLower
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 133 lEyelidLowerInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 134 rEyelidInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 135 rEyelidUpperInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 136 rEyelidUpper
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 137 rEyelidUpperOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 138 rEyelidOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 139 rEyelidLowerOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 140 rEyelidLower
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 141 rEyelidLowerInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 142 lSquintInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 143 lSquintOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 144 rSquintInner
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 145 rSquintOuter
    ".eCTRLEyesWidenR.eCTRLEyesWidenL.eCTRLEyesSquintR.eCTRLEyesSquintL."
    "eCTRLEyesSquint-WidenR.eCTRLEyesSquint-WidenL.eCTRLEyesSquint-Widen.eCTRLEyesClosedR."
    "eCTRLEyesClosedL.eCTRLEyesClosed.eCTRLEyelidsUpperUpR.eCTRLEyelidsUpperUpL."
    "eCTRLEyelidsUpperUp-DownR.eCTRLEyelidsUpperUp-DownL.eCTRLEyelidsUpperUp-Down."
    "eCTRLEyelidsUpperDownR.eCTRLEyelidsUpperDownL.eCTRLEyelidsLowerUpDownR."
    "eCTRLEyelidsLowerUpDownL.eCTRLEyelidsLowerUpDown.",
    // 146 lCheekUpper
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 147 rCheekUpper
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 148 Nose
    ".eCTRLSurprised_HD.eCTRLAfraid_HD.eCTRLNoseScrunch.eCTRLNoseWrinkle.eCTRLMouthSide-SideR."
    "eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpen.eCTRLMouthSmileOpen."
    "eCTRLMouthOpenLipsClose.eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLShock_HD."
    "eCTRLFrown_HD.eCTRLFlirting_HD.eCTRLAngry_HD.eCTRLNostrilsFlex."
    "PHMNoseCompression_HD_div2.",
    // 149 lNostril
    ".eCTRLNostrilsFlex.eCTRLNoseWrinkle.eCTRLNoseScrunch.PHMNoseCompression_HD_div2.",
    // 150 rNostril
    ".eCTRLNostrilsFlex.eCTRLNoseWrinkle.eCTRLNoseScrunch.PHMNoseCompression_HD_div2.",
    // 151 lLipBelowNose
    ".eCTRLNostrilsFlex.eCTRLNoseWrinkle.eCTRLNoseScrunch.PHMNoseCompression_HD_div2.",
    // 152 rLipBelowNose
    ".eCTRLNostrilsFlex.eCTRLNoseWrinkle.eCTRLNoseScrunch.PHMNoseCompression_HD_div2.",
    // 153 lLipNasolabialCrease
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 154 rLipNasolabialCrease
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 155 lNasolabialUpper
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 156 rNasolabialUpper
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 157 lNasolabialMiddle
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 158 rNasolabialMiddle
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 159 LipUpperMiddle
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 160 lLipUpperOuter
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 161 lLipUpperInner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 162 rLipUpperInner
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 163 rLipUpperOuter
    ".eCTRLSmileOpenFullFace_HD.eCTRLSmileFullFace_HD.eCTRLMouthWideR.eCTRLMouthWideL."
    "eCTRLMouthWide-NarrowR.eCTRLMouthWide-NarrowL.eCTRLMouthWide-Narrow."
    "eCTRLMouthSmileSimpleR.eCTRLMouthSmileSimpleL.eCTRLMouthSmileSimple.eCTRLMouthSmile."
    "eCTRLMouthSide-SideR.eCTRLMouthSide-SideL.eCTRLMouthSide-Side.eCTRLMouthOpenLipsClose."
    "eCTRLMouthNarrowR.eCTRLMouthNarrowL.eCTRLMouthFrown.eCTRLMouthCornerUp-DownR."
    "eCTRLMouthCornerUp-DownL.eCTRLMouthCornerUp-Down.eCTRLMouthCornerForward-BackR."
    "eCTRLMouthCornerForward-BackL.eCTRLMouthCornerForward-Back.eCTRLMouthClosed."
    "eCTRLMouthBareTeeth.eCTRLLipTopUp-DownR.eCTRLLipTopUp-DownL.eCTRLLipTopUp-Down."
    "eCTRLLipTopOut-InR.eCTRLLipTopOut-InL.eCTRLLipTopOut-In.eCTRLLipsPuckerWide."
    "eCTRLLipsPucker.eCTRLLipsPucker-Pressed.eCTRLLipsPressed.eCTRLLipsPartCenter."
    "eCTRLLipsPart.eCTRLLipsClosed-BareTeeth.eCTRLLipBottomUp-DownR.eCTRLLipBottomUp-DownL."
    "eCTRLLipBottomUp-Down.eCTRLLipBottomOut-InR.eCTRLLipBottomOut-InL.eCTRLLipBottomOut-In."
    "eCTRLCheeksSuckInR.eCTRLCheeksSuckInL.eCTRLCheekSlackR.eCTRLCheekSlackL."
    "eCTRLCheeksBalloonR.eCTRLCheeksBalloonPucker.eCTRLCheeksBalloonL."
    "eCTRLCheeksBalloon-SuckInR.eCTRLCheeksBalloon-SuckInL.eCTRLCheeksBalloon-SuckIn."
    "eCTRLCheekFlexR.eCTRLCheekFlexL.eCTRLCheekFlex-SlackR.eCTRLCheekFlex-SlackL."
    "eCTRLCheekFlex-Slack.eCTRLCheekEyeFlexR.eCTRLCheekEyeFlexL.eCTRLCheekEyeFlex."
    "eCTRLCheekCrease.",
    // 164 lEye
    ".eCTRLEyesUpDown.eCTRLEyesSideSide.eCTRLEyesCrossed.",
    // 165 rEye
    ".eCTRLEyesUpDown.eCTRLEyesSideSide.eCTRLEyesCrossed.",
    // 166 lEar
    ".",
    // 167 rEar
    ".",
    // 168 lPectoral
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLBreastsUp-Down."
    "pCTRLlBreastUp-Down.pCTRLBreastsIn-Out.pCTRLBreastsSide-Side.pCTRLlBreastSide-Side.",
    // 169 rPectoral
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLBreastsUp-Down."
    "pCTRLrBreastUp-Down.pCTRLBreastsIn-Out.pCTRLBreastsSide-Side.pCTRLrBreastSide-Side.",
};

// Row order must stay in step with the table above, since the position alone ties a list to its
// bone; the numbered comments are not checked by the compiler. The body rows carry the same pCTRL
// names as above, while the face rows mostly use facs_ names, so a face control name cannot be
// carried from one kind to the other without a lookup. The eyelid and squint rows, 126 to 145, mix
// both styles: eCTRLEyesClosedR and eCTRLEyesClosedL stand before the facs_ names. A bone can have
// controls in one kind and none in the other: row 148, Nose, is "." here but a long list above.
const char *const kG81BoneControlData[kBoneCount] = {
    // 0 hip
    ".pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.",
    // 1 pelvis
    ".pCTRLHipBend.pCTRLHipBendBck.",
    // 2 lThighBend
    ".pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck."
    "pCTRLLegsSpread.pCTRLLegsSpreadLeft.",
    // 3 lThighTwist
    ".pCTRLLegsSpread.pCTRLLegsSpreadLeft.",
    // 4 lShin
    ".pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLlFootTwist.",
    // 5 lFoot
    ".pCTRLlFootHeeledShoe.pCTRLKneesUp.pCTRLKneesUpLeft.pCTRLHipBend.pCTRLHipBendFwd."
    "pCTRLHipBendBck.pCTRLlFootTipToes.pCTRLlFootTwist.pCTRLlFootRoll.",
    // 6 lMetatarsals
    ".pCTRLlFootHeeledShoe.pCTRLlFootTipToes.",
    // 7 lToe
    ".pCTRLlFootHeeledShoe.pCTRLlFootTipToes.",
    // 8 lSmallToe4
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlPinkyToeBend.pCTRLlToesSpread.",
    // 9 lSmallToe4_2
    ".pCTRLlToesSmallCurl.",
    // 10 lSmallToe3
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlRingToeBend.pCTRLlToesSpread.",
    // 11 lSmallToe3_2
    ".pCTRLlToesSmallCurl.",
    // 12 lSmallToe2
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlMidToeBend.",
    // 13 lSmallToe2_2
    ".pCTRLlToesSmallCurl.",
    // 14 lSmallToe1
    ".pCTRLlToesSmallCurl.pCTRLlToesFanDown.pCTRLlIndexToeBend.pCTRLlToesSpread.",
    // 15 lSmallToe1_2
    ".pCTRLlToesSmallCurl.",
    // 16 lBigToe
    ".pCTRLlToesSmallCurl.pCTRLlBigToeBend.pCTRLlToesSpread.",
    // 17 lBigToe_2
    ".pCTRLlToesSmallCurl.",
    // 18 rThighBend
    ".pCTRLKneesUp.pCTRLKneesUpRight.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck."
    "pCTRLLegsSpread.pCTRLLegsSpreadRight.",
    // 19 rThighTwist
    ".pCTRLLegsSpread.pCTRLLegsSpreadRight.",
    // 20 rShin
    ".pCTRLKneesUp.pCTRLKneesUpRight.pCTRLrFootTwist.",
    // 21 rFoot
    ".pCTRLrFootHeeledShoe.pCTRLKneesUp.pCTRLKneesUpRight.pCTRLHipBend.pCTRLHipBendFwd."
    "pCTRLHipBendBck.pCTRLrFootTipToes.pCTRLrFootTwist.pCTRLrFootRoll.",
    // 22 rMetatarsals
    ".pCTRLrFootHeeledShoe.pCTRLrFootTipToes.",
    // 23 rToe
    ".pCTRLrFootHeeledShoe.pCTRLrFootTipToes.",
    // 24 rSmallToe4
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrPinkyToeBend.pCTRLrToesSpread.",
    // 25 rSmallToe4_2
    ".pCTRLrToesSmallCurl.",
    // 26 rSmallToe3
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrRingToeBend.pCTRLrToesSpread.",
    // 27 rSmallToe3_2
    ".pCTRLrToesSmallCurl.",
    // 28 rSmallToe2
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrMidToeBend.",
    // 29 rSmallToe2_2
    ".pCTRLrToesSmallCurl.",
    // 30 rSmallToe1
    ".pCTRLrToesSmallCurl.pCTRLrToesFanDown.pCTRLrIndexToeBend.pCTRLrToesSpread.",
    // 31 rSmallToe1_2
    ".pCTRLrToesSmallCurl.",
    // 32 rBigToe
    ".pCTRLrToesSmallCurl.pCTRLrBigToeBend.pCTRLrToesSpread.",
    // 33 rBigToe_2
    ".pCTRLrToesSmallCurl.",
    // 34 abdomenLower
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.pCTRLWaistBend."
    "pCTRLWaistTwist.pCTRLWaistSide.",
    // 35 abdomenUpper
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendFwd.pCTRLHipBendBck.pCTRLWaistBend."
    "pCTRLWaistTwist.pCTRLWaistSide.",
    // 36 chestLower
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendBck.pCTRLWaistBend.pCTRLWaistTwist."
    "pCTRLWaistSide.",
    // 37 chestUpper
    ".pCTRLTorsoSlump.pCTRLHipBend.pCTRLHipBendBck.pCTRLWaistBend.pCTRLWaistTwist."
    "pCTRLWaistSide.",
    // 38 lCollar
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLShldrsFrntBck.pCTRLArmsFrntBck."
    "pCTRLArmsFrntBckLeft.pCTRLArmsDownLeft.pCTRLShouldersShrug.",
    // 39 lShldrBend
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLArmsDownLeft.pCTRLShldrsFrntBck."
    "pCTRLArmsFrntBck.pCTRLArmsFrntBckLeft.pCTRLShouldersShrug.",
    // 40 lShldrTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLArmsDownLeft.",
    // 41 lForearmBend
    ".",
    // 42 lForearmTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsDownLeft.",
    // 43 lHand
    ".",
    // 44 lThumb1
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 45 lThumb2
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 46 lThumb3
    ".pCTRLlHandSpread.pCTRLlThumbInOut.pCTRLlHandGrasp.pCTRLlThumbGrasp.pCTRLlHandFist."
    "pCTRLlThumbFist.pCTRLlHandChop.pCTRLlThumbBend.",
    // 47 lCarpal1
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 48 lIndex1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlIndexBend.",
    // 49 lIndex2
    ".pCTRLlIndexBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 50 lIndex3
    ".pCTRLlIndexBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 51 lCarpal2
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandFist."
    "pCTRLlFingersFist.",
    // 52 lMid1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlMidBend.",
    // 53 lMid2
    ".pCTRLlMidBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 54 lMid3
    ".pCTRLlMidBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 55 lCarpal3
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 56 lRing1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlRingBend.",
    // 57 lRing2
    ".pCTRLlRingBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 58 lRing3
    ".pCTRLlRingBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 59 lCarpal4
    ".pCTRLlHandSpread.pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop."
    "pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 60 lPinky1
    ".pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.pCTRLlHandSpread."
    "pCTRLlFingersInOut.pCTRLlFingersOut.pCTRLlFingersIn.pCTRLlHandChop.pCTRLlPinkyBend.",
    // 61 lPinky2
    ".pCTRLlPinkyBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 62 lPinky3
    ".pCTRLlPinkyBend.pCTRLlHandGrasp.pCTRLlFingersGrasp.pCTRLlHandFist.pCTRLlFingersFist.",
    // 63 rCollar
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLShldrsFrntBck.pCTRLArmsFrntBck."
    "pCTRLArmsFrntBckRight.pCTRLArmsDownRight.pCTRLShouldersShrug.",
    // 64 rShldrBend
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLArmsDownRight."
    "pCTRLShldrsFrntBck.pCTRLArmsFrntBck.pCTRLArmsFrntBckRight.pCTRLShouldersShrug.",
    // 65 rShldrTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLArmsDownRight.",
    // 66 rForearmBend
    ".",
    // 67 rForearmTwist
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsDownRight.",
    // 68 rHand
    ".",
    // 69 rThumb1
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 70 rThumb2
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 71 rThumb3
    ".pCTRLrHandSpread.pCTRLrThumbInOut.pCTRLrHandGrasp.pCTRLrThumbGrasp.pCTRLrHandFist."
    "pCTRLrThumbFist.pCTRLrHandChop.pCTRLrThumbBend.",
    // 72 rCarpal1
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 73 rIndex1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrIndexBend.",
    // 74 rIndex2
    ".pCTRLrIndexBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 75 rIndex3
    ".pCTRLrIndexBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 76 rCarpal2
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandFist."
    "pCTRLrFingersFist.",
    // 77 rMid1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrMidBend.",
    // 78 rMid2
    ".pCTRLrMidBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 79 rMid3
    ".pCTRLrMidBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 80 rCarpal3
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 81 rRing1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrRingBend.",
    // 82 rRing2
    ".pCTRLrRingBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 83 rRing3
    ".pCTRLrRingBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 84 rCarpal4
    ".pCTRLrHandSpread.pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop."
    "pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 85 rPinky1
    ".pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.pCTRLrHandSpread."
    "pCTRLrFingersInOut.pCTRLrFingersOut.pCTRLrFingersIn.pCTRLrHandChop.pCTRLrPinkyBend.",
    // 86 rPinky2
    ".pCTRLrPinkyBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 87 rPinky3
    ".pCTRLrPinkyBend.pCTRLrHandGrasp.pCTRLrFingersGrasp.pCTRLrHandFist.pCTRLrFingersFist.",
    // 88 neckLower
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 89 neckUpper
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 90 head
    ".pCTRLTorsoSlump.pCTRLNeckHeadBend.pCTRLNeckHeadTwist.pCTRLNeckHeadSide-Side.",
    // 91 upperTeeth
    ".",
    // 92 lowerJaw
    ".facs_ctrl_SmileOpenFullFace.facs_ctrl_Shock.facs_ctrl_Afraid.facs_jnt_JawRecess."
    "facs_ctrl_Angry.facs_jnt_JawForward.facs_ctrl_Surprised.facs_ctrl_Flirting."
    "facs_jnt_JawOpen.facs_jnt_JawRight.facs_jnt_JawLeft.",
    // 93 lowerTeeth
    ".",
    // 94 tongue01
    ".facs_jnt_TongueUp.facs_jnt_TongueRight.facs_jnt_TongueLeft.",
    // 95 tongue02
    ".facs_jnt_TongueUp.facs_jnt_TongueTipBend.facs_jnt_TongueRight.facs_jnt_TongueLeft."
    "facs_bs_TongueTipWide.facs_bs_TongueTipNarrow.facs_bs_TongueOut.facs_bs_TongueNarrow."
    "facs_bs_TongueIn.",
    // 96 tongue03
    ".facs_jnt_TongueUp.facs_jnt_TongueTipBend.facs_jnt_TongueRight.facs_jnt_TongueLeft."
    "facs_bs_TongueTipWide.facs_bs_TongueTipNarrow.facs_bs_TongueOut.facs_bs_TongueNarrow."
    "facs_bs_TongueIn.",
    // 97 tongue04
    ".facs_jnt_TongueUp.facs_jnt_TongueTipBend.facs_jnt_TongueRight.facs_jnt_TongueLeft."
    "facs_bs_TongueTipWide.facs_bs_TongueTipNarrow.facs_bs_TongueOut.facs_bs_TongueNarrow."
    "facs_bs_TongueIn.",
    // 98 lowerFaceRig
    ".",
    // 99 lNasolabialLower
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 100 rNasolabialLower
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 101 lNasolabialMouthCorner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 102 rNasolabialMouthCorner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 103 lLipCorner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 104 lLipLowerOuter
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 105 lLipLowerInner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 106 LipLowerMiddle
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 107 rLipLowerInner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 108 rLipLowerOuter
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 109 rLipCorner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 110 LipBelow
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 111 Chin
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 112 lCheekLower
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 113 rCheekLower
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 114 BelowJaw
    ".",
    // 115 lJawClench
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 116 rJawClench
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 117 upperFaceRig
    ".",
    // 118 rBrowInner (the mirror image of lBrowInner)
    ".facs_ctrl_Shock.facs_ctrl_Angry.facs_ctrl_Frown.",
    // 119 rBrowMid
    ".facs_ctrl_Frown.facs_ctrl_Angry.facs_ctrl_MouthFrown.facs_ctrl_BrowUp."
    "facs_ctrl_BrowInnerUp.facs_ctrl_BrowDown.facs_bs_MouthFrownRight_div2."
    "facs_bs_MouthFrownLeft_div2.facs_bs_BrowOuterUpRight_div2.facs_bs_BrowInnerUpRight_div2."
    "facs_bs_BrowInnerUpLeft_div2.facs_bs_BrowDownRight_div2.facs_bs_BrowOuterUpLeft_div2."
    "facs_bs_BrowDownLeft_div2.",
    // 120 rBrowOuter
    ".facs_ctrl_Frown.facs_ctrl_Angry.facs_ctrl_MouthFrown.facs_ctrl_BrowUp."
    "facs_ctrl_BrowInnerUp.facs_ctrl_BrowDown.facs_bs_MouthFrownRight_div2."
    "facs_bs_MouthFrownLeft_div2.facs_bs_BrowOuterUpRight_div2.facs_bs_BrowInnerUpRight_div2."
    "facs_bs_BrowInnerUpLeft_div2.facs_bs_BrowDownRight_div2.facs_bs_BrowOuterUpLeft_div2."
    "facs_bs_BrowDownLeft_div2.",
    // 121 lBrowInner
    ".facs_ctrl_Shock.facs_ctrl_Angry.facs_ctrl_Frown.",
    // 122 lBrowMid
    ".facs_ctrl_Frown.facs_ctrl_Angry.facs_ctrl_MouthFrown.facs_ctrl_BrowUp."
    "facs_ctrl_BrowInnerUp.facs_ctrl_BrowDown.facs_bs_MouthFrownRight_div2."
    "facs_bs_MouthFrownLeft_div2.facs_bs_BrowOuterUpRight_div2.facs_bs_BrowInnerUpRight_div2."
    "facs_bs_BrowInnerUpLeft_div2.facs_bs_BrowDownRight_div2.facs_bs_BrowOuterUpLeft_div2."
    "facs_bs_BrowDownLeft_div2.",
    // 123 lBrowOuter
    ".facs_ctrl_Frown.facs_ctrl_Angry.facs_ctrl_MouthFrown.facs_ctrl_BrowUp."
    "facs_ctrl_BrowInnerUp.facs_ctrl_BrowDown.facs_bs_MouthFrownRight_div2."
    "facs_bs_MouthFrownLeft_div2.facs_bs_BrowOuterUpRight_div2.facs_bs_BrowInnerUpRight_div2."
    "facs_bs_BrowInnerUpLeft_div2.facs_bs_BrowDownRight_div2.facs_bs_BrowOuterUpLeft_div2."
    "facs_bs_BrowDownLeft_div2.",
    // 124 CenterBrow
    ".facs_ctrl_Frown.facs_ctrl_Angry.facs_ctrl_MouthFrown.facs_ctrl_BrowUp."
    "facs_ctrl_BrowInnerUp.facs_ctrl_BrowDown.facs_bs_MouthFrownRight_div2."
    "facs_bs_MouthFrownLeft_div2.facs_bs_BrowOuterUpRight_div2.facs_bs_BrowInnerUpRight_div2."
    "facs_bs_BrowInnerUpLeft_div2.facs_bs_BrowDownRight_div2.facs_bs_BrowOuterUpLeft_div2."
    "facs_bs_BrowDownLeft_div2.",
    // 125 MidNoseBridge
    ".facs_ctrl_NoseSneer.facs_bs_NoseSneerRight_div2.facs_bs_NoseSneerLeft_div2."
    "facs_bs_NasalFlare_div2.",
    // 126 lEyelidInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 127 lEyelidUpperInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 128 lEyelidUpper
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 129 lEyelidUpperOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 130 lEyelidOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 131 lEyelidLowerOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 132 lEyelidLower
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 133 lEyelidLowerInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 134 rEyelidInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 135 rEyelidUpperInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 136 rEyelidUpper
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 137 rEyelidUpperOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 138 rEyelidOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 139 rEyelidLowerOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 140 rEyelidLower
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 141 rEyelidLowerInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 142 lSquintInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 143 lSquintOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 144 rSquintInner
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 145 rSquintOuter
    ".eCTRLEyesClosedR.eCTRLEyesClosedL.facs_jnt_EyeWideRight.facs_jnt_EyeWideLeft."
    "facs_jnt_EyeBlinkRight.facs_jnt_EyeBlinkLeft.facs_ctrl_EyeWide.facs_ctrl_EyeSquint."
    "facs_ctrl_EyeBlink.facs_cbs_EyeWideRight_div2.facs_cbs_EyeWideLeft_div2."
    "facs_cbs_EyeBlinkRight_div2.facs_cbs_EyeBlinkLeft_div2.facs_bs_EyeSquintRight_div2."
    "facs_bs_EyeSquintLeft_div2.",
    // 146 lCheekUpper
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 147 rCheekUpper
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 148 Nose
    ".",
    // 149 lNostril
    ".facs_ctrl_NoseSneer.facs_bs_NoseSneerRight_div2.facs_bs_NoseSneerLeft_div2."
    "facs_bs_NasalFlare_div2.",
    // 150 rNostril
    ".facs_ctrl_NoseSneer.facs_bs_NoseSneerRight_div2.facs_bs_NoseSneerLeft_div2."
    "facs_bs_NasalFlare_div2.",
    // 151 lLipBelowNose
    ".facs_ctrl_NoseSneer.facs_bs_NoseSneerRight_div2.facs_bs_NoseSneerLeft_div2."
    "facs_bs_NasalFlare_div2.",
    // 152 rLipBelowNose
    ".facs_ctrl_NoseSneer.facs_bs_NoseSneerRight_div2.facs_bs_NoseSneerLeft_div2."
    "facs_bs_NasalFlare_div2.",
    // 153 lLipNasolabialCrease
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 154 rLipNasolabialCrease
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 155 lNasolabialUpper
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 156 rNasolabialUpper
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 157 lNasolabialMiddle
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 158 rNasolabialMiddle
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 159 LipUpperMiddle
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 160 lLipUpperOuter
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 161 lLipUpperInner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 162 rLipUpperInner
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 163 rLipUpperOuter
    ".facs_ctrl_MouthUpperUp.facs_ctrl_MouthStretch.facs_ctrl_MouthPress."
    "facs_ctrl_MouthLowerDown.facs_ctrl_MouthFrown.facs_ctrl_MouthDimple."
    "facs_ctrl_CheekSquint.facs_ctrl_CheekPuff.facs_ctrl_MouthSmile."
    "facs_cbs_MouthPuckerDetails_div2.facs_bs_MouthUpperUpRight_div2."
    "facs_bs_MouthUpperUpLeft_div2.facs_bs_MouthStretchRight_div2."
    "facs_bs_MouthStretchLeft_div2.facs_bs_MouthSmileRight_div2.facs_bs_MouthSmileLeft_div2.",
    // 164 lEye
    ".facs_ctrl_EyeLookUp-Down.facs_ctrl_EyeLookUp-DownLeft.",
    // 165 rEye
    ".facs_ctrl_EyeLookUp-Down.facs_ctrl_EyeLookUp-DownRight.facs_ctrl_EyeLookSide-Side."
    "facs_ctrl_EyeLookSide-SideRight.",
    // 166 lEar
    ".",
    // 167 rEar
    ".",
    // 168 lPectoral
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnLeft.pCTRLArmsUpLeft.pCTRLBreastsUp-Down."
    "pCTRLlBreastUp-Down.pCTRLBreastsIn-Out.pCTRLBreastsSide-Side.pCTRLlBreastSide-Side.",
    // 169 rPectoral
    ".pCTRLArmsUpDwn.pCTRLArmsUpDwnRight.pCTRLArmsUpRight.pCTRLBreastsUp-Down."
    "pCTRLrBreastUp-Down.pCTRLBreastsIn-Out.pCTRLBreastsSide-Side.pCTRLrBreastSide-Side.",
};

} // namespace tarnwick
