#!/usr/bin/env python3
"""Writes the stand-in host's built-in figures (host/figures/) from the data held below.

    python3 scripts/make_figures.py [output folder]      (default: host/figures beside scripts/)

Output, all generated (commit it together with this script):
  figures.json            the index: every figure and prop that DzFigureFactory::create() knows
  skeleton_<body>.json    bones of one body: name, parent, rest origin (cm), rotation order,
                          rotation limits (degrees) per channel and the default clamping
  rig_<kind>.json         pose and expression controls of one figure kind (figure properties or
                          morphs of the figure's object) and the ERC links between them and the bones
  figures.qrc             the resource list that host/CMakeLists.txt compiles into dzcore
  face_bone_controls.txt  the face rows of the per-bone control lists, one line per face bone:
                          "<slot> <bone> <Genesis 8 dotted list> <Genesis 8.1 dotted list>"
                          (the plug-in's tables hold the same lists)

Conventions: Y is up, a figure faces +Z and +X is its left, lengths in centimetres. A rotation
channel turns right-handedly about its axis, so a left bone and its right mirror image have the
same X limits and ERC scalars and negated Y and Z ones. The rest pose is an A pose: arms point 45
degrees down by their rest origins, every channel at 0.

Standard library only. The output is deterministic: running the script twice gives the same files.
"""

import hashlib
import json
import os
import sys

# [SECTION] Name tables: bone slots and the two control tables, in table order.

