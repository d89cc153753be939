"""The cricketer's bones, and the solver that turns a described pose into bone rotations.

A pose is a dictionary of small vectors in model space (the figure faces +z, his right is +x):
    hips                    position
    pelvis, chest, head     Euler angles
    footL, footR            where the foot stands; y is its lift
    toeL, toeR              (pitch, yaw) of the foot; the knee points the same way unless kneeL, kneeR pull it aside
    handL, handR            the wrist's offset from the shoulder; beyond reach the arm is straight
    elbowL, elbowR          the way the elbow points
    grip, blade, face       with a bat: the top hand's place, the way to the toe, the way the face looks
    both                    1 when the right hand is on the handle too
"""
import numpy as np

from gltf import Node
from space import X, Y, Z, bend_limb, euler, lerp, look, perpendicular, smoothstep, swing, unit, vec

UPPER_ARM, FOREARM, PALM = 0.35, 0.32, 0.085
THIGH, SHIN, ANKLE_HEIGHT, FOOT_LENGTH = 0.49, 0.48, 0.11, 0.2
HAND_SPACING = 0.125
SHOULDER = vec(0.222, 1.665, 0)
ARM_LINE = unit((0.8, -0.6, 0))
ARM_TOP = np.cross(Z, ARM_LINE)
LEG_X = 0.108
SIDES = (("Left", "L", vec(-1, 1, 1)), ("Right", "R", vec(1, 1, 1)))


def along_arm(distance):
    return SHOULDER + ARM_LINE * distance


def _bones():
    bones = {"Hips": (None, vec(0, 1.12, 0)), "Spine": ("Hips", vec(0, 1.25, 0)), "Chest": ("Spine", vec(0, 1.44, 0)),
             "Neck": ("Chest", vec(0, 1.74, -0.01)), "Head": ("Neck", vec(0, 1.84, 0))}
    for side, _, flip in SIDES:
        arm = (("Shoulder", vec(0.05, 1.665, 0)), ("UpperArm", SHOULDER), ("LowerArm", along_arm(UPPER_ARM)),
               ("Hand", along_arm(UPPER_ARM + FOREARM)))
        leg = (("UpperLeg", vec(LEG_X, ANKLE_HEIGHT + SHIN + THIGH, 0)),
               ("LowerLeg", vec(LEG_X, ANKLE_HEIGHT + SHIN, 0)), ("Foot", vec(LEG_X, ANKLE_HEIGHT, 0)))
        for parent, chain in (("Chest", arm), ("Hips", leg)):
            for name, place in chain:
                bones[side + name] = (parent, place * flip)
                parent = side + name
    return bones


BONES = _bones()
JOINTS = {name: place for name, (_, place) in BONES.items()}

STANDING = dict(hips=(0, 1.10, 0), pelvis=(0, 0, 0), chest=(2, 0, 0), head=(0, 0, 0),
                footL=(-0.17, 0, 0), footR=(0.17, 0, 0), toeL=(0, -12), toeR=(0, 12), kneeL=(0, 0, 0), kneeR=(0, 0, 0),
                handL=(-0.09, -0.63, 0.08), handR=(0.09, -0.63, 0.08), elbowL=(-0.5, 0, -1), elbowR=(0.5, 0, -1))


def bone_nodes():
    return [Node(name, parent, place - (JOINTS[parent] if parent else 0)) for name, (parent, place) in BONES.items()]


