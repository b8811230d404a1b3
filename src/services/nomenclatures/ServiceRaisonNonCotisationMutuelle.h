/*
 * Declares a described interface and its class for the reasons, built straight on TServiceDizudo
 * rather than on the labelled nomenclature base. There is no creation from a model record and no
 * write of a whole record: the label is what a caller gives and may change later. The array
 * deletion answers with an IResultat, while the other methods return nothing.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/RaisonNonCotisationMutuelle.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// Why a pupil's family pays no insurance contribution. A deleted reason is cleared from its
// pupils first, in the deletion's transaction. The array deletion holds one transaction under
// OOT_AnnulerSiErreur only.
#define TAV_METHODES_IServiceRaisonNonCotisationMutuelle(METHODE)                                  \
    METHODE(void, Creer, (CONST, QString, ALibelle), (SORTIE, uint32_t, ANumeroCree))              \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroRaisonNonCotisationMutuelle),         \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRaisonNonCotisationMutuelle))               \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRaisonsNonCotisationMutuelle),                              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRaisonNonCotisationMutuelle, IInterface,
                      "{0C7E5B39-A4F2-4D81-96B3-E85A17D2C460}",
                      TAV_METHODES_IServiceRaisonNonCotisationMutuelle)

class TServiceRaisonNonCotisationMutuelle : public TServiceDizudo,
                                            public IServiceRaisonNonCotisationMutuelle {
    TAV_INTERFACES(TServiceRaisonNonCotisationMutuelle, TServiceDizudo,
                   IServiceRaisonNonCotisationMutuelle)
    TAV_CLASSE(TServiceRaisonNonCotisationMutuelle, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is purely an output: its value on entry is overwritten with 0 before the row is
    // created.
    void Creer(const QString &ALibelle, uint32_t &ANumeroCree) override;
    // The row must pass the table's test for modifiable rows before the label is written.
    void ModifierLibelle(uint32_t ANumeroRaisonNonCotisationMutuelle,
                         const QString &ALibelle) override;
    // Holds its own transaction, which lies inside that of SupprimerTableau when the latter opens
    // one.
    void Supprimer(uint32_t ANumeroRaisonNonCotisationMutuelle) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRaisonsNonCotisationMutuelle,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // The .cpp names methods and parameters as strings, so the compiler does not notice when one
    // of them changes here.
    void DefinirProxies() override;
};