BONE_NAMES = """
hip pelvis lThighBend lThighTwist lShin lFoot lMetatarsals lToe lSmallToe4 lSmallToe4_2 lSmallToe3
lSmallToe3_2 lSmallToe2 lSmallToe2_2 lSmallToe1 lSmallToe1_2 lBigToe lBigToe_2 rThighBend
rThighTwist rShin rFoot rMetatarsals rToe rSmallToe4 rSmallToe4_2 rSmallToe3 rSmallToe3_2 rSmallToe2
rSmallToe2_2 rSmallToe1 rSmallToe1_2 rBigToe rBigToe_2 abdomenLower abdomenUpper chestLower
chestUpper lCollar lShldrBend lShldrTwist lForearmBend lForearmTwist lHand lThumb1 lThumb2 lThumb3
lCarpal1 lIndex1 lIndex2 lIndex3 lCarpal2 lMid1 lMid2 lMid3 lCarpal3 lRing1 lRing2 lRing3 lCarpal4
lPinky1 lPinky2 lPinky3 rCollar rShldrBend rShldrTwist rForearmBend rForearmTwist rHand rThumb1
rThumb2 rThumb3 rCarpal1 rIndex1 rIndex2 rIndex3 rCarpal2 rMid1 rMid2 rMid3 rCarpal3 rRing1 rRing2
rRing3 rCarpal4 rPinky1 rPinky2 rPinky3 neckLower neckUpper head upperTeeth lowerJaw lowerTeeth
tongue01 tongue02 tongue03 tongue04 lowerFaceRig lNasolabialLower rNasolabialLower
lNasolabialMouthCorner rNasolabialMouthCorner lLipCorner lLipLowerOuter lLipLowerInner
LipLowerMiddle rLipLowerInner rLipLowerOuter rLipCorner LipBelow Chin lCheekLower rCheekLower
BelowJaw lJawClench rJawClench upperFaceRig rBrowInner rBrowMid rBrowOuter lBrowInner lBrowMid
lBrowOuter CenterBrow MidNoseBridge lEyelidInner lEyelidUpperInner lEyelidUpper lEyelidUpperOuter
lEyelidOuter lEyelidLowerOuter lEyelidLower lEyelidLowerInner rEyelidInner rEyelidUpperInner
rEyelidUpper rEyelidUpperOuter rEyelidOuter rEyelidLowerOuter rEyelidLower rEyelidLowerInner
lSquintInner lSquintOuter rSquintInner rSquintOuter lCheekUpper rCheekUpper Nose lNostril rNostril
lLipBelowNose rLipBelowNose lLipNasolabialCrease rLipNasolabialCrease lNasolabialUpper
rNasolabialUpper lNasolabialMiddle rNasolabialMiddle LipUpperMiddle lLipUpperOuter lLipUpperInner
rLipUpperInner rLipUpperOuter lEye rEye lEar rEar lPectoral rPectoral
""".split()
G8_CONTROLS = """
pCTRLWaistSide pCTRLTorsoSlump pCTRLShldrsFrntBck pCTRLrToesSpread pCTRLrToesSmallCurl
pCTRLrToesFanDown pCTRLrThumbInOut pCTRLrThumbGrasp pCTRLrThumbFist pCTRLrThumbBend
pCTRLrRingToeBend pCTRLrRingBend pCTRLrPinkyToeBend pCTRLrPinkyBend pCTRLrMidToeBend pCTRLrMidBend
pCTRLrIndexToeBend pCTRLrIndexBend pCTRLrHandSpread pCTRLrHandGrasp pCTRLrHandFist pCTRLrHandChop
pCTRLrFootTwist pCTRLrFootRoll pCTRLrFootHeeledShoe pCTRLrFingersOut pCTRLrFingersInOut
pCTRLrFingersIn pCTRLrFingersGrasp pCTRLrFingersFist pCTRLrBreastUp-Down pCTRLrBreastSide-Side
pCTRLrBigToeBend pCTRLNeckHeadTwist pCTRLNeckHeadSide-Side pCTRLNeckHeadBend pCTRLlToesSpread
pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlThumbInOut pCTRLlThumbGrasp pCTRLlThumbFist
pCTRLlThumbBend pCTRLlRingToeBend pCTRLlRingBend pCTRLlPinkyToeBend pCTRLlPinkyBend pCTRLlMidToeBend
pCTRLlMidBend pCTRLlIndexToeBend pCTRLlIndexBend pCTRLlHandSpread pCTRLlHandGrasp pCTRLlHandFist
pCTRLlHandChop pCTRLlFootTwist pCTRLlFootRoll pCTRLlFootHeeledShoe pCTRLlFingersOut
pCTRLlFingersInOut pCTRLlFingersIn pCTRLlFingersGrasp pCTRLlFingersFist pCTRLLegsSpreadRight
pCTRLLegsSpreadLeft pCTRLLegsSpread pCTRLlBreastUp-Down pCTRLlBreastSide-Side pCTRLlBigToeBend
pCTRLKneesUpLeft pCTRLKneesUp pCTRLHipBendFwd pCTRLHipBendBck pCTRLHipBend pCTRLBreastsUp-Down
pCTRLBreastsIn-Out pCTRLBreastsFlatten pCTRLArmsUpRight pCTRLArmsUpLeft pCTRLArmsUpDwnRight
pCTRLArmsUpDwnLeft pCTRLArmsUpDwn pCTRLArmsFrntBckRight pCTRLArmsFrntBckLeft pCTRLArmsDownRight
pCTRLArmsDownLeft pCTRLFlexBiceps_twist_R pCTRLFlexBiceps_twist_L pCTRLBreastsSide-Side
pCTRLrFootTipToes pCTRLlFootTipToes pCTRLBreastsHangForward pCTRLWaistTwist pCTRLWaistBend
pCTRLShouldersShrug pCTRLKneesUpRight pCTRLArmsFrntBck eCTRLSurprised_HD eCTRLSmileOpenFullFace_HD
eCTRLSmileFullFace_HD eCTRLShock_HD eCTRLFrown_HD eCTRLFlirting_HD eCTRLAngry_HD eCTRLAfraid_HD
eCTRLvW eCTRLvUW eCTRLvTH eCTRLvT eCTRLvSH eCTRLvS eCTRLvOW eCTRLvM eCTRLvL eCTRLvK eCTRLvIY
eCTRLvIH eCTRLvF eCTRLvER eCTRLvEH eCTRLvEE eCTRLvAA eCTRLTongueUp-Down eCTRLTongueSide-Side
eCTRLTongueRaise-Lower eCTRLTongueNarrow-Wide eCTRLTongueIn-Out eCTRLTongueCurl eCTRLTongueBendTip
eCTRLNostrilsFlex eCTRLNoseWrinkle eCTRLNoseScrunch eCTRLMouthWideR eCTRLMouthWideL
eCTRLMouthWide-NarrowR eCTRLMouthWide-NarrowL eCTRLMouthWide-Narrow eCTRLMouthSmileSimpleR
eCTRLMouthSmileSimpleL eCTRLMouthSmileSimple eCTRLMouthSmile eCTRLMouthSide-SideR
eCTRLMouthSide-SideL eCTRLMouthSide-Side eCTRLMouthOpenLipsClose eCTRLMouthNarrowR eCTRLMouthNarrowL
eCTRLMouthFrown eCTRLMouthCornerUp-DownR eCTRLMouthCornerUp-DownL eCTRLMouthCornerUp-Down
eCTRLMouthCornerForward-BackR eCTRLMouthCornerForward-BackL eCTRLMouthCornerForward-Back
eCTRLMouthClosed eCTRLMouthBareTeeth eCTRLLipTopUp-DownR eCTRLLipTopUp-DownL eCTRLLipTopUp-Down
eCTRLLipTopOut-InR eCTRLLipTopOut-InL eCTRLLipTopOut-In eCTRLLipsPuckerWide eCTRLLipsPucker
eCTRLLipsPucker-Pressed eCTRLLipsPressed eCTRLLipsPartCenter eCTRLLipsPart eCTRLLipsClosed-BareTeeth
eCTRLLipBottomUp-DownR eCTRLLipBottomUp-DownL eCTRLLipBottomUp-Down eCTRLLipBottomOut-InR
eCTRLLipBottomOut-InL eCTRLLipBottomOut-In eCTRLJawSide-Side eCTRLJawOut-In eCTRLEyesWidenR
eCTRLEyesWidenL eCTRLEyesUpDown eCTRLEyesSquintR eCTRLEyesSquintL eCTRLEyesSquint-WidenR
eCTRLEyesSquint-WidenL eCTRLEyesSquint-Widen eCTRLEyesSideSide eCTRLEyesRelaxR eCTRLEyesRelaxL
eCTRLEyesRelax eCTRLEyesCrossed eCTRLEyesClosedR eCTRLEyesClosedL eCTRLEyesClosed
eCTRLEyelidsUpperUpR eCTRLEyelidsUpperUpL eCTRLEyelidsUpperUp-DownR eCTRLEyelidsUpperUp-DownL
eCTRLEyelidsUpperUp-Down eCTRLEyelidsUpperDownR eCTRLEyelidsUpperDownL eCTRLEyelidsLowerUpDownR
eCTRLEyelidsLowerUpDownL eCTRLEyelidsLowerUpDown eCTRLCheeksSuckInR eCTRLCheeksSuckInL
eCTRLCheekSlackR eCTRLCheekSlackL eCTRLCheeksBalloonR eCTRLCheeksBalloonPucker eCTRLCheeksBalloonL
eCTRLCheeksBalloon-SuckInR eCTRLCheeksBalloon-SuckInL eCTRLCheeksBalloon-SuckIn eCTRLCheekFlexR
eCTRLCheekFlexL eCTRLCheekFlex-SlackR eCTRLCheekFlex-SlackL eCTRLCheekFlex-Slack eCTRLCheekEyeFlexR
eCTRLCheekEyeFlexL eCTRLCheekEyeFlex eCTRLCheekCrease eCTRLBrowUp-DownR eCTRLBrowUp-DownL
eCTRLBrowUp-Down eCTRLBrowSqueezeR eCTRLBrowSqueezeL eCTRLBrowSqueeze eCTRLBrowOuterUp-DownR
eCTRLBrowOuterUp-DownL eCTRLBrowOuterUp-Down eCTRLBrowInnerUp-DownR eCTRLBrowInnerUp-DownL
eCTRLBrowInnerUp-Down eCTRLMouthSmileOpen eCTRLMouthOpen ePHMCheekCreaseL ePHMCheekCreaseR
CTRLCheeksDimpleCreaseHD PHMCheeksDimpleCreaseL_HD_div2 PHMCheeksDimpleCreaseR_HD_div2
PHMNoseCompression_HD_div2 pJCMFlexGluteClench_L pJCMFlexQuad_L pJCMFlexGluteClench_R pJCMFlexQuad_R
pPBMlBreastsFlatten pPBMlBreastsHangForward pPBMrBreastsFlatten pPBMrBreastsHangForward
""".split()
G81_CONTROLS = """
pCTRLrFingersOut pCTRLrFingersIn pCTRLlFingersOut pCTRLlFingersIn pCTRLArmsUpRight pCTRLArmsUpLeft
pCTRLArmsDownRight pCTRLArmsDownLeft pCTRLFlexBiceps_twist_R pCTRLFlexBiceps_twist_L pCTRLWaistTwist
pCTRLWaistSide pCTRLWaistBend pCTRLTorsoSlump pCTRLShouldersShrug pCTRLShldrsFrntBck
pCTRLrToesSpread pCTRLrToesSmallCurl pCTRLrToesFanDown pCTRLrThumbInOut pCTRLrThumbGrasp
pCTRLrThumbFist pCTRLrThumbBend pCTRLrRingToeBend pCTRLrRingBend pCTRLrPinkyToeBend pCTRLrPinkyBend
pCTRLrMidToeBend pCTRLrMidBend pCTRLrIndexToeBend pCTRLrIndexBend pCTRLrHandSpread pCTRLrHandGrasp
pCTRLrHandFist pCTRLrHandChop pCTRLrFootTwist pCTRLrFootTipToes pCTRLrFootRoll pCTRLrFootHeeledShoe
pCTRLrFingersInOut pCTRLrFingersGrasp pCTRLrFingersFist pCTRLrBreastUp-Down pCTRLrBreastSide-Side
pCTRLrBigToeBend pCTRLNeckHeadTwist pCTRLNeckHeadSide-Side pCTRLNeckHeadBend pCTRLlToesSpread
pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlThumbInOut pCTRLlThumbGrasp pCTRLlThumbFist
pCTRLlThumbBend pCTRLlRingToeBend pCTRLlRingBend pCTRLlPinkyToeBend pCTRLlPinkyBend pCTRLlMidToeBend
pCTRLlMidBend pCTRLlIndexToeBend pCTRLlIndexBend pCTRLlHandSpread pCTRLlHandGrasp pCTRLlHandFist
pCTRLlHandChop pCTRLlFootTwist pCTRLlFootTipToes pCTRLlFootRoll pCTRLlFootHeeledShoe
pCTRLlFingersInOut pCTRLlFingersGrasp pCTRLlFingersFist pCTRLLegsSpreadRight pCTRLLegsSpreadLeft
pCTRLLegsSpread pCTRLlBreastUp-Down pCTRLlBreastSide-Side pCTRLlBigToeBend pCTRLKneesUpRight
pCTRLKneesUpLeft pCTRLKneesUp pCTRLHipBendFwd pCTRLHipBendBck pCTRLHipBend pCTRLBreastsUp-Down
pCTRLBreastsSide-Side pCTRLBreastsIn-Out pCTRLBreastsHangForward pCTRLBreastsFlatten
pCTRLArmsUpDwnRight pCTRLArmsUpDwnLeft pCTRLArmsUpDwn pCTRLArmsFrntBckRight pCTRLArmsFrntBckLeft
pCTRLArmsFrntBck eCTRLEyesClosedR eCTRLEyesClosedL facs_ctrl_Surprised facs_ctrl_SmileOpenFullFace
facs_ctrl_SmileFullFace facs_ctrl_Shock facs_ctrl_Frown facs_ctrl_Flirting facs_ctrl_Angry
facs_ctrl_Afraid facs_jnt_TongueUp facs_jnt_TongueTipBend facs_jnt_TongueRight facs_jnt_TongueLeft
facs_jnt_JawRight facs_jnt_JawRecess facs_jnt_JawForward facs_jnt_EyeWideRight facs_jnt_EyeWideLeft
facs_jnt_EyeLookUpRight facs_jnt_EyeLookUpLeft facs_jnt_EyeLookDownRight facs_jnt_EyeLookDownLeft
facs_jnt_EyeBlinkRight facs_jnt_EyeBlinkLeft facs_ctrl_NoseSneer facs_ctrl_MouthUpperUp
facs_ctrl_MouthStretch facs_ctrl_MouthPress facs_ctrl_MouthLowerDown facs_ctrl_MouthFrown
facs_ctrl_MouthDimple facs_ctrl_EyeWide facs_ctrl_EyeSquint facs_ctrl_EyeLookUpRight
facs_ctrl_EyeLookUpLeft facs_ctrl_EyeLookUp-DownRight facs_ctrl_EyeLookUp-DownLeft
facs_ctrl_EyeLookUp-Down facs_ctrl_EyeLookSide-SideRight facs_ctrl_EyeLookOutRight
facs_ctrl_EyeLookOutLeft facs_ctrl_EyeLookInRight facs_ctrl_EyeLookInLeft facs_ctrl_EyeLookDownRight
facs_ctrl_EyeLookDownLeft facs_ctrl_EyeBlink facs_ctrl_CheekSquint facs_ctrl_CheekPuff
facs_ctrl_BrowUp facs_ctrl_BrowInnerUp facs_ctrl_BrowDown facs_jnt_JawLeft facs_jnt_JawOpen
facs_ctrl_EyeLookSide-Side facs_ctrl_MouthSmile facs_ctrl_EyeLookSide-SideLeft facs_cbs_MSR_MDR_div2
facs_cbs_MSL_MDL_div2 facs_cbs_MP_MF_div2 facs_cbs_MP_MC_div2 facs_cbs_MP_CPR_div2
facs_cbs_MP_CPL_div2 facs_cbs_MouthPuckerDetails_div2 facs_cbs_JO_MR_div2 facs_cbs_JO_ML_div2
facs_cbs_JO_MF_div2 facs_cbs_JO_JR_div2 facs_cbs_JO_JL_div2 facs_cbs_JawRight_div2
facs_cbs_JawRecess_div2 facs_cbs_JawOpen_div2 facs_cbs_JawLeft_div2 facs_cbs_JawForward_div2
facs_cbs_EyeWideRight_div2 facs_cbs_EyeWideLeft_div2 facs_cbs_EyeLookUpRight_div2
facs_cbs_EyeLookUpLeft_div2 facs_cbs_EyeLookDownRight_div2 facs_cbs_EyeLookDownLeft_div2
facs_cbs_EyeBlinkRight_div2 facs_cbs_EyeBlinkLeft_div2 facs_cbs_EBR_NSR_div2 facs_cbs_EBR_ESR_div2
facs_cbs_EBR_ELUR_div2 facs_cbs_EBR_ELOR_div2 facs_cbs_EBR_ELIR_div2 facs_cbs_EBR_ELDR_div2
facs_cbs_EBR_CSR_div2 facs_cbs_EBR_BOUR_div2 facs_cbs_EBR_BIUR_div2 facs_cbs_EBL_NSL_div2
facs_cbs_EBL_ESL_div2 facs_cbs_EBL_ELUL_div2 facs_cbs_EBL_ELOL_div2 facs_cbs_EBL_ELIL_div2
facs_cbs_EBL_ELDL_div2 facs_cbs_EBL_CSL_div2 facs_cbs_EBL_BOUL_div2 facs_cbs_EBL_BIUL_div2
facs_cbs_BIUR_BOUR_div2 facs_cbs_BIUL_BOUL_div2 facs_cbs_BDR_BIUR_div2 facs_cbs_BDL_BIUL_div2
facs_bs_TongueTipWide facs_bs_TongueTipNarrow facs_bs_TongueOut facs_bs_TongueNarrow
facs_bs_TongueIn facs_bs_NoseSneerRight_div2 facs_bs_NoseSneerLeft_div2 facs_bs_NasalFlare_div2
facs_bs_MouthUpperUpRight_div2 facs_bs_MouthUpperUpLeft_div2 facs_bs_MouthStretchRight_div2
facs_bs_MouthStretchLeft_div2 facs_bs_MouthSmileRight_div2 facs_bs_MouthSmileLeft_div2
facs_bs_MouthShrugUpper_div2 facs_bs_MouthShrugLower_div2 facs_bs_MouthRollUpper_div2
facs_bs_MouthRollLower_div2 facs_bs_MouthRight_div2 facs_bs_MouthPucker_div2
facs_bs_MouthPressRight_div2 facs_bs_MouthPressLeft_div2 facs_bs_MouthLowerDownRight_div2
facs_bs_MouthLowerDownLeft_div2 facs_bs_MouthLeft_div2 facs_bs_MouthFunnel_div2
facs_bs_MouthFrownRight_div2 facs_bs_MouthFrownLeft_div2 facs_bs_MouthDimpleRight_div2
facs_bs_MouthDimpleLeft_div2 facs_bs_MouthClose_div2 facs_bs_EyeSquintRight_div2
facs_bs_EyeSquintLeft_div2 facs_bs_EyeLookOutRight_div2 facs_bs_EyeLookOutLeft_div2
facs_bs_EyeLookInRight_div2 facs_bs_EyeLookInLeft_div2 facs_bs_CheekSquintRight_div2
facs_bs_CheekSquintLeft_div2 facs_bs_CheekPuffRight_div2 facs_bs_CheekPuffLeft_div2
facs_bs_BrowOuterUpRight_div2 facs_bs_BrowInnerUpRight_div2 facs_bs_BrowInnerUpLeft_div2
facs_bs_BrowDownRight_div2 facs_bs_BrowOuterUpLeft_div2 facs_bs_BrowDownLeft_div2
""".split()

