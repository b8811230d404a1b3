#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/ProgrammationPunition.h"

#include <QString>

#include <cstdint>

// "PROGRAMMATIONPUNITION": one scheduled execution of a punishment, the punishment required,
// the place, the supervisors and the postponement optional. The state is a three-state value
// in memory and four bytes in the file, the ordinal in the lowest.
struct TypeNetProgrammationPunition {
    uint32_t Ident;
    uint32_t IdentPunition;
    double DateExecution;
    uint32_t PlaceExecution;
    TypeDuree DureeExecution;
    uint32_t IdentLieuDossier;
    uint32_t IdentPersonnelSurveillant;
    uint32_t IdentProfesseurSurveillant;
    double DateRealisation;
    uint32_t Etat;
    QString Commentaire;
    uint32_t IdentReportPunition;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProgrammationPunition, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPunition), TAV_CHAMP_DATE(DateExecution),
                             TAV_CHAMP(PlaceExecution), TAV_CHAMP(DureeExecution),
                             TAV_CHAMP(IdentLieuDossier), TAV_CHAMP(IdentPersonnelSurveillant),
                             TAV_CHAMP(IdentProfesseurSurveillant), TAV_CHAMP_DATE(DateRealisation),
                             TAV_CHAMP(Etat), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(IdentReportPunition))

struct TDescriptionNetProgrammationPunition {
    static const TReferenceVuz<TypeProgrammationPunition, TypeNetProgrammationPunition>
        References[5];
    static void CopierValeurs(const TypeNetProgrammationPunition &ADe,
                              TypeProgrammationPunition &AVers);
    static void CopierValeurs(const TypeProgrammationPunition &ADe,
                              TypeNetProgrammationPunition &AVers);
};

class TNetProgrammationPunition
    : public TNetRelationVuz<TypeProgrammationPunition, TypeNetProgrammationPunition,
                             TDescriptionNetProgrammationPunition> {
    TAV_CLASSE(TNetProgrammationPunition, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or timetable base, 10 in a Dorvane one, always in the others.
struct TInstanciateurProgrammationPunition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
