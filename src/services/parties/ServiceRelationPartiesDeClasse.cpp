/*
 * Writes the link rows between class parts and keeps the linked-parts query in step with them.
 * Each single-row method writes the table first, then calls Invalider with the row's first part.
 * The array methods open one transaction and run the single-row method on each element through
 * ParcourirTableau, so invalidation follows row by row. A link is one-way: its inverse is a second
 * row with the two parts exchanged, which has to be asked for.
 */
#include "services/parties/ServiceRelationPartiesDeClasse.h"

#include "services/eleves/PartiesEleve.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationPartiesDeClasse::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *liens = base.XiRelationPartiesDeClasse;
    const auto info = InfoServiceInvocableAuto<IServiceRelationPartiesDeClasse>();
    // The model parameter is a whole record, so it needs the serializer of the link table; the
    // other parameters bound below are plain row numbers, each tied to the table it points into.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationPartiesDeClasse"),
                                         ::Creer<TSerialisateurParametreArticle>(liens));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", liens);
    LierNumerosArticle(*info, {"ModifierObligatoire", "Supprimer"},
                       "ANumeroRelationPartiesDeClasse", liens);
    LierNumerosArticle(*info, {"ModifierObligatoireTableau", "SupprimerTableau"},
                       "ATableauRelationsPartiesDeClasse.Elements", liens);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroPartie1", base.XiPartieDeClasse);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroPartie2", base.XiPartieDeClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationPartiesDeClasseVerifiee::IID));
}

// One part is enough, because a row belongs to the side of its first part; an inverse row is
// written by its own call, which invalidates the other side.
void TServiceRelationPartiesDeClasse::Invalider(uint32_t APartie1) {
    InvaliderPartiesLieesDeLaPartie(*BaseViVur(), APartie1);
}

void TServiceRelationPartiesDeClasse::CreerSurModele(
    TypeRelationPartiesDeClasse &ARelationPartiesDeClasse, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiRelationPartiesDeClasse->Creer(ARelationPartiesDeClasse);
    Invalider(ARelationPartiesDeClasse.NumeroPartie1);
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool ACreerLienInverse,
                                            uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    // Covers both rows: if the inverse creation throws, Valider is not reached and the first row
    // is not kept either.
    TGardeTransaction transaction(base);
    TypeRelationPartiesDeClasse r = base.XiRelationPartiesDeClasse->Defaut();
    r.NumeroPartie1 = ANumeroPartie1;
    r.NumeroPartie2 = ANumeroPartie2;
    r.Obligatoire = AObligatoire;
    ANumeroCree = base.XiRelationPartiesDeClasse->Creer(r);
    Invalider(ANumeroPartie1);
    if (ACreerLienInverse) {
        // With parts 12 and 15, the first pass writes 12 to 15 and this call writes 15 to 12.
        // Passing false ends the recursion after one level, and the inverse's number is dropped
        // because the caller receives the first row's.
        uint32_t inverse = 0;
        Creer(ANumeroPartie2, ANumeroPartie1, AObligatoire, false, inverse);
    }
    transaction.Valider();
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse,
                                                          bool AObligatoire) {
    TXiRelationPartiesDeClasse &liens = *BaseViVur()->XiRelationPartiesDeClasse;
    // The caller gives the link's number alone, so the change itself picks up the first part from
    // the row for the invalidation after it.
    uint32_t partie = 0;
    ModifierArticle(liens, ANumeroRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse &R) {
        R.Obligatoire = AObligatoire;
        partie = R.NumeroPartie1;
    });
    Invalider(partie);
}

TPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    std::span<const uint32_t> ATableauRelationsPartiesDeClasse, bool AObligatoire,
    TypeOptionOperationTableau AOption) {
    TGardeTransaction transaction(*BaseViVur());
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t ALien) { ModifierObligatoire(ALien, AObligatoire); },
        ATableauRelationsPartiesDeClasse, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiRelationPartiesDeClasse);
    transaction.Valider();
    return r;
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
    TXiRelationPartiesDeClasse &liens = *BaseViVur()->XiRelationPartiesDeClasse;
    // Read before the deletion: afterwards the row can no longer tell which part has to be
    // invalidated.
    const uint32_t partie = liens.GetExistant(ANumeroRelationPartiesDeClasse).NumeroPartie1;
    liens.Supprimer({ANumeroRelationPartiesDeClasse});
    Invalider(partie);
}

TPtr<IResultat>
TServiceRelationPartiesDeClasse::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                  TypeOptionOperationTableau AOption) {
    // Each element goes through Supprimer and its invalidation. An exception that leaves
    // ParcourirTableau skips Valider, while errors it gathers in the result still reach it.
    TGardeTransaction transaction(*BaseViVur());
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t ALien) { Supprimer(ALien); }, ATableau, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiRelationPartiesDeClasse);
    transaction.Valider();
    return r;
}