# [SECTION] Per-bone control lists: which controls move which bone. The ERC links of the rigs follow
# these lists exactly: a control drives a bone's rotation channels exactly when the bone's list
# names it. Body rows are shared by both kinds; only left and centre bones are written here, a
# right bone takes its left twin's list with every side name mirrored (mirror_name below).

BODY_BONE_CONTROLS = {
    'hip': 'pCTRLHipBend pCTRLHipBendFwd pCTRLHipBendBck',
    'pelvis': 'pCTRLHipBend pCTRLHipBendBck',
    'lThighBend': 'pCTRLKneesUp pCTRLKneesUpLeft pCTRLHipBend pCTRLHipBendFwd pCTRLHipBendBck '
                  'pCTRLLegsSpread pCTRLLegsSpreadLeft',
    'lThighTwist': 'pCTRLLegsSpread pCTRLLegsSpreadLeft',
    'lShin': 'pCTRLKneesUp pCTRLKneesUpLeft pCTRLlFootTwist',
    'lFoot': 'pCTRLlFootHeeledShoe pCTRLKneesUp pCTRLKneesUpLeft pCTRLHipBend pCTRLHipBendFwd '
             'pCTRLHipBendBck pCTRLlFootTipToes pCTRLlFootTwist pCTRLlFootRoll',
    'lMetatarsals': 'pCTRLlFootHeeledShoe pCTRLlFootTipToes',
    'lToe': 'pCTRLlFootHeeledShoe pCTRLlFootTipToes',
    'lSmallToe4': 'pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlPinkyToeBend pCTRLlToesSpread',
    'lSmallToe3': 'pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlRingToeBend pCTRLlToesSpread',
    'lSmallToe2': 'pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlMidToeBend',
    'lSmallToe1': 'pCTRLlToesSmallCurl pCTRLlToesFanDown pCTRLlIndexToeBend pCTRLlToesSpread',
    'lBigToe': 'pCTRLlToesSmallCurl pCTRLlBigToeBend pCTRLlToesSpread',
    **dict.fromkeys('lSmallToe4_2 lSmallToe3_2 lSmallToe2_2 lSmallToe1_2 lBigToe_2'.split(),
                    'pCTRLlToesSmallCurl'),
    **dict.fromkeys('abdomenLower abdomenUpper'.split(),
                    'pCTRLTorsoSlump pCTRLHipBend pCTRLHipBendFwd pCTRLHipBendBck pCTRLWaistBend '
                    'pCTRLWaistTwist pCTRLWaistSide'),
    **dict.fromkeys('chestLower chestUpper'.split(),
                    'pCTRLTorsoSlump pCTRLHipBend pCTRLHipBendBck pCTRLWaistBend pCTRLWaistTwist '
                    'pCTRLWaistSide'),
    'lCollar': 'pCTRLArmsUpDwn pCTRLArmsUpDwnLeft pCTRLArmsUpLeft pCTRLShldrsFrntBck pCTRLArmsFrntBck '
               'pCTRLArmsFrntBckLeft pCTRLArmsDownLeft pCTRLShouldersShrug',
    'lShldrBend': 'pCTRLArmsUpDwn pCTRLArmsUpDwnLeft pCTRLArmsUpLeft pCTRLArmsDownLeft '
                  'pCTRLShldrsFrntBck pCTRLArmsFrntBck pCTRLArmsFrntBckLeft pCTRLShouldersShrug',
    'lShldrTwist': 'pCTRLArmsUpDwn pCTRLArmsUpDwnLeft pCTRLArmsUpLeft pCTRLArmsDownLeft',
    'lForearmBend': '',
    'lForearmTwist': 'pCTRLArmsUpDwn pCTRLArmsUpDwnLeft pCTRLArmsDownLeft',
    'lHand': '',
    **dict.fromkeys('lThumb1 lThumb2 lThumb3'.split(),
                    'pCTRLlHandSpread pCTRLlThumbInOut pCTRLlHandGrasp pCTRLlThumbGrasp pCTRLlHandFist '
                    'pCTRLlThumbFist pCTRLlHandChop pCTRLlThumbBend'),
    **dict.fromkeys('lCarpal1 lCarpal3 lCarpal4'.split(),
                    'pCTRLlHandSpread pCTRLlFingersInOut pCTRLlFingersOut pCTRLlFingersIn '
                    'pCTRLlHandChop pCTRLlHandGrasp pCTRLlFingersGrasp pCTRLlHandFist '
                    'pCTRLlFingersFist'),
    'lCarpal2': 'pCTRLlHandSpread pCTRLlFingersInOut pCTRLlFingersOut pCTRLlFingersIn '
                'pCTRLlHandFist pCTRLlFingersFist',
    **{f'l{finger}1': 'pCTRLlHandGrasp pCTRLlFingersGrasp pCTRLlHandFist pCTRLlFingersFist '
                      'pCTRLlHandSpread pCTRLlFingersInOut pCTRLlFingersOut pCTRLlFingersIn '
                      f'pCTRLlHandChop pCTRLl{finger}Bend'
       for finger in ('Index', 'Mid', 'Ring', 'Pinky')},
    **{f'l{finger}{joint}': f'pCTRLl{finger}Bend pCTRLlHandGrasp pCTRLlFingersGrasp pCTRLlHandFist '
                            'pCTRLlFingersFist'
       for finger in ('Index', 'Mid', 'Ring', 'Pinky') for joint in (2, 3)},
    **dict.fromkeys('neckLower neckUpper head'.split(),
                    'pCTRLTorsoSlump pCTRLNeckHeadBend pCTRLNeckHeadTwist pCTRLNeckHeadSide-Side'),
    'upperTeeth': '',
    'lowerTeeth': '',
    'lPectoral': 'pCTRLArmsUpDwn pCTRLArmsUpDwnLeft pCTRLArmsUpLeft pCTRLBreastsUp-Down '
                 'pCTRLlBreastUp-Down pCTRLBreastsIn-Out pCTRLBreastsSide-Side pCTRLlBreastSide-Side',
}

