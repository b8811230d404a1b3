#include "services/responsables/ServiceCoordonnees.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"

#include "data/tables/coeur/ResultatsBase.h"
#include "data/tables/references/Referencement.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceCoordonnees::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoordonnees>();
    LierNumerosParNom(*info, {{"ANumeroCree", b.XiCoordonnees},
                              {"ANumeroCoordonnees", b.XiCoordonnees},
                              {"AAncienNumero", b.XiCoordonnees},
                              {"ANouveauNumero", b.XiCoordonnees}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

TPtr<IResultat>
TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const QString &AAncienIndicatif,
                                                       const QString &ANouvelIndicatif,
                                                       TypeOptionOperationTableau AOption) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    const TCardinalDynArray lignes = table.TousLesNumeros();
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            VerifierArticleModifiable(&table, ANumero);
            TypeCoordonnees c = table.GetExistant(ANumero);
            if (c.TelephonePortable.Indicatif().compare(AAncienIndicatif, Qt::CaseInsensitive) != 0)
                return;
            c.TelephonePortable.SetIndicatif(ANouvelIndicatif);
            table.Modifier(ANumero, c);
        },
        lignes, AOption, CreerResultatModificationTableauPartielle(false), &table);
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees &ACoordonnees, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiCoordonnees->Creer(ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees,
                                            TypeCoordonnees &ACoordonnees) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    VerifierArticleModifiable(&table, ANumeroCoordonnees);
    ACoordonnees.Ident = table.GetExistant(ANumeroCoordonnees).Ident;
    table.Modifier(ANumeroCoordonnees, ACoordonnees);
}

void TServiceCoordonnees::FaireSurChangement(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                             bool AAvecSuppression) {
    if (AAncienNumero == ANouveauNumero) return;
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    if (table.Existe(ANouveauNumero) && table.Referencements().EstReference(ANouveauNumero))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    if (AAvecSuppression && table.Existe(AAncienNumero)) Supprimer(AAncienNumero);
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    VerifierArticleSupprimable(&table, ANumeroCoordonnees);
    table.Supprimer(TCardinalDynArray{ANumeroCoordonnees});
}
