#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a course label: the user, or the predefined label of what happened to a course.
// Ordinals are the stored values.
enum TypeOrigineCreationEtiquetteCours : uint8_t {
    OCEC_Utilisateur,
    OCEC_Pre_AbsProfMotifAdmn,
    OCEC_Pre_AbsProfMotifPerso,
    OCEC_Pre_AbsProfMotifAcc,
    OCEC_Pre_AbsenceClasse,
    OCEC_Pre_AnnuleParConseil,
    OCEC_Pre_Annule,
    OCEC_Pre_Deplace,
    OCEC_Pre_Exceptionnel,
    OCEC_Pre_Maintenu,
    OCEC_Pre_Modifie,
    OCEC_Pre_Permanence,
    OCEC_Pre_Remplacement,
    OCEC_Pre_ATraiter,
    OCEC_Pre_Reporte, // the course that does not take place
    OCEC_Pre_Report,  // the course held in its stead
    OCEC_Pre_ReservationSalle,
    OCEC_Pre_ChangementSalle,
    OCEC_Pre_ReservationMateriel,
    OCEC_Pre_ChangementMatiere,
    OCEC_Pre_AnnuleParSessionConseil
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationEtiquetteCours, u"OCEC_Utilisateur",
                          u"OCEC_Pre_AbsProfMotifAdmn", u"OCEC_Pre_AbsProfMotifPerso",
                          u"OCEC_Pre_AbsProfMotifAcc", u"OCEC_Pre_AbsenceClasse",
                          u"OCEC_Pre_AnnuleParConseil", u"OCEC_Pre_Annule", u"OCEC_Pre_Deplace",
                          u"OCEC_Pre_Exceptionnel", u"OCEC_Pre_Maintenu", u"OCEC_Pre_Modifie",
                          u"OCEC_Pre_Permanence", u"OCEC_Pre_Remplacement", u"OCEC_Pre_ATraiter",
                          u"OCEC_Pre_Reporte", u"OCEC_Pre_Report", u"OCEC_Pre_ReservationSalle",
                          u"OCEC_Pre_ChangementSalle", u"OCEC_Pre_ReservationMateriel",
                          u"OCEC_Pre_ChangementMatiere", u"OCEC_Pre_AnnuleParSessionConseil")
using TypeOriginesCreationEtiquetteCours =
    TEnsembleDe<TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur,
                OCEC_Pre_AnnuleParSessionConseil>;

// Every origin but the user's.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesPredefinies = [] {
    TypeOriginesCreationEtiquetteCours r = TypeOriginesCreationEtiquetteCours::Plein();
    r.Exclure(OCEC_Utilisateur);
    return r;
}();
// The labels of courses that do not take place, and of those that do: together every
// predefined origin, once.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesCoursNonAssures{
    OCEC_Pre_AbsProfMotifAdmn, OCEC_Pre_AbsProfMotifPerso,      OCEC_Pre_AbsProfMotifAcc,
    OCEC_Pre_AbsenceClasse,    OCEC_Pre_AnnuleParConseil,       OCEC_Pre_Annule,
    OCEC_Pre_Reporte,          OCEC_Pre_AnnuleParSessionConseil};
inline constexpr TypeOriginesCreationEtiquetteCours OriginesCoursAssures{
    OCEC_Pre_Deplace,
    OCEC_Pre_Exceptionnel,
    OCEC_Pre_Maintenu,
    OCEC_Pre_Modifie,
    OCEC_Pre_Permanence,
    OCEC_Pre_Remplacement,
    OCEC_Pre_ATraiter,
    OCEC_Pre_Report,
    OCEC_Pre_ReservationSalle,
    OCEC_Pre_ChangementSalle,
    OCEC_Pre_ReservationMateriel,
    OCEC_Pre_ChangementMatiere};