# Face rows: the controls of each kind that move the bones of one face region, as (Genesis 8,
# Genesis 8.1) name lists. The regions group bones that move together; the jaw, the inner left
# brow, the tongue root, the nose tip and the eyes have rows of their own. A sided face bone
# without a region (the inner right brow) takes its twin's row, mirrored, so that expressions
# mirror exactly.
FACE_REGION_CONTROLS = {
    'jaw': (
        """eCTRLSurprised_HD eCTRLSmileOpenFullFace_HD eCTRLvUW eCTRLvTH eCTRLvT eCTRLvSH eCTRLvS
           eCTRLvOW eCTRLvL eCTRLvIY eCTRLvIH eCTRLvF eCTRLvER eCTRLvEH eCTRLvEE eCTRLvAA
           eCTRLMouthClosed eCTRLJawOut-In eCTRLMouthOpen eCTRLFlirting_HD eCTRLJawSide-Side eCTRLvK""".split(),
        """facs_ctrl_SmileOpenFullFace facs_ctrl_Shock facs_ctrl_Afraid facs_jnt_JawRecess
           facs_ctrl_Angry facs_jnt_JawForward facs_ctrl_Surprised facs_ctrl_Flirting
           facs_jnt_JawOpen facs_jnt_JawRight facs_jnt_JawLeft""".split()),
    'tongueRoot': (
        """eCTRLTongueRaise-Lower""".split(),
        """facs_jnt_TongueUp facs_jnt_TongueRight facs_jnt_TongueLeft""".split()),
    'tongue': (
        """eCTRLTongueUp-Down eCTRLTongueSide-Side eCTRLTongueRaise-Lower eCTRLTongueNarrow-Wide
           eCTRLTongueIn-Out eCTRLTongueCurl eCTRLTongueBendTip""".split(),
        """facs_jnt_TongueUp facs_jnt_TongueTipBend facs_jnt_TongueRight facs_jnt_TongueLeft
           facs_bs_TongueTipWide facs_bs_TongueTipNarrow facs_bs_TongueOut facs_bs_TongueNarrow
           facs_bs_TongueIn""".split()),
    'mouth': (
        """eCTRLSmileOpenFullFace_HD eCTRLSmileFullFace_HD eCTRLMouthWideR eCTRLMouthWideL
           eCTRLMouthWide-NarrowR eCTRLMouthWide-NarrowL eCTRLMouthWide-Narrow
           eCTRLMouthSmileSimpleR eCTRLMouthSmileSimpleL eCTRLMouthSmileSimple eCTRLMouthSmile
           eCTRLMouthSide-SideR eCTRLMouthSide-SideL eCTRLMouthSide-Side eCTRLMouthOpenLipsClose
           eCTRLMouthNarrowR eCTRLMouthNarrowL eCTRLMouthFrown eCTRLMouthCornerUp-DownR
           eCTRLMouthCornerUp-DownL eCTRLMouthCornerUp-Down eCTRLMouthCornerForward-BackR
           eCTRLMouthCornerForward-BackL eCTRLMouthCornerForward-Back eCTRLMouthClosed
           eCTRLMouthBareTeeth eCTRLLipTopUp-DownR eCTRLLipTopUp-DownL eCTRLLipTopUp-Down
           eCTRLLipTopOut-InR eCTRLLipTopOut-InL eCTRLLipTopOut-In eCTRLLipsPuckerWide
           eCTRLLipsPucker eCTRLLipsPucker-Pressed eCTRLLipsPressed eCTRLLipsPartCenter
           eCTRLLipsPart eCTRLLipsClosed-BareTeeth eCTRLLipBottomUp-DownR eCTRLLipBottomUp-DownL
           eCTRLLipBottomUp-Down eCTRLLipBottomOut-InR eCTRLLipBottomOut-InL eCTRLLipBottomOut-In
           eCTRLCheeksSuckInR eCTRLCheeksSuckInL eCTRLCheekSlackR eCTRLCheekSlackL
           eCTRLCheeksBalloonR eCTRLCheeksBalloonPucker eCTRLCheeksBalloonL
           eCTRLCheeksBalloon-SuckInR eCTRLCheeksBalloon-SuckInL eCTRLCheeksBalloon-SuckIn
           eCTRLCheekFlexR eCTRLCheekFlexL eCTRLCheekFlex-SlackR eCTRLCheekFlex-SlackL
           eCTRLCheekFlex-Slack eCTRLCheekEyeFlexR eCTRLCheekEyeFlexL eCTRLCheekEyeFlex
           eCTRLCheekCrease""".split(),
        """facs_ctrl_MouthUpperUp facs_ctrl_MouthStretch facs_ctrl_MouthPress
           facs_ctrl_MouthLowerDown facs_ctrl_MouthFrown facs_ctrl_MouthDimple facs_ctrl_CheekSquint
           facs_ctrl_CheekPuff facs_ctrl_MouthSmile facs_cbs_MouthPuckerDetails_div2
           facs_bs_MouthUpperUpRight_div2 facs_bs_MouthUpperUpLeft_div2
           facs_bs_MouthStretchRight_div2 facs_bs_MouthStretchLeft_div2 facs_bs_MouthSmileRight_div2
           facs_bs_MouthSmileLeft_div2""".split()),
    'brow': (
        """eCTRLSurprised_HD eCTRLFrown_HD eCTRLAngry_HD eCTRLBrowUp-DownR eCTRLBrowUp-DownL
           eCTRLBrowUp-Down eCTRLBrowSqueezeR eCTRLBrowSqueezeL eCTRLBrowSqueeze
           eCTRLBrowOuterUp-DownR eCTRLBrowOuterUp-DownL eCTRLBrowOuterUp-Down
           eCTRLBrowInnerUp-DownR eCTRLBrowInnerUp-DownL eCTRLBrowInnerUp-Down""".split(),
        """facs_ctrl_Frown facs_ctrl_Angry facs_ctrl_MouthFrown facs_ctrl_BrowUp
           facs_ctrl_BrowInnerUp facs_ctrl_BrowDown facs_bs_MouthFrownRight_div2
           facs_bs_MouthFrownLeft_div2 facs_bs_BrowOuterUpRight_div2 facs_bs_BrowInnerUpRight_div2
           facs_bs_BrowInnerUpLeft_div2 facs_bs_BrowDownRight_div2 facs_bs_BrowOuterUpLeft_div2
           facs_bs_BrowDownLeft_div2""".split()),
    'innerBrowLeft': (
        """eCTRLEyesSquint-Widen eCTRLEyesSquint-WidenL eCTRLEyesSquintL eCTRLSurprised_HD
           eCTRLFrown_HD eCTRLAngry_HD eCTRLAfraid_HD eCTRLNoseWrinkle eCTRLBrowSqueeze
           eCTRLBrowSqueezeL eCTRLSmileOpenFullFace_HD eCTRLSmileFullFace_HD eCTRLShock_HD
           eCTRLFlirting_HD eCTRLEyesWidenL eCTRLBrowUp-Down eCTRLBrowUp-DownL eCTRLBrowInnerUp-Down
           eCTRLBrowInnerUp-DownL""".split(),
        """facs_ctrl_Shock facs_ctrl_Angry facs_ctrl_Frown""".split()),
    'nose': (
        """eCTRLNostrilsFlex eCTRLNoseWrinkle eCTRLNoseScrunch PHMNoseCompression_HD_div2""".split(),
        """facs_ctrl_NoseSneer facs_bs_NoseSneerRight_div2 facs_bs_NoseSneerLeft_div2
           facs_bs_NasalFlare_div2""".split()),
    'eyelids': (
        """eCTRLEyesWidenR eCTRLEyesWidenL eCTRLEyesSquintR eCTRLEyesSquintL eCTRLEyesSquint-WidenR
           eCTRLEyesSquint-WidenL eCTRLEyesSquint-Widen eCTRLEyesClosedR eCTRLEyesClosedL
           eCTRLEyesClosed eCTRLEyelidsUpperUpR eCTRLEyelidsUpperUpL eCTRLEyelidsUpperUp-DownR
           eCTRLEyelidsUpperUp-DownL eCTRLEyelidsUpperUp-Down eCTRLEyelidsUpperDownR
           eCTRLEyelidsUpperDownL eCTRLEyelidsLowerUpDownR eCTRLEyelidsLowerUpDownL
           eCTRLEyelidsLowerUpDown""".split(),
        """eCTRLEyesClosedR eCTRLEyesClosedL facs_jnt_EyeWideRight facs_jnt_EyeWideLeft
           facs_jnt_EyeBlinkRight facs_jnt_EyeBlinkLeft facs_ctrl_EyeWide facs_ctrl_EyeSquint
           facs_ctrl_EyeBlink facs_cbs_EyeWideRight_div2 facs_cbs_EyeWideLeft_div2
           facs_cbs_EyeBlinkRight_div2 facs_cbs_EyeBlinkLeft_div2 facs_bs_EyeSquintRight_div2
           facs_bs_EyeSquintLeft_div2""".split()),
    'noseTip': (
        """eCTRLSurprised_HD eCTRLAfraid_HD eCTRLNoseScrunch eCTRLNoseWrinkle eCTRLMouthSide-SideR
           eCTRLMouthSide-SideL eCTRLMouthSide-Side eCTRLMouthOpen eCTRLMouthSmileOpen
           eCTRLMouthOpenLipsClose eCTRLSmileOpenFullFace_HD eCTRLSmileFullFace_HD eCTRLShock_HD
           eCTRLFrown_HD eCTRLFlirting_HD eCTRLAngry_HD eCTRLNostrilsFlex PHMNoseCompression_HD_div2""".split(),
        """""".split()),
    'eyeLeft': (
        """eCTRLEyesUpDown eCTRLEyesSideSide eCTRLEyesCrossed""".split(),
        """facs_ctrl_EyeLookUp-Down facs_ctrl_EyeLookUp-DownLeft""".split()),
    'eyeRight': (
        """eCTRLEyesUpDown eCTRLEyesSideSide eCTRLEyesCrossed""".split(),
        """facs_ctrl_EyeLookUp-Down facs_ctrl_EyeLookUp-DownRight facs_ctrl_EyeLookSide-Side
           facs_ctrl_EyeLookSide-SideRight""".split()),
}
FACE_BONE_REGIONS = {
    **dict.fromkeys("""lowerJaw""".split(), 'jaw'),
    **dict.fromkeys("""tongue01""".split(), 'tongueRoot'),
    **dict.fromkeys("""tongue02 tongue03 tongue04""".split(), 'tongue'),
    **dict.fromkeys("""lNasolabialLower rNasolabialLower lNasolabialMouthCorner
                        rNasolabialMouthCorner lLipCorner lLipLowerOuter lLipLowerInner
                        LipLowerMiddle rLipLowerInner rLipLowerOuter rLipCorner LipBelow Chin
                        lCheekLower rCheekLower lJawClench rJawClench lCheekUpper rCheekUpper
                        lLipNasolabialCrease rLipNasolabialCrease lNasolabialUpper rNasolabialUpper
                        lNasolabialMiddle rNasolabialMiddle LipUpperMiddle lLipUpperOuter
                        lLipUpperInner rLipUpperInner rLipUpperOuter""".split(), 'mouth'),
    **dict.fromkeys("""rBrowMid rBrowOuter lBrowMid lBrowOuter CenterBrow""".split(), 'brow'),
    **dict.fromkeys("""lBrowInner""".split(), 'innerBrowLeft'),
    **dict.fromkeys("""MidNoseBridge lNostril rNostril lLipBelowNose rLipBelowNose""".split(), 'nose'),
    **dict.fromkeys("""lEyelidInner lEyelidUpperInner lEyelidUpper lEyelidUpperOuter lEyelidOuter
                        lEyelidLowerOuter lEyelidLower lEyelidLowerInner rEyelidInner
                        rEyelidUpperInner rEyelidUpper rEyelidUpperOuter rEyelidOuter
                        rEyelidLowerOuter rEyelidLower rEyelidLowerInner lSquintInner lSquintOuter
                        rSquintInner rSquintOuter""".split(), 'eyelids'),
    **dict.fromkeys("""Nose""".split(), 'noseTip'),
    **dict.fromkeys("""lEye""".split(), 'eyeLeft'),
    **dict.fromkeys("""rEye""".split(), 'eyeRight'),
}

# [SECTION] Sides and mirroring

def bone_side(name):
    """'l' or 'r' for a sided bone (lShin, rEye), '' for a centre bone (hip, lowerJaw, LipBelow)."""
    if len(name) > 1 and name[0] in 'lr' and name[1].isupper():
        return name[0]
    return ''


def mirror_bone(name):
    side = bone_side(name)
    return {'l': 'r', 'r': 'l'}[side] + name[1:] if side else name


# Left <-> right spellings of control names, tried in this order; a control is sided when one of
# them turns it into another name of the same table.
_SIDE_SPELLINGS = [('Left', 'Right'), ('pCTRLl', 'pCTRLr'), ('pPBMl', 'pPBMr'), ('_L', '_R'),
                   ('L_HD_div2', 'R_HD_div2')]


def control_side(name, table):
    """('l', twin) or ('r', twin) for a sided control, ('', name) for a centre one."""
    for left, right in _SIDE_SPELLINGS:
        if left in name and name.replace(left, right) in table:
            return 'l', name.replace(left, right)
        if right in name and name.replace(right, left) in table:
            return 'r', name.replace(right, left)
    if name[-1:] in ('L', 'R'):
        twin = name[:-1] + ('R' if name[-1] == 'L' else 'L')
        if twin in table:
            return name[-1].lower(), twin
    return '', name


