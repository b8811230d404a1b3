/*
 * Declares the two stored layouts of a postponed punishment and a mapping class for each. Both map
 * to the same in-memory type, so the rest of the program does not depend on the layout in use. The
 * values are copied by one shared template, and the references are declared per layout because
 * their types differ.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/types/Type3Etats.h"
#include "school/viescolaire/ReportPunition.h"

#include <cstdint>

// "REPORTPUNITION": the postponements of punishments; the place and both supervisors are
// optional.
struct TypeNetReportPunition {
    uint32_t Ident;
    TDateTime DateReport;
    uint32_t PlaceReport;
    uint32_t IdentLieuDossier;
    uint32_t IdentPersonnelSurveillant;
    uint32_t IdentProfesseurSurveillant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetReportPunition, TAV_CHAMP(Ident), TAV_CHAMP(DateReport),
                             TAV_CHAMP(PlaceReport), TAV_CHAMP(IdentLieuDossier),
                             TAV_CHAMP(IdentPersonnelSurveillant),
                             TAV_CHAMP(IdentProfesseurSurveillant))

// Below 26 a state followed; it is no longer read.
struct TypeNetReportPunitionAvant26_0_0 {
    uint32_t Ident;
    TDateTime DateReport;
    uint32_t PlaceReport;
    uint32_t IdentLieuDossier;
    uint32_t IdentPersonnelSurveillant;
    uint32_t IdentProfesseurSurveillant;
    // Stays declared although its value is not copied, because the record must keep the layout of
    // the rows already stored.
    Type3Etats Etat;
};
// Etat is listed here too, last as in the struct; dropping it would describe a shorter record than
// the one stored.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetReportPunitionAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(DateReport), TAV_CHAMP(PlaceReport),
                             TAV_CHAMP(IdentLieuDossier), TAV_CHAMP(IdentPersonnelSurveillant),
                             TAV_CHAMP(IdentProfesseurSurveillant), TAV_CHAMP(Etat))

struct TValeursNetReportPunition {
    // Serves both layouts, which name these two fields alike. Etat is left out, so the state of an
    // older row does not reach memory. The place and supervisors are handled by the references,
    // not here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateReport = ADe.DateReport;
        AVers.PlaceReport = ADe.PlaceReport;
    }
};

// Takes the value copy from the shared base and adds only the references typed for the current
// record.
struct TDescriptionNetReportPunition : TValeursNetReportPunition {
    static const TReferenceVuz<TypeReportPunition, TypeNetReportPunition> References[3];
};

struct TDescriptionNetReportPunitionAvant26_0_0 : TValeursNetReportPunition {
    static const TReferenceVuz<TypeReportPunition, TypeNetReportPunitionAvant26_0_0> References[3];
};

class TNetReportPunition : public TNetRelationVuz<TypeReportPunition, TypeNetReportPunition,
                                                  TDescriptionNetReportPunition> {
    TAV_CLASSE(TNetReportPunition, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Built on a different base template from the current class, the one for older layouts. A change
// to the current record must leave this class and its record as they are, since bases below 26
// depend on them.
class TNetReportPunitionAvant26_0_0
    : public TNetRelationAncienneVuz<TypeReportPunition, TypeNetReportPunitionAvant26_0_0,
                                     TDescriptionNetReportPunitionAvant26_0_0> {
    TAV_CLASSE(TNetReportPunitionAvant26_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in Dizudo and timetable bases, from 12 in a Dorvane base, always in the
// others; the older layout below 26.
struct TInstanciateurReportPunition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
