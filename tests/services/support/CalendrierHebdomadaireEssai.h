/*
 * Builds calendars for tests: one function adds a period and its link to a calendar, the other
 * calls it 62 times to get one period per week.
 */
#pragma once

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"

#include <cstdint>

// A period of the calendar over the weeks.
inline uint32_t AjouterPeriodeCalendrier(TBaseEcoleEssai &ABase, uint32_t ACalendrier,
                                         const QString &ALibelle, TypeDomaine ADomaine,
                                         bool ACloturee = false) {
    TypePeriodeCalendrier p = ABase.XiPeriodeCalendrier->Defaut();
    p.OrigineCreation = OCPC_Utilisateur;
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    p.EstCloturee = ACloturee;
    TypeRelationAlternancePeriodeCalendrierCalendrier r =
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
    // The period is created first because the link needs its number, which is also the result.
    r.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->Creer(p);
    r.NumeroCalendrier = ACalendrier;
    ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    return r.NumeroPeriodeCalendrier;
}

// A calendar of one-week periods, weeks ADe to AA closed.
inline uint32_t CalendrierHebdomadaire(TBaseEcoleEssai &ABase, uint32_t ADe, uint32_t AA) {
    const uint32_t calendrier =
        ABase.XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Hebdo"), Hebdomadaire, 1});
    // Week s is bit s of the domain: week 3 gives 1 << 3 = 8, and bit 0 stays unused. ADe 5 and AA
    // 7 close S5, S6 and S7; ADe above AA closes none.
    for (uint32_t s = 1; s <= 62; ++s)
        AjouterPeriodeCalendrier(ABase, calendrier, QStringLiteral("S%1").arg(s),
                                 TypeDomaine{uint64_t(1) << s}, s >= ADe && s <= AA);
    return calendrier;
}
