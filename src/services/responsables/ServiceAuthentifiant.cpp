#include "services/responsables/ServiceAuthentifiant.h"

#include "verify/contrats/ServiceResponsable.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ResultatsBase.h"
#include "data/tables/references/Referencement.h"

#include "core/dates/DateHeure.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceAuthentifiant::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceAuthentifiant>();
    LierNumerosParNom(*info, {{"ANumeroCree", b.XiAuthentifiant},
                              {"ANumeroAuthentifiant", b.XiAuthentifiant},
                              {"AAncienNumero", b.XiAuthentifiant},
                              {"ANouveauNumero", b.XiAuthentifiant}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceAuthentifiant::Creer(TypeAuthentifiant &AAuthentifiant, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiAuthentifiant->Creer(AAuthentifiant);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant,
                                     TypeAuthentifiant &AAuthentifiant, bool AActualiserDate) {
    TXiAuthentifiant &table = *BaseViVur()->XiAuthentifiant;
    VerifierArticleModifiable(&table, ANumeroAuthentifiant);
    AAuthentifiant.Ident = table.GetExistant(ANumeroAuthentifiant).Ident;
    if (AActualiserDate) AAuthentifiant.DateModifMDP = Maintenant();
    table.Modifier(ANumeroAuthentifiant, AAuthentifiant);
}

void TServiceAuthentifiant::ModifierLogin(uint32_t ANumeroAuthentifiant,
                                          const TypeLoginChiffre &ALogin) {
    TXiAuthentifiant &table = *BaseViVur()->XiAuthentifiant;
    VerifierArticleModifiable(&table, ANumeroAuthentifiant);
    ModifierArticle(table, ANumeroAuthentifiant, [&](TypeAuthentifiant &A) { A.Login = ALogin; });
}

void TServiceAuthentifiant::ModifierMotDePasse(uint32_t ANumeroAuthentifiant,
                                               const TypeMotDePasseChiffre &AMotDePasse) {
    TXiAuthentifiant &table = *BaseViVur()->XiAuthentifiant;
    VerifierArticleModifiable(&table, ANumeroAuthentifiant);
    ModifierArticle(table, ANumeroAuthentifiant, [&](TypeAuthentifiant &A) {
        A.MotDePasse = AMotDePasse;
        A.MD5MotDePasse = TypeEmpreinteMD5{};
        A.DateModifMDP = Maintenant();
    });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant,
                                                      bool AMasquerMotDePasse) {
    TXiAuthentifiant &table = *BaseViVur()->XiAuthentifiant;
    VerifierArticleModifiable(&table, ANumeroAuthentifiant);
    ModifierArticle(table, ANumeroAuthentifiant,
                    [&](TypeAuthentifiant &A) { A.MasquerMDP = AMasquerMotDePasse; });
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t AAncienNumero, uint32_t ANouveauNumero) {
    if (AAncienNumero == ANouveauNumero) return;
    TXiAuthentifiant &table = *BaseViVur()->XiAuthentifiant;
    // A credential belongs to one owner: taking over one in use would share it.
    if (table.Existe(ANouveauNumero) && table.Referencements().EstReference(ANouveauNumero))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    if (table.Existe(AAncienNumero)) Supprimer(AAncienNumero);
}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiAuthentifiant, ANumeroAuthentifiant);
    TGardeTransaction garde(OuvrirTransaction());
    // The guardian holding the row gets a fresh one of that kind (or none) first, so that no
    // row names a deleted credential.
    TXiResponsable &responsables = *b.XiResponsable;
    const std::pair<TCardinalDynArray, TypeGenreAuthentifiant> detenteurs[] = {
        {responsables.ResponsablesDeAuthentifiant(ANumeroAuthentifiant), GAut_Dizudo},
        {responsables.ResponsablesDeAuthentifiantENT(ANumeroAuthentifiant), GAut_ENT},
        {responsables.ResponsablesDeAuthentifiantCAS(ANumeroAuthentifiant), GAut_CAS},
        {responsables.ResponsablesDeAuthentifiantImportENT(ANumeroAuthentifiant), GAut_ImportENT}};
    for (const auto &[liste, genre] : detenteurs) {
        if (liste.isEmpty()) continue;
        DonnerService<IServiceResponsable>(b)->AffecterAuthentifiantInitialDeGenre(liste.first(),
                                                                                   genre);
        break;
    }
    b.XiAuthentifiant->Supprimer(TCardinalDynArray{ANumeroAuthentifiant});
    garde.Valider();
}
