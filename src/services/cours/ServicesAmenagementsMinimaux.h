#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The stand-in of the homework-book service until that service is built: each operation
// does its real work when the course has no entry on the weeks (nothing to do), and refuses
// with EOperationNonApplicable "non implémenté : <opération> sur le cours <n>" when entries
// exist, so that a school without a homework book is served truly and nothing is skipped in
// silence.

class TServiceCahierDeTexteMinimal : public TServiceDizudo, public IServiceCahierDeTexte {
    TAV_INTERFACES(TServiceCahierDeTexteMinimal, TServiceDizudo, IServiceCahierDeTexte)
    TAV_CLASSE(TServiceCahierDeTexteMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCahierDeTexte,
                                     bool ASuppressionFichierExterne,
                                     TypeOptionOperationTableau AOption) override;
    // Nothing detached when the course has no entry on the weeks.
    void DetacherCDTsDuCours(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                             TCardinalDynArray &ACDTsDetaches) override;
    void RattacherAuCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours,
                          bool AActualiserDateTAF, bool AVerifierRelationsTAFEleve) override;
    // The links deleted in one transaction when none of their detachments holds an entry that
    // the deletion of a teacher, group, class or class part would bring into line.
    void MAJDetachementSurSuppressionRessource(TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource) override;

protected:
    void DefinirProxies() override;
};
