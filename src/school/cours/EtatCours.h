#pragma once

#include "core/serialisation/InfoType.h"
#include "school/cours/StatutCours.h"

#include <QString>

#include <cstdint>

// The placement state of a course, the lock kinds, and the state the interface draws.
// Ordinals are the stored values.
enum TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
TAV_INFO_TYPE_ENUMERATION(TypeEtatCours, u"EnEchec", u"Impose", u"Pose", u"APoser")
enum TypeVerrou : uint8_t { NonVerrouille, VerrouilleMemePlace };
TAV_INFO_TYPE_ENUMERATION(TypeVerrou, u"NonVerrouille", u"VerrouilleMemePlace")
enum TypeEtatUICours : uint8_t { uiEchec, uiNonPose, uiPose, uiVSouple, uiVRouge };
TAV_INFO_TYPE_ENUMERATION(TypeEtatUICours, u"uiEchec", u"uiNonPose", u"uiPose", u"uiVSouple",
                          u"uiVRouge")

// "" for a value without text.
QString StrEtatCours(TypeEtatCours AEtat);
QString StrEtatCoursFeminin(TypeEtatCours AEtat);
inline bool EstEtatImpose(TypeEtatCours AEtat) { return AEtat == Impose; }
// The image list's name for a state; a soft lock is blue on a replacement course.
QString NomImageEtatUICours(TypeEtatUICours AEtat, TypeStatutCours AStatut);
