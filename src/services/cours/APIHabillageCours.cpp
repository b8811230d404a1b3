/*
 * Forwards the naming of course groups to the direct service of the base, holding a TBlocageApi
 * for the length of each call. The dry run makes the same direct call inside a transaction, which
 * it cancels before handing back the refusal.
 */
#include "services/cours/APIHabillageCours.h"

#include "services/cours/BlocageApi.h"
#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"

void TAPIHabillageCours::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceHabillageCours::IID));
}

TypeCodeRefusNommageGroupeCours
TAPIHabillageCours::NommerGroupe(uint32_t ANumeroCours, bool AGenerationAutomatique,
                                 const QString &ANom, const TypeDomaine &ADomaine, bool APourTav,
                                 bool APourTest, std::span<const uint32_t> AGroupesTraites,
                                 uint32_t &ANumeroGroupe) {
    TBlocageApi blocage(*BaseViVur());
    return DonnerService<IServiceHabillageCoursDirect>(*BaseViVur())
        ->NommerGroupe(ANumeroCours, AGenerationAutomatique, ANom, ADomaine, APourTav, APourTest,
                       AGroupesTraites, ANumeroGroupe);
}

TypeRefusNommageGroupeCours TAPIHabillageCours::NommerGroupes(
    std::span<const uint32_t> AListeCours, bool AGenerationAutomatique, const QString &ANom,
    const TypeDomaine &ADomaine, bool APourTav, bool APourTest, TCardinalDynArray &ANumerosGroupe) {
    // The caller's list is emptied first, so nothing it held before the call can be taken for a
    // new group number.
    ANumerosGroupe.clear();
    TBlocageApi blocage(*BaseViVur());
    return DonnerService<IServiceHabillageCoursDirect>(*BaseViVur())
        ->NommerGroupes(AListeCours, AGenerationAutomatique, ANom, ADomaine, APourTav, APourTest,
                        ANumerosGroupe);
}

TypeRefusNommageGroupeCours
TAPIHabillageCours::TesterNommerGroupes(std::span<const uint32_t> AListeCours,
                                        const TypeDomaine &ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    // Declared after the block, so destroyed before it: the transaction is over by the time the
    // API events are let go.
    TGardeTransaction essai(OuvrirTransaction(true));
    TCardinalDynArray groupes;
    const TypeRefusNommageGroupeCours refus =
        DonnerService<IServiceHabillageCoursDirect>(*BaseViVur())
            ->NommerGroupes(AListeCours, true, QString(), ADomaine, true, true, groupes);
    // The refusal is already held in a local, so the cancel undoes the naming without losing the
    // answer.
    essai.Annuler();
    return refus;
}