def mirror_control(name, table):
    return control_side(name, table)[1]


def mirror_limits(limits):
    """Limits of the mirror image: X unchanged, Y and Z negated (and so swapped)."""
    (x0, x1), (y0, y1), (z0, z1) = limits
    return [[x0, x1], [-y1, -y0], [-z1, -z0]]


def mirror_motion(motion):
    """An ERC motion {axis: degrees} of the mirror image: X unchanged, Y and Z negated."""
    return {axis: (value if axis == 'X' else -value) for axis, value in motion.items()}


def bone_controls(kind):
    """The 170 per-bone control lists of a kind ('g8' or 'g81'), as lists of names by slot."""
    table = set(G8_CONTROLS if kind == 'g8' else G81_CONTROLS)
    rows = []
    for bone in BONE_NAMES:
        if bone in FACE_BONE_REGIONS:
            rows.append(list(FACE_REGION_CONTROLS[FACE_BONE_REGIONS[bone]][kind == 'g81']))
        elif bone in FACE_BONES and mirror_bone(bone) in FACE_BONE_REGIONS:
            twin = FACE_REGION_CONTROLS[FACE_BONE_REGIONS[mirror_bone(bone)]][kind == 'g81']
            rows.append([mirror_control(c, table) for c in twin])
        elif bone in BODY_BONE_CONTROLS:
            rows.append(BODY_BONE_CONTROLS[bone].split())
        elif mirror_bone(bone) in BODY_BONE_CONTROLS:
            rows.append([mirror_control(c, table) for c in BODY_BONE_CONTROLS[mirror_bone(bone)].split()])
        else:
            rows.append([])
    return rows


def dotted(names):
    return '.' + ''.join(n + '.' for n in names) if names else '.'


# [SECTION] Skeletons: rest origins (cm) of the left and centre bones of the female body, with
# their parents. Right bones mirror the left ones (x -> -x). The arms hang 45 degrees down in the
# figure's XY plane; a hand's bones are placed in its own frame (along the arm, forward, towards
# the palm).

ARM_DIR = (0.7071067811865476, -0.7071067811865476, 0.0)
PALM_DIR = (-0.7071067811865476, -0.7071067811865476, 0.0)


def along(start, dist, direction=ARM_DIR):
    return tuple(s + dist * d for s, d in zip(start, direction))


def in_hand(hand, a, b, c=0.0):
    """A point a cm along the arm, b cm forward and c cm towards the palm from the wrist."""
    return tuple(h + a * u + b * w + c * n for h, u, w, n in zip(hand, ARM_DIR, (0, 0, 1), PALM_DIR))


SHOULDER = (15.0, 139.5, -1.6)
ELBOW = along(SHOULDER, 29.0)
WRIST = along(ELBOW, 25.0)

FEMALE_BONES = [
    # name, parent, origin
    ('hip', '', (0, 102.5, 0.6)),
    ('pelvis', 'hip', (0, 102.5, 0.6)),
    ('lThighBend', 'pelvis', (8.6, 93.8, 1.0)),
    ('lThighTwist', 'lThighBend', (9.0, 75.0, 1.2)),
    ('lShin', 'lThighTwist', (9.6, 49.0, 0.9)),
    ('lFoot', 'lShin', (10.1, 8.5, -2.4)),
    ('lMetatarsals', 'lFoot', (10.2, 3.8, 2.8)),
    ('lToe', 'lMetatarsals', (10.6, 1.9, 12.0)),
    ('lSmallToe4', 'lToe', (13.6, 1.5, 12.0)),
    ('lSmallToe4_2', 'lSmallToe4', (13.9, 1.2, 13.3)),
    ('lSmallToe3', 'lToe', (12.5, 1.6, 13.0)),
    ('lSmallToe3_2', 'lSmallToe3', (12.7, 1.3, 14.5)),
    ('lSmallToe2', 'lToe', (11.3, 1.7, 13.8)),
    ('lSmallToe2_2', 'lSmallToe2', (11.4, 1.4, 15.5)),
    ('lSmallToe1', 'lToe', (9.9, 1.8, 14.2)),
    ('lSmallToe1_2', 'lSmallToe1', (9.9, 1.5, 16.1)),
    ('lBigToe', 'lToe', (8.3, 1.9, 13.4)),
    ('lBigToe_2', 'lBigToe', (8.0, 1.6, 16.6)),
    ('abdomenLower', 'hip', (0, 105.5, 0.8)),
    ('abdomenUpper', 'abdomenLower', (0, 112.5, 1.2)),
    ('chestLower', 'abdomenUpper', (0, 121.0, 0.6)),
    ('chestUpper', 'chestLower', (0, 130.0, -0.6)),
    ('lCollar', 'chestUpper', (2.6, 141.0, 1.8)),
    ('lShldrBend', 'lCollar', SHOULDER),
    ('lShldrTwist', 'lShldrBend', along(SHOULDER, 12.0)),
    ('lForearmBend', 'lShldrTwist', ELBOW),
    ('lForearmTwist', 'lForearmBend', along(ELBOW, 11.0)),
    ('lHand', 'lForearmTwist', WRIST),
    ('lThumb1', 'lHand', in_hand(WRIST, 2.0, 3.0, 1.5)),
    ('lThumb2', 'lThumb1', in_hand(WRIST, 5.0, 4.5, 2.5)),
    ('lThumb3', 'lThumb2', in_hand(WRIST, 8.0, 5.5, 3.0)),
    ('lCarpal1', 'lHand', in_hand(WRIST, 1.5, 1.5)),
    ('lIndex1', 'lCarpal1', in_hand(WRIST, 9.5, 2.5)),
    ('lIndex2', 'lIndex1', in_hand(WRIST, 13.5, 2.6)),
    ('lIndex3', 'lIndex2', in_hand(WRIST, 16.0, 2.6)),
    ('lCarpal2', 'lHand', in_hand(WRIST, 1.5, 0.5)),
    ('lMid1', 'lCarpal2', in_hand(WRIST, 10.0, 0.6)),
    ('lMid2', 'lMid1', in_hand(WRIST, 14.5, 0.6)),
    ('lMid3', 'lMid2', in_hand(WRIST, 17.3, 0.6)),
    ('lCarpal3', 'lHand', in_hand(WRIST, 1.5, -0.6)),
    ('lRing1', 'lCarpal3', in_hand(WRIST, 9.6, -1.4)),
    ('lRing2', 'lRing1', in_hand(WRIST, 13.8, -1.5)),
    ('lRing3', 'lRing2', in_hand(WRIST, 16.5, -1.5)),
    ('lCarpal4', 'lHand', in_hand(WRIST, 1.3, -1.5)),
    ('lPinky1', 'lCarpal4', in_hand(WRIST, 8.8, -3.2)),
    ('lPinky2', 'lPinky1', in_hand(WRIST, 12.0, -3.4)),
    ('lPinky3', 'lPinky2', in_hand(WRIST, 14.0, -3.5)),
    ('neckLower', 'chestUpper', (0, 144.5, -2.2)),
    ('neckUpper', 'neckLower', (0, 149.0, -1.4)),
    ('head', 'neckUpper', (0, 153.5, -0.6)),
    ('upperTeeth', 'head', (0, 152.6, 6.8)),
    ('lowerJaw', 'head', (0, 155.6, 1.6)),
    ('lowerTeeth', 'lowerJaw', (0, 151.8, 6.6)),
    ('tongue01', 'lowerJaw', (0, 152.0, 2.8)),
    ('tongue02', 'tongue01', (0, 152.3, 4.3)),
    ('tongue03', 'tongue02', (0, 152.5, 5.6)),
    ('tongue04', 'tongue03', (0, 152.6, 6.7)),
    ('lowerFaceRig', 'head', (0, 154.0, 3.5)),
    ('lNasolabialLower', 'lowerFaceRig', (2.6, 151.0, 8.0)),
    ('lNasolabialMouthCorner', 'lowerFaceRig', (2.9, 152.2, 7.8)),
    ('lLipCorner', 'lowerFaceRig', (2.4, 152.2, 8.6)),
    ('lLipLowerOuter', 'lowerFaceRig', (1.5, 151.6, 9.4)),
    ('lLipLowerInner', 'lowerFaceRig', (0.6, 151.5, 9.8)),
    ('LipLowerMiddle', 'lowerFaceRig', (0, 151.5, 9.9)),
    ('LipBelow', 'lowerFaceRig', (0, 150.6, 9.4)),
    ('Chin', 'lowerFaceRig', (0, 149.2, 8.9)),
    ('lCheekLower', 'lowerFaceRig', (4.4, 152.3, 6.6)),
    ('BelowJaw', 'lowerFaceRig', (0, 148.6, 4.4)),
    ('lJawClench', 'lowerFaceRig', (5.2, 152.6, 2.8)),
    ('upperFaceRig', 'head', (0, 158.5, 3.5)),
    ('lBrowInner', 'upperFaceRig', (1.3, 161.4, 9.6)),
    ('lBrowMid', 'upperFaceRig', (3.1, 161.8, 9.1)),
    ('lBrowOuter', 'upperFaceRig', (4.9, 161.3, 7.8)),
    ('CenterBrow', 'upperFaceRig', (0, 161.1, 9.9)),
    ('MidNoseBridge', 'upperFaceRig', (0, 159.7, 9.7)),
    ('lEyelidInner', 'upperFaceRig', (2.0, 159.6, 8.7)),
    ('lEyelidUpperInner', 'upperFaceRig', (2.5, 160.1, 8.9)),
    ('lEyelidUpper', 'upperFaceRig', (3.2, 160.3, 9.0)),
    ('lEyelidUpperOuter', 'upperFaceRig', (3.9, 160.1, 8.7)),
    ('lEyelidOuter', 'upperFaceRig', (4.4, 159.6, 8.3)),
    ('lEyelidLowerOuter', 'upperFaceRig', (3.9, 159.1, 8.6)),
    ('lEyelidLower', 'upperFaceRig', (3.2, 158.9, 8.8)),
    ('lEyelidLowerInner', 'upperFaceRig', (2.5, 159.1, 8.8)),
    ('lSquintInner', 'upperFaceRig', (2.4, 158.5, 8.9)),
    ('lSquintOuter', 'upperFaceRig', (4.3, 158.7, 8.3)),
    ('lCheekUpper', 'upperFaceRig', (4.1, 157.2, 8.3)),
    ('Nose', 'upperFaceRig', (0, 156.4, 10.8)),
    ('lNostril', 'Nose', (0.9, 155.5, 10.1)),
    ('lLipBelowNose', 'upperFaceRig', (0.7, 154.2, 10.0)),
    ('lLipNasolabialCrease', 'upperFaceRig', (2.1, 154.3, 9.3)),
    ('lNasolabialUpper', 'upperFaceRig', (2.4, 155.3, 9.1)),
    ('lNasolabialMiddle', 'upperFaceRig', (2.9, 153.8, 8.6)),
    ('LipUpperMiddle', 'upperFaceRig', (0, 152.9, 10.2)),
    ('lLipUpperOuter', 'upperFaceRig', (1.5, 152.7, 9.7)),
    ('lLipUpperInner', 'upperFaceRig', (0.6, 152.9, 10.0)),
    ('lEye', 'head', (3.2, 159.6, 8.0)),
    ('lEar', 'head', (7.2, 158.0, 0.2)),
    ('lPectoral', 'chestUpper', (7.0, 127.5, 7.5)),
]

