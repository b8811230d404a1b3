#pragma once

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"

#include <cstdint>

// A calendar of one-week periods, weeks ADe to AA closed.
inline uint32_t CalendrierHebdomadaire(TBaseEcoleEssai &ABase, uint32_t ADe, uint32_t AA) {
    const uint32_t calendrier =
        ABase.XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Hebdo"), Hebdomadaire, 1});
    for (uint32_t s = 1; s <= 62; ++s) {
        TypePeriodeCalendrier p = ABase.XiPeriodeCalendrier->Defaut();
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = QStringLiteral("S%1").arg(s);
        p.DomainePeriode.Valeur = uint64_t(1) << s;
        p.EstCloturee = s >= ADe && s <= AA;
        TypeRelationAlternancePeriodeCalendrierCalendrier r =
            ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
        r.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->Creer(p);
        r.NumeroCalendrier = calendrier;
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    }
    return calendrier;
}
