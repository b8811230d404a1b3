#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/RelationRessourceEleve.h"
#include "school/types/GenreRessource.h"

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The interface (IServiceRelationRessourceEleveVuz) is declared with the verifiers, its lowest
// caller: verify/contrats/ServiceRelationRessourceEleveVuz.h.

// No transaction of its own: the callers open theirs. Besides the row it keeps in step the
// pupil's per-pupil part of each class concerned, the linked-parts query of the part's class
// and the pupil's stream. A follow-up that fails reaches the caller after the row was written,
// and the caller's transaction undoes both.
class TServiceRelationRessourceEleveVuz : public TServiceDizudo,
                                          public IServiceRelationRessourceEleveVuz {
    TAV_INTERFACES(TServiceRelationRessourceEleveVuz, TServiceDizudo,
                   IServiceRelationRessourceEleveVuz)
    TAV_CLASSE(TServiceRelationRessourceEleveVuz, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Nothing examined before the table's own checks. A class row gives a pupil without a
    // stream the class's.
    void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                        uint32_t ANumeroEleve, const TDateTime &ADateDebut,
                        const TDateTime &ADateFin, uint32_t &ANumeroCree) override;
    // The row takes the given values, its identifier kept; the classes of the row before and
    // after rebuild the pupil's part, lower number first.
    void Modifier(uint32_t ANumeroRelationRessourceEleve,
                  TypeRelationRessourceEleve &ARelationRessourceEleve) override;
    // A part row refreshes its class's linked parts before it goes.
    void Detruire(uint32_t ANumeroRelationRessourceEleve) override;
    TPtr<IResultat> DetruireTableau(std::span<const uint32_t> ATableauRelationsRessourceEleve,
                                    TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void ReconstruireSiPartitionnee(uint32_t AClasse, uint32_t AEleve);
    void RafraichirPartiesLiees(uint32_t APartie);
};
