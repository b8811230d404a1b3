#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a competence pillar: the user, or which national domain it stands for.
// OCPIL_ANCIEN marks the pillars of the former common base, several of which may coexist.
// Ordinals are the stored values.
enum TypeOrigineCreationPilier : uint8_t {
    OCPIL_Utilisateur,
    OCPIL_LF,
    OCPIL_LVE,
    OCPIL_MATHINFO,
    OCPIL_ARTS,
    OCPIL_METHOD,
    OCPIL_CITOY,
    OCPIL_NATTECH,
    OCPIL_HUMAIN,
    OCPIL_INFCOM,
    OCPIL_ANCIEN,
    OCPIL_MAINTENANCEV,
    OCPIL_GARELEXTERNE,
    OCPIL_GARELPERS,
    OCPIL_GAINTERNE,
    OCPIL_GAPROJET,
    OCPIL_COMMERCE,
    OCPIL_PLACOMPO,
    OCPIL_ASSP,
    OCPIL_ELEEC,
    OCPIL_ACCU,
    OCPIL_MENUISIERA,
    OCPIL_CHAU,
    OCPIL_COND,
    OCPIL_CUIS,
    OCPIL_ESTH,
    OCPIL_LOGI,
    OCPIL_MEIN,
    OCPIL_REPA,
    OCPIL_REST,
    OCPIL_SEN,
    OCPIL_ETUD,
    OCPIL_TMSE,
    OCPIL_TRAN,
    OCPIL_USIN
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPilier, u"OCPIL_Utilisateur", u"OCPIL_LF",
                          u"OCPIL_LVE", u"OCPIL_MATHINFO", u"OCPIL_ARTS", u"OCPIL_METHOD",
                          u"OCPIL_CITOY", u"OCPIL_NATTECH", u"OCPIL_HUMAIN", u"OCPIL_INFCOM",
                          u"OCPIL_ANCIEN", u"OCPIL_MAINTENANCEV", u"OCPIL_GARELEXTERNE",
                          u"OCPIL_GARELPERS", u"OCPIL_GAINTERNE", u"OCPIL_GAPROJET",
                          u"OCPIL_COMMERCE", u"OCPIL_PLACOMPO", u"OCPIL_ASSP", u"OCPIL_ELEEC",
                          u"OCPIL_ACCU", u"OCPIL_MENUISIERA", u"OCPIL_CHAU", u"OCPIL_COND",
                          u"OCPIL_CUIS", u"OCPIL_ESTH", u"OCPIL_LOGI", u"OCPIL_MEIN", u"OCPIL_REPA",
                          u"OCPIL_REST", u"OCPIL_SEN", u"OCPIL_ETUD", u"OCPIL_TMSE", u"OCPIL_TRAN",
                          u"OCPIL_USIN")

// The national code of a predefined pillar ("D1-LF"); empty for the user's, OCPIL_ANCIEN and
// any value past the last.
QString CodeDeOrigineCreationPilier(TypeOrigineCreationPilier AOrigine);
// The domain of the common base ("D1.1" ... "D5") for OCPIL_LF to OCPIL_HUMAIN; empty
// otherwise.
QString CodeDomaineDeOrigineCreationPilier(TypeOrigineCreationPilier AOrigine);
// The first predefined origin whose code is ATexte, case counting; OCPIL_Utilisateur when
// none. The empty text gives OCPIL_ANCIEN, whose code is empty.
TypeOrigineCreationPilier OrigineCreationPilierDeCode(const QString &ATexte);
// "D1.1" ... "D5", exactly; OCPIL_Utilisateur for anything else.
TypeOrigineCreationPilier OrigineCreationPilierDeCodeDomaine(const QString &ATexte);