class Posed:
    """Every bone's position and rotation in model space for one pose."""

    def __init__(self, pose):
        self.pose = pose = {name: vec(value) for name, value in pose.items()}
        self.at, self.turn = {"Hips": pose["hips"]}, {"Hips": euler(*pose["pelvis"])}
        self.hang("Spine", euler(*lerp(pose["pelvis"], pose["chest"], 0.55)))
        self.hang("Chest", euler(*pose["chest"]))
        self.hang("Neck", euler(*lerp(pose["chest"], pose["head"], 0.55)))
        self.hang("Head", euler(*pose["head"]))
        if "grip" in pose:
            self.turn["Bat"] = look(pose["blade"], pose["face"])
        for side in SIDES:
            self.leg(*side)
            self.arm(*side)
        if pose.get("both"):
            self.draw_bat_in()

    def draw_bat_in(self):
        """Brings the bat nearer when the bottom hand cannot reach the handle."""
        for _ in range(2):
            fist = self.at["RightHand"] + self.turn["RightHand"] @ ARM_LINE * PALM
            self.pose["grip"] = fist - self.turn["Bat"][:, 2] * HAND_SPACING
            for side in SIDES:
                self.arm(*side)

    def hang(self, bone, rotation):
        parent = BONES[bone][0]
        self.at[bone] = self.at[parent] + self.turn[parent] @ (JOINTS[bone] - JOINTS[parent])
        self.turn[bone] = rotation

    def leg(self, side, s, _):
        pitch, yaw = self.pose["toe" + s]
        roll = self.pose["pelvis"][2]
        lying = euler(0, 0, roll * smoothstep(15, 50, abs(roll)))  # the legs roll over with a diving body
        foot = lying @ euler(pitch, yaw)
        toe = vec(0, -ANKLE_HEIGHT, FOOT_LENGTH if pitch > 0 else -0.06)
        ankle = self.pose["foot" + s] + euler(0, yaw) @ (toe * (0, 0, 1)) - foot @ toe
        self.hang(side + "UpperLeg", None)
        hip = self.at[side + "UpperLeg"]
        knee_way = np.cross(unit(ankle - hip), lying @ euler(0, yaw) @ X) + self.pose["knee" + s]
        knee, ankle, hinge = bend_limb(hip, ankle, THIGH, SHIN, knee_way)
        bind = look(-Y, np.cross(-Y, Z)).T
        self.turn[side + "UpperLeg"] = look(knee - hip, hinge) @ bind
        self.hang(side + "LowerLeg", look(ankle - knee, hinge) @ bind)
        self.hang(side + "Foot", foot)

    def arm(self, side, s, flip):
        pose, chest, line = self.pose, self.turn["Chest"], ARM_LINE * flip
        hold = 0 if "grip" not in pose else 1 if s == "L" else float(pose["both"])
        self.hang(side + "Shoulder", chest)
        self.hang(side + "UpperArm", None)
        goal = self.at[side + "UpperArm"] + pose["hand" + s]
        if hold:
            blade = self.turn["Bat"][:, 2]
            handle = pose["grip"] if s == "L" else self.at["Bat"] + blade * HAND_SPACING
            goal = lerp(goal, handle, hold)
            # Leaning the knuckles their usual way round the handle stops a hand flipping when arm and bat line up.
            usual = lerp(chest @ Z * 0.45, self.turn["Bat"] @ vec(1, 0.5 * flip[0], 0), float(pose["both"]))

        # The collarbone follows the hand a little, which keeps a raised shoulder round.
        reach = chest.T @ unit(goal - self.at[side + "UpperArm"])
        self.turn[side + "Shoulder"] = chest @ euler(0, -flip[0] * 20 * reach[2], flip[0] * 22 * max(reach[1], -0.15))
        self.hang(side + "UpperArm", None)
        shoulder, wrist_goal = self.at[side + "UpperArm"], goal
        for _ in range(3 if hold else 1):
            elbow, wrist, hinge = bend_limb(shoulder, wrist_goal, UPPER_ARM, FOREARM, pose["elbow" + s])
            if hold:
                # The handle may lie slantwise across the palm, which spares the wrist a right angle.
                forearm = unit(handle - lerp(elbow, shoulder, 0.3))
                knuckles = unit(perpendicular(forearm + usual, blade) + blade * 0.75 * np.dot(forearm, blade))
                wrist_goal = goal - knuckles * PALM * hold
        bind = look(line, np.cross(line, -Z)).T
        self.turn[side + "UpperArm"] = look(elbow - shoulder, hinge) @ bind
        self.hang(side + "LowerArm", look(wrist - elbow, hinge) @ bind)
        hand = self.uncrossed(self.turn[side + "LowerArm"], line, wrist)
        if hold:
            hand = look(lerp(hand @ line, knuckles, hold), lerp(hand @ Z, blade, hold)) @ look(line, Z).T
        self.hang(side + "Hand", hand)
        if hold and s == "L":
            self.at["Bat"] = wrist + hand @ line * PALM

    def uncrossed(self, forearm, line, wrist):
        """The hand's rotation. Near the body's midline the fingers straighten, so that hands cup and do not cross."""
        across, fingers = self.turn["Chest"] @ X, forearm @ line
        nearness = smoothstep(0.26, 0.12, abs(np.dot(wrist - self.at["Chest"], across)))
        return swing(fingers, unit(fingers - across * np.dot(fingers, across) * nearness * 0.8)) @ forearm

    def local_rotation(self, bone):
        parent = "LeftHand" if bone == "Bat" else BONES[bone][0]
        return self.turn[parent].T @ self.turn[bone] if parent else self.turn[bone]