FEMALE_HEIGHT = 170.0
MALE_HEIGHT = 180.0
# The male body: the female one scaled to his height, with the arms 1.5 cm further out and
# flatter pectorals.
MALE_ARM_OFFSET = 1.5
MALE_PECTORAL_DEPTH = -1.5
ARM_BONE_WORDS = ('Shldr', 'Forearm', 'Hand', 'Thumb', 'Carpal', 'Index', 'Mid', 'Ring', 'Pinky')

# A fitted bodysuit carries these bones of the body it is made for.
BODYSUIT_BONES = set('''hip pelvis lThighBend lThighTwist lShin abdomenLower abdomenUpper chestLower
    chestUpper lCollar lShldrBend lShldrTwist lForearmBend lForearmTwist neckLower neckUpper'''.split())

# [SECTION] Rotation orders and limits (degrees, [min, max] for X, Y, Z) of left and centre bones.
# Left bend axes: a thigh swings forward with negative X and out with positive Z; a shin bends back
# with positive X; an abdomen bends forward with positive X; an arm rises with positive Z and
# swings forward with negative Y; fingers curl towards the palm with negative Z.

def limits(x, y, z):
    return [list(x), list(y), list(z)]


BONE_RIGS = {
    # name: (rotation order, limits)
    'hip': ('YZX', limits((-180, 180), (-180, 180), (-180, 180))),
    'pelvis': ('YZX', limits((-20, 25), (-20, 20), (-20, 20))),
    'lThighBend': ('XYZ', limits((-115, 35), (-20, 20), (-20, 85))),
    'lThighTwist': ('YZX', limits((-5, 5), (-55, 45), (-5, 5))),
    'lShin': ('XYZ', limits((-3, 155), (-25, 25), (-8, 8))),
    'lFoot': ('XYZ', limits((-40, 80), (-25, 25), (-30, 30))),
    'lMetatarsals': ('XYZ', limits((-20, 30), (-5, 5), (-10, 10))),
    'lToe': ('XYZ', limits((-50, 35), (-10, 10), (-10, 10))),
    **dict.fromkeys('lSmallToe4 lSmallToe3 lSmallToe2 lSmallToe1 lBigToe'.split(),
                    ('XYZ', limits((-30, 70), (-15, 15), (-10, 10)))),
    **dict.fromkeys('lSmallToe4_2 lSmallToe3_2 lSmallToe2_2 lSmallToe1_2 lBigToe_2'.split(),
                    ('XYZ', limits((-20, 80), (-5, 5), (-5, 5)))),
    **dict.fromkeys('abdomenLower abdomenUpper'.split(),
                    ('YZX', limits((-30, 60), (-30, 30), (-30, 30)))),
    **dict.fromkeys('chestLower chestUpper'.split(), ('YZX', limits((-25, 40), (-25, 25), (-25, 25)))),
    'lCollar': ('YZX', limits((-30, 30), (-26, 17), (-10, 40))),
    'lShldrBend': ('YZX', limits((-40, 40), (-110, 40), (-60, 135))),
    'lShldrTwist': ('XYZ', limits((-95, 80), (-10, 10), (-10, 10))),
    'lForearmBend': ('YZX', limits((-110, 20), (-110, 20), (-20, 20))),
    'lForearmTwist': ('XYZ', limits((-90, 90), (-10, 10), (-10, 10))),
    'lHand': ('ZYX', limits((-30, 30), (-30, 30), (-80, 70))),
    'lThumb1': ('YZX', limits((-30, 30), (-40, 40), (-40, 40))),
    'lThumb2': ('YZX', limits((-20, 20), (-20, 20), (-60, 20))),
    'lThumb3': ('YZX', limits((-20, 20), (-20, 20), (-80, 20))),
    **dict.fromkeys('lCarpal1 lCarpal2 lCarpal3 lCarpal4'.split(),
                    ('ZYX', limits((-5, 5), (-10, 10), (-15, 5)))),
    **{f'l{f}1': ('ZYX', limits((-10, 10), (-20, 20), (-95, 20))) for f in ('Index', 'Mid', 'Ring', 'Pinky')},
    **{f'l{f}2': ('ZYX', limits((-5, 5), (-5, 5), (-105, 5))) for f in ('Index', 'Mid', 'Ring', 'Pinky')},
    **{f'l{f}3': ('ZYX', limits((-5, 5), (-5, 5), (-90, 5))) for f in ('Index', 'Mid', 'Ring', 'Pinky')},
    **dict.fromkeys('neckLower neckUpper'.split(), ('YZX', limits((-40, 40), (-40, 40), (-40, 40)))),
    'head': ('YZX', limits((-35, 30), (-30, 30), (-30, 30))),
    'lPectoral': ('YZX', limits((-15, 15), (-15, 15), (-15, 15))),
    # Face bones (not clamped by default).
    'upperTeeth': ('XYZ', limits((-10, 10), (-10, 10), (-10, 10))),
    'lowerTeeth': ('XYZ', limits((-10, 10), (-10, 10), (-10, 10))),
    'lowerJaw': ('XYZ', limits((-5, 30), (-10, 10), (-10, 10))),
    **dict.fromkeys('tongue01 tongue02 tongue03 tongue04'.split(),
                    ('XYZ', limits((-30, 30), (-30, 30), (-30, 30)))),
    'lEye': ('YXZ', limits((-30, 30), (-40, 40), (-10, 10))),
}
FACE_BONE_RIG = ('XYZ', limits((-30, 30), (-30, 30), (-30, 30)))
# Bones whose rotations are not clamped by default: the hip carries the whole figure's turn.
UNCLAMPED_BODY_BONES = {'hip'}
BONE_TRANSLATION_LIMIT = 1000.0

FACE_BONES = set(BONE_NAMES[91:168])


def bone_rig(name):
    """(rotation order, limits, clamped) of any table bone."""
    side = bone_side(name)
    base = mirror_bone(name) if side == 'r' else name
    order, lims = BONE_RIGS.get(base, FACE_BONE_RIG if base in FACE_BONES else None)
    if side == 'r':
        lims = mirror_limits(lims)
    return order, lims, name not in FACE_BONES and name not in UNCLAMPED_BODY_BONES


def body_bones(body):
    """The bones of a body ('female', 'male' or 'bodysuit') in table order (parents first)."""
    placed = {}
    for name, parent, origin in FEMALE_BONES:
        placed[name] = (parent, origin)
        if bone_side(name) == 'l':
            twin_parent = mirror_bone(parent)
            placed[mirror_bone(name)] = (twin_parent, (-origin[0], origin[1], origin[2]))
    assert sorted(placed) == sorted(BONE_NAMES), set(BONE_NAMES) ^ set(placed)
    bones = []
    for name in BONE_NAMES:
        parent, (x, y, z) = placed[name]
        if body == 'male':
            k = MALE_HEIGHT / FEMALE_HEIGHT
            x, y, z = x * k, y * k, z * k
            if bone_side(name) and name[1:].startswith(ARM_BONE_WORDS):
                x += MALE_ARM_OFFSET if x > 0 else -MALE_ARM_OFFSET
            if 'Pectoral' in name:
                z += MALE_PECTORAL_DEPTH
        if body == 'bodysuit':
            if name.replace('r', 'l', 1) not in BODYSUIT_BONES and name not in BODYSUIT_BONES:
                continue
        # Round once and mirror the rounded value, so that left and right are exact mirror images.
        x = round(abs(x), 4) * (1 if x >= 0 else -1)
        order, lims, clamped = bone_rig(name)
        bones.append([name, parent, [x, round(y, 4), round(z, 4)], order, lims, clamped])
    return bones


# [SECTION] ERC motions: degrees per unit of control that a body control adds to a left or centre
# bone's rotation channels. Right bones take the mirrored motion of their left twin, except for
# the centre controls in ANTISYMMETRIC, which move both sides the same way.

FINGERS = ('Index', 'Mid', 'Ring', 'Pinky')
SPREAD = {'Index': -10, 'Mid': -2, 'Ring': 5, 'Pinky': 12}  # degrees about Y per unit of spread
CARPAL_OF = {'Index': 'lCarpal1', 'Mid': 'lCarpal2', 'Ring': 'lCarpal3', 'Pinky': 'lCarpal4'}


def per_finger(first, second=None, third=None, carpal=None):
    """A motion of every finger's joints (and carpal): each argument is a motion or a function of
    the finger's name giving one."""
    out = {}
    for finger in FINGERS:
        for bone, motion in ((f'l{finger}1', first), (f'l{finger}2', second), (f'l{finger}3', third),
                             (CARPAL_OF[finger], carpal)):
            if motion is not None:
                out[bone] = motion(finger) if callable(motion) else motion
    return out


def thumb(first, second, third):
    return {'lThumb1': first, 'lThumb2': second, 'lThumb3': third}


def toes(small, small2=None, big=None, big2=None):
    out = {}
    for i in (1, 2, 3, 4):
        out[f'lSmallToe{i}'] = small
        if small2:
            out[f'lSmallToe{i}_2'] = small2
    if big:
        out['lBigToe'] = big
    if big2:
        out['lBigToe_2'] = big2
    return out


