#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/PrefsOptim.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The day-shape preferences that the automatic optimisation aims at, one row per resource.
// No transaction of its own; only the preferences table is touched.
#define TAV_METHODES_IServicePrefsOptim(METHODE)                                                   \
    METHODE(void, Creer, (VAR, TypePrefsOptim, APrefsOptim), (SORTIE, uint32_t, ANumeroCree))      \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroPrefsOptim),                                 \
            (VAR, TypePrefsOptim, APrefsOptim))                                                    \
    METHODE(void, CreerOuModifier, (VAR, TypePrefsOptim, APrefsOptim))                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPrefsOptim))                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauArticles),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServicePrefsOptim, IInterface, "{93658BE7-7297-4183-A5F2-A4D966B6E703}",
                      TAV_METHODES_IServicePrefsOptim)

class TServicePrefsOptim : public TServiceDizudo, public IServicePrefsOptim {
    TAV_INTERFACES(TServicePrefsOptim, TServiceDizudo, IServicePrefsOptim)
    TAV_CLASSE(TServicePrefsOptim, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row as given, without looking for one of the same resource (the table's unique
    // key refuses a second).
    void Creer(TypePrefsOptim &APrefsOptim, uint32_t &ANumeroCree) override;
    // The stored Ident is kept, and handed back in the record.
    void Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim &APrefsOptim) override;
    // Overwrites the resource's row, or creates it.
    void CreerOuModifier(TypePrefsOptim &APrefsOptim) override;
    void Supprimer(uint32_t ANumeroPrefsOptim) override;
    // No transaction: under OOT_AnnulerSiErreur the rows deleted before the failure stay
    // deleted. Successes are not counted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
