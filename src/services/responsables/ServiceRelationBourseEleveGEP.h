/*
 * Declares the grant-link service once as a macro list and once as a class. The list gives the
 * parameters their direction and name, and the description made from it is what the .cpp reads to
 * build its proxy. Changing a signature therefore means changing the list, the override and the
 * body together.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/familles/RelationBourseEleveGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The grants of the imported pupils. The array deletion holds one transaction under
// OOT_AnnulerSiErreur, so an element in error undoes the deletions before it.
#define TAV_METHODES_IServiceRelationBourseEleveGEP(METHODE)                                       \
    METHODE(void, CreerSurModele, (VAR, TypeRelationBourseEleveGEP, ARelationBourseEleveGEP),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleveGEP), (ENTREE, uint32_t, ANumeroBourse),   \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationBourseEleveGEP))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
// DefinirProxies finds methods and parameters by their text names, such as "ANumeroBourse".
// Renaming one in the list above needs the same change in those strings, which the compiler does
// not check.
TAV_INTERFACE_DECRITE(IServiceRelationBourseEleveGEP, IInterface,
                      "{94E465C6-45FC-4BDD-AE5B-C1D50807D436}",
                      TAV_METHODES_IServiceRelationBourseEleveGEP)

class TServiceRelationBourseEleveGEP : public TServiceDizudo,
                                       public IServiceRelationBourseEleveGEP {
    TAV_INTERFACES(TServiceRelationBourseEleveGEP, TServiceDizudo, IServiceRelationBourseEleveGEP)
    TAV_CLASSE(TServiceRelationBourseEleveGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The record goes by non-const reference, matching VAR in the list.
    void CreerSurModele(TypeRelationBourseEleveGEP &ARelationBourseEleveGEP,
                        uint32_t &ANumeroCree) override;
    // ANumeroCree is 0 if the creation throws.
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroBourse, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationBourseEleveGEP) override;
    // Elements are handled one by one through Supprimer, so its check applies to each number.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