BODY_MOTIONS = {
    'pCTRLHipBend': {'hip': {'X': 10}, 'pelvis': {'X': -10}, 'lThighBend': {'X': -45}, 'lFoot': {'X': 10},
                     'abdomenLower': {'X': 12}, 'abdomenUpper': {'X': 12}, 'chestLower': {'X': 8},
                     'chestUpper': {'X': 8}},
    'pCTRLHipBendFwd': {'hip': {'X': 15}, 'lThighBend': {'X': -30}, 'lFoot': {'X': 8},
                        'abdomenLower': {'X': 10}, 'abdomenUpper': {'X': 10}},
    'pCTRLHipBendBck': {'hip': {'X': -15}, 'pelvis': {'X': -10}, 'lThighBend': {'X': 20}, 'lFoot': {'X': -8},
                        'abdomenLower': {'X': -10}, 'abdomenUpper': {'X': -10}, 'chestLower': {'X': -6},
                        'chestUpper': {'X': -6}},
    'pCTRLKneesUp': {'lThighBend': {'X': -60}, 'lShin': {'X': 70}, 'lFoot': {'X': -10}},
    'pCTRLKneesUpLeft': {'lThighBend': {'X': -60}, 'lShin': {'X': 70}, 'lFoot': {'X': -10}},
    'pCTRLLegsSpread': {'lThighBend': {'Z': 20}, 'lThighTwist': {'Y': 10}},
    'pCTRLLegsSpreadLeft': {'lThighBend': {'Z': 20}, 'lThighTwist': {'Y': 10}},
    'pCTRLlFootTwist': {'lShin': {'Y': 8}, 'lFoot': {'Z': 20}},
    'pCTRLlFootHeeledShoe': {'lFoot': {'X': 25}, 'lMetatarsals': {'X': -10}, 'lToe': {'X': -15}},
    'pCTRLlFootTipToes': {'lFoot': {'X': 45}, 'lMetatarsals': {'X': -15}, 'lToe': {'X': -40}},
    'pCTRLlFootRoll': {'lFoot': {'X': 30}},
    'pCTRLlToesSmallCurl': toes({'X': 30}, {'X': 35}, {'X': 25}, {'X': 30}),
    'pCTRLlToesFanDown': {'lSmallToe4': {'X': 25}, 'lSmallToe3': {'X': 20}, 'lSmallToe2': {'X': 15},
                          'lSmallToe1': {'X': 10}},
    'pCTRLlPinkyToeBend': {'lSmallToe4': {'X': 40}},
    'pCTRLlRingToeBend': {'lSmallToe3': {'X': 40}},
    'pCTRLlMidToeBend': {'lSmallToe2': {'X': 40}},
    'pCTRLlIndexToeBend': {'lSmallToe1': {'X': 40}},
    'pCTRLlBigToeBend': {'lBigToe': {'X': 40}},
    'pCTRLlToesSpread': {'lSmallToe4': {'Y': 12}, 'lSmallToe3': {'Y': 6}, 'lSmallToe1': {'Y': -4},
                         'lBigToe': {'Y': -10}},
    'pCTRLTorsoSlump': {'abdomenLower': {'X': 10}, 'abdomenUpper': {'X': 10}, 'chestLower': {'X': 8},
                        'chestUpper': {'X': 8}, 'neckLower': {'X': 6}, 'neckUpper': {'X': -3},
                        'head': {'X': -8}},
    'pCTRLWaistBend': {'abdomenLower': {'X': 20}, 'abdomenUpper': {'X': 20}, 'chestLower': {'X': 10},
                       'chestUpper': {'X': 10}},
    'pCTRLWaistTwist': {'abdomenLower': {'Y': 10}, 'abdomenUpper': {'Y': 10}, 'chestLower': {'Y': 8},
                        'chestUpper': {'Y': 8}},
    'pCTRLWaistSide': {'abdomenLower': {'Z': 10}, 'abdomenUpper': {'Z': 10}, 'chestLower': {'Z': 6},
                       'chestUpper': {'Z': 6}},
    'pCTRLNeckHeadBend': {'neckLower': {'X': 10}, 'neckUpper': {'X': 10}, 'head': {'X': 15}},
    'pCTRLNeckHeadTwist': {'neckLower': {'Y': 15}, 'neckUpper': {'Y': 15}, 'head': {'Y': 20}},
    'pCTRLNeckHeadSide-Side': {'neckLower': {'Z': 10}, 'neckUpper': {'Z': 10}, 'head': {'Z': 10}},
    'pCTRLArmsUpDwn': {'lCollar': {'Z': 10}, 'lShldrBend': {'Z': 50}, 'lShldrTwist': {'X': 5},
                       'lForearmTwist': {'X': 5}, 'lPectoral': {'Z': 5}},
    'pCTRLArmsUpDwnLeft': {'lCollar': {'Z': 10}, 'lShldrBend': {'Z': 50}, 'lShldrTwist': {'X': 5},
                           'lForearmTwist': {'X': 5}, 'lPectoral': {'Z': 5}},
    'pCTRLArmsUpLeft': {'lCollar': {'Z': 20}, 'lShldrBend': {'Z': 90}, 'lShldrTwist': {'X': 10},
                        'lPectoral': {'Z': 8}},
    'pCTRLArmsDownLeft': {'lCollar': {'Z': -5}, 'lShldrBend': {'Z': -40}, 'lShldrTwist': {'X': -5},
                          'lForearmTwist': {'X': -5}},
    'pCTRLShldrsFrntBck': {'lCollar': {'Y': -15}, 'lShldrBend': {'Y': -5}},
    'pCTRLArmsFrntBck': {'lCollar': {'Y': -5}, 'lShldrBend': {'Y': -45}},
    'pCTRLArmsFrntBckLeft': {'lCollar': {'Y': -5}, 'lShldrBend': {'Y': -45}},
    'pCTRLShouldersShrug': {'lCollar': {'Z': 15}, 'lShldrBend': {'Z': -10}},
    'pCTRLBreastsUp-Down': {'lPectoral': {'X': -10}},
    'pCTRLlBreastUp-Down': {'lPectoral': {'X': -10}},
    'pCTRLBreastsIn-Out': {'lPectoral': {'Y': 8}},
    'pCTRLBreastsSide-Side': {'lPectoral': {'Y': 10}},
    'pCTRLlBreastSide-Side': {'lPectoral': {'Y': 10}},
    'pCTRLlHandFist': {**per_finger({'Z': -70}, {'Z': -90}, {'Z': -60}, {'Z': -5}),
                       **thumb({'Y': -20}, {'Z': -30}, {'Z': -40})},
    'pCTRLlFingersFist': per_finger({'Z': -70}, {'Z': -90}, {'Z': -60}, {'Z': -5}),
    'pCTRLlHandGrasp': {**per_finger({'Z': -35}, {'Z': -40}, {'Z': -30}, {'Z': -3}),
                        **thumb({'Y': -15}, {'Z': -20}, {'Z': -20})},
    'pCTRLlFingersGrasp': per_finger({'Z': -35}, {'Z': -40}, {'Z': -30}, {'Z': -3}),
    'pCTRLlHandSpread': {**per_finger(lambda f: {'Y': SPREAD[f]}, carpal=lambda f: {'Y': SPREAD[f] * 0.4}),
                         **thumb({'Y': -15}, {'Z': 10}, {'Z': 8})},
    'pCTRLlHandChop': {**per_finger(lambda f: {'Y': -SPREAD[f] * 0.5}, carpal={'Z': -5}),
                       **thumb({'Y': 15}, {'Z': 5}, {'Z': 5})},
    'pCTRLlFingersInOut': per_finger({'Z': -30}, carpal={'Z': -3}),
    'pCTRLlFingersOut': per_finger({'Z': 20}, carpal={'Z': 2}),
    'pCTRLlFingersIn': per_finger({'Z': -30}, carpal={'Z': -4}),
    **{f'pCTRLl{f}Bend': {f'l{f}1': {'Z': -60}, f'l{f}2': {'Z': -80}, f'l{f}3': {'Z': -60}} for f in FINGERS},
    'pCTRLlThumbInOut': thumb({'Y': -20}, {'Y': -5}, {'Y': -2}),
    'pCTRLlThumbGrasp': thumb({'Y': -15}, {'Z': -20}, {'Z': -20}),
    'pCTRLlThumbFist': thumb({'Y': -20}, {'Z': -30}, {'Z': -40}),
    'pCTRLlThumbBend': thumb({'Z': -15}, {'Z': -35}, {'Z': -45}),
}
ANTISYMMETRIC = {'pCTRLWaistSide', 'pCTRLWaistTwist', 'pCTRLNeckHeadTwist', 'pCTRLNeckHeadSide-Side',
                 'pCTRLBreastsSide-Side'}

# Face controls move their bones by small turns. The axis and size come from a hash of the
# (left or centre) control and bone names, so they are stable and need no table; a centre control
# turns a centre bone only about X, which keeps the face mirror-symmetric; a sided control moves
# the bones of the other side a quarter as much.
FACE_TURN_MIN, FACE_TURN_MAX = 2.0, 12.0
OTHER_SIDE_SHARE = 0.25


def face_motion(control, bone, table):
    digest = hashlib.md5(f'{control}|{bone}'.encode()).digest()
    size = FACE_TURN_MIN + (FACE_TURN_MAX - FACE_TURN_MIN) * digest[1] / 255.0
    sign = 1 if digest[2] & 1 else -1
    c_side, b_side = control_side(control, table)[0], bone_side(bone)
    axis = 'X' if not c_side and not b_side else 'XYZ'[digest[0] % 3]
    if c_side and b_side and c_side != b_side:
        size *= OTHER_SIDE_SHARE
    return {axis: round(sign * size, 3)}


def motion(control, bone, table):
    """Degrees per unit that control adds to bone's rotation channels, {axis: degrees}."""
    c_side, twin = control_side(control, table)
    mirrored = bone_side(bone) == 'r' or (not bone_side(bone) and c_side == 'r')
    if mirrored:
        base_control, base_bone = twin, mirror_bone(bone)
    else:
        base_control, base_bone = control, bone
    if bone in FACE_BONES:
        m = face_motion(base_control, base_bone, table)
    else:
        m = BODY_MOTIONS[base_control][base_bone]
    if mirrored and not (not c_side and control in ANTISYMMETRIC):
        m = mirror_motion(m)
    return m


# [SECTION] Controls: ranges, and which are morphs of the figure's object instead of figure
# properties. Correctives (pJCM, pPBM) are morphs driven by their bones.

