/*
 * Deletes a course on the real tables together with the rows that point at it. The call is noted
 * first, may then be refused, and only after that are the dependent rows deleted, the course last.
 * A refused call thus leaves its trace in Appels but touches no table.
 */
#pragma once

#include "services/support/FauxServicesCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/professeurs/PrecisionDroit.h"

#include <QString>

// The facade's deletion of one course: its relations, links, cancellations, labels and rights
// precisions go with it.
class TFacadeSuppressionEssai : public TFauxFacadeCours {
    TAV_CLASSE(TFacadeSuppressionEssai, TFauxFacadeCours)
public:
    using TFauxFacadeCours::TFauxFacadeCours;
    TypeRefus SupprimerUnique(const TypeDateEffet &, uint32_t ACours,
                              const TypeOptionsSuppressionCours &AOptions) override {
        uint8_t octet = 0;
        // Packs the first five options into one byte, option i on bit i: options 0 and 3 give 1 +
        // 8 = 9.
        for (int i = 0; i < 5; ++i)
            if (AOptions.Contient(TypeOptionSuppressionCours(i))) octet |= uint8_t(1u << i);
        Appels.append(QStringLiteral("supprimer %1 options %2").arg(ACours).arg(octet));
        if (Refuser) return TypeRefus{CODE_REFUS_COURS_CLOTURE};
        TBaseViVur &b = *BaseViVur();
        b.XiRelationCoursRessource->Supprimer(b.XiRelationCoursRessource->RelationsDuCours(ACours));
        // The course may stand on either side of a substitute link, so both lookups are joined
        // before the single deletion.
        TCardinalDynArray liens = b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ACours);
        liens.append(b.XiRelationCoursSubstitut->RelationsDuCoursNormal(ACours));
        b.XiRelationCoursSubstitut->Supprimer(liens);
        b.XiAnnulationCours->Supprimer(b.XiAnnulationCours->AnnulationsDuCours(ACours));
        b.XiRelationCoursEtiquette->Supprimer(
            b.XiRelationCoursEtiquette->DeCoursSurDomaine(ACours, DomainePlein));
        b.XiPrecisionDroit->SupprimerNumeros(b.XiPrecisionDroit->PrecisionsDuCours(ACours));
        b.XiCours->Supprimer({ACours});
        return {};
    }
};