ONE_WAY_WORDS = ('Fwd', 'Bck', 'Fist', 'Grasp', 'Chop', 'Curl', 'FanDown', 'HeeledShoe', 'TipToes',
                 'Shrug', 'Slump', 'Flatten', 'HangForward', 'Crossed', 'FlexBiceps', 'KneesUp')
TWO_WAY_WORDS = ('UpDwn', 'InOut', 'UpDown', 'Side', 'Twist', 'Roll', 'Bend', 'Spread')


def control_range(name):
    """(min, max) of a control: -1 to 1 for controls that move both ways, else 0 to 1."""
    if name.startswith(('pJCM', 'pPBM', 'facs_bs_', 'facs_cbs_', 'facs_jnt_')):
        return 0.0, 1.0
    if '-' in name or 'FrntBck' in name:
        return -1.0, 1.0
    if any(word in name for word in ONE_WAY_WORDS):
        return 0.0, 1.0
    if any(word in name for word in TWO_WAY_WORDS):
        return -1.0, 1.0
    return 0.0, 1.0


G8_MORPHS = {'ePHMCheekCreaseL', 'ePHMCheekCreaseR', 'CTRLCheeksDimpleCreaseHD',
             'PHMCheeksDimpleCreaseL_HD_div2', 'PHMCheeksDimpleCreaseR_HD_div2'}

# Correctives, both kinds: (morph, driving bone, its channel, morph units per degree). Right
# ones mirror the left ones.
CORRECTIVES = [
    ('pJCMFlexGluteClench_L', 'lThighBend', 'XRotate', 1 / 35.0),
    ('pJCMFlexQuad_L', 'lShin', 'XRotate', 1 / 135.0),
    ('pPBMlBreastsFlatten', 'lPectoral', 'YRotate', 1 / 15.0),
    ('pPBMlBreastsHangForward', 'lPectoral', 'XRotate', 1 / 15.0),
]


def rig(kind):
    """The controls and links of a kind ('g8' or 'g81')."""
    table_list = G8_CONTROLS if kind == 'g8' else G81_CONTROLS
    table = set(table_list)
    correctives = []
    for name, bone, channel, scalar in CORRECTIVES:
        twin = name.replace('_L', '_R').replace('pPBMl', 'pPBMr')
        twin_scalar = scalar if channel == 'XRotate' else -scalar
        correctives += [(name, bone, channel, scalar), (twin, mirror_bone(bone), channel, twin_scalar)]
    corrective_names = [c[0] for c in correctives]

    controls = []
    for name in table_list + [n for n in corrective_names if n not in table]:
        lo, hi = control_range(name)
        morph = (name.startswith('facs_') or name in corrective_names or
                 (kind == 'g8' and name in G8_MORPHS))
        controls.append([name, lo, hi, 0.0, morph])

    links = []
    for slot, names in enumerate(bone_controls(kind)):
        bone = BONE_NAMES[slot]
        for control in names:
            assert control in table, (kind, bone, control)
            for axis, degrees in sorted(motion(control, bone, table).items()):
                links.append([bone, axis + 'Rotate', control, '', degrees])
    for name, bone, channel, scalar in correctives:
        links.append([name, '', bone, channel, round(scalar, 7)])
    return controls, links


# [SECTION] Figures and props

FIGURES = [
    # name, label, body, rig
    ('Genesis8Female', 'Genesis 8 Female', 'female', 'genesis8'),
    ('Genesis8Male', 'Genesis 8 Male', 'male', 'genesis8'),
    ('Genesis8_1Female', 'Genesis 8.1 Female', 'female', 'genesis81'),
    ('Genesis8_1Male', 'Genesis 8.1 Male', 'male', 'genesis81'),
    # Another kind of figure: the same bones and controls, a name the plug-in does not recognise.
    ('Genesis3Female', 'Genesis 3 Female', 'female', 'genesis8'),
    # Clothing made for the female body; DzFigureFactory::fitToFigure() puts it on a figure.
    ('FittedBodysuit', 'Fitted Bodysuit', 'bodysuit', ''),
]
RIGS = {'genesis8': 'g8', 'genesis81': 'g81'}


def female_only_controls(rig_name):
    """The controls of a rig that only a female body has (the breast controls): a male figure of the
    rig goes without them, as the real male figures do."""
    table = G8_CONTROLS if RIGS[rig_name] == 'g8' else G81_CONTROLS
    return [c for c in table if 'breast' in c.lower()]


def body_box(body):
    scale = MALE_HEIGHT / FEMALE_HEIGHT if body == 'male' else 1.0
    return [[-68 * scale, 0.0, -15 * scale], [68 * scale, FEMALE_HEIGHT * scale, 17 * scale]]


def index():
    figures = []
    for name, label, body, rig_name in FIGURES:
        box = [[round(v, 4) for v in corner] for corner in body_box('female' if body == 'bodysuit' else body)]
        entry = {'name': name, 'label': label, 'type': 'figure', 'skeleton': body,
                 'rig': rig_name, 'origin': [0, 0, 0], 'rotationOrder': 'XYZ', 'box': box}
        if body == 'male':
            entry['withoutControls'] = female_only_controls(rig_name)
        figures.append(entry)
    # A 40 cm cube standing on the ground, its centre point at the middle of its base.
    figures.append({'name': 'Box', 'label': 'Box', 'type': 'prop', 'origin': [0, 0, 0],
                    'rotationOrder': 'XYZ', 'box': [[-20, 0, -20], [20, 40, 20]]})
    return figures


# [SECTION] Checks of the data against the tables' own rules

def check():
    assert len(BONE_NAMES) == 170 and len(set(BONE_NAMES)) == 170
    assert len(G8_CONTROLS) == 250 and len(set(G8_CONTROLS)) == 250
    assert len(G81_CONTROLS) == 248 and len(set(G81_CONTROLS)) == 248
    assert all(n.startswith('pCTRL') for n in G8_CONTROLS[:97] + G81_CONTROLS[:97])
    assert sorted(G8_CONTROLS[:97]) == sorted(G81_CONTROLS[:97])
    assert not any(n.startswith('p') for n in G8_CONTROLS[97:242])
    assert all(n.startswith(('pJCM', 'pPBM')) for n in G8_CONTROLS[242:])
    assert G81_CONTROLS[97:99] == ['eCTRLEyesClosedR', 'eCTRLEyesClosedL']
    assert all(n.startswith('facs_') for n in G81_CONTROLS[99:])
    assert set(FACE_BONE_REGIONS) <= FACE_BONES
    for kind, table, allowed in (('g8', G8_CONTROLS, set(G8_CONTROLS[97:242])),
                                 ('g81', G81_CONTROLS, set(G81_CONTROLS[97:]))):
        rows = bone_controls(kind)
        for slot, names in enumerate(rows):
            assert len(names) == len(set(names)), (kind, slot)
            assert set(names) <= set(table), (kind, BONE_NAMES[slot], set(names) - set(table))
            if BONE_NAMES[slot] in FACE_BONES and BONE_NAMES[slot] != 'lowerJaw':
                assert set(names) <= allowed, (kind, BONE_NAMES[slot])
        # Left and right rows mirror each other; only the eyes of 8.1 differ, as the tables fix them.
        for slot, names in enumerate(rows):
            twin = BONE_NAMES.index(mirror_bone(BONE_NAMES[slot]))
            if not (kind == 'g81' and BONE_NAMES[slot] in ('lEye', 'rEye')):
                assert sorted(mirror_control(c, set(table)) for c in names) == sorted(rows[twin]), \
                    (kind, BONE_NAMES[slot])
        # The right leg's example row.
        assert rows[BONE_NAMES.index('rThighBend')] == (
            'pCTRLKneesUp pCTRLKneesUpRight pCTRLHipBend pCTRLHipBendFwd pCTRLHipBendBck '
            'pCTRLLegsSpread pCTRLLegsSpreadRight').split()
        assert rows[BONE_NAMES.index('rShldrTwist')] == (
            'pCTRLArmsUpDwn pCTRLArmsUpDwnRight pCTRLArmsUpRight pCTRLArmsDownRight').split()
    for body in ('female', 'male'):
        bones = {b[0]: b for b in body_bones(body)}
        for name, (_, parent, origin, order, lims, clamped) in bones.items():
            twin = bones[mirror_bone(name)]
            assert twin[2] == [-origin[0], origin[1], origin[2]], name
            assert twin[4] == mirror_limits(lims) and twin[3] == order and twin[5] == clamped, name
            assert parent == '' or list(bones).index(parent) < list(bones).index(name), name
            assert all(lo < 0 < hi or lo <= 0 <= hi for lo, hi in lims), name


# [SECTION] Output

def rows_json(key, rows):
    body = ',\n'.join('  ' + json.dumps(r, separators=(',', ':')) for r in rows)
    return f' "{key}": [\n{body}\n ]'


def write(path, text):
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'host', 'figures')
    os.makedirs(out, exist_ok=True)
    check()
    files = ['figures.json']
    write(os.path.join(out, 'figures.json'), '{\n "format": 1,\n%s\n}\n' % rows_json('figures', index()))
    for body in ('female', 'male', 'bodysuit'):
        name = f'skeleton_{body}.json'
        files.append(name)
        write(os.path.join(out, name),
              '{\n "format": 1,\n "translationLimit": %s,\n%s\n}\n'
              % (json.dumps(BONE_TRANSLATION_LIMIT), rows_json('bones', body_bones(body))))
    for rig_name, kind in RIGS.items():
        controls, links = rig(kind)
        name = f'rig_{rig_name}.json'
        files.append(name)
        write(os.path.join(out, name), '{\n "format": 1,\n%s,\n%s\n}\n'
              % (rows_json('controls', controls), rows_json('links', links)))
    write(os.path.join(out, 'figures.qrc'),
          '<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/figures">\n'
          + ''.join(f'  <file>{f}</file>\n' for f in files) + '</qresource>\n</RCC>\n')
    g8, g81 = bone_controls('g8'), bone_controls('g81')
    write(os.path.join(out, 'face_bone_controls.txt'),
          ''.join(f'{slot} {BONE_NAMES[slot]} {dotted(g8[slot])} {dotted(g81[slot])}\n'
                  for slot in range(170) if BONE_NAMES[slot] in FACE_BONES))


if __name__ == '__main__':
    main()
