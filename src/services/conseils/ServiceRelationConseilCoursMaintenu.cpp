/*
 * Records which courses are tied to a council, each row holding the two numbers, a former place
 * and duration, and a co-teaching flag. Rows are created and deleted but not modified: a changed
 * value calls for a deletion and a new row. SupprimerTableau repeats the single deletion for each
 * number.
 */
#include "services/conseils/ServiceRelationConseilCoursMaintenu.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationConseilCoursMaintenu::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationConseilCoursMaintenu>();
    // Creer takes numbers from two different tables and returns one from a third, so each
    // parameter is bound on its own. The names are plain text and must follow any renaming in the
    // interface.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroConseil", base.XiConseilDeClasse);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCoursMaintenu", base.XiCours);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiRelationConseilCoursMaintenu);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationConseilCoursMaintenu",
                       base.XiRelationConseilCoursMaintenu);
    LierNumerosArticle(*info, {"SupprimerTableau"},
                       "ATableauRelationsConseilCoursMaintenu.Elements",
                       base.XiRelationConseilCoursMaintenu);
    // The :: prefix avoids the member Creer, which would hide the free function.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationConseilCoursMaintenu::Creer(uint32_t ANumeroConseil,
                                                 uint32_t ANumeroCoursMaintenu,
                                                 uint32_t AAnciennePlace, uint32_t AAncienneDuree,
                                                 bool AEstCoEnseignement, uint32_t &ANumeroCree) {
    TXiRelationConseilCoursMaintenu &table = *BaseViVur()->XiRelationConseilCoursMaintenu;
    // The place and duration are stored as the caller gives them and are not compared with the
    // course's present ones. Other fields keep the table's defaults.
    TypeRelationConseilCoursMaintenu r = table.Defaut();
    r.NumeroConseil = ANumeroConseil;
    r.NumeroCoursMaintenu = ANumeroCoursMaintenu;
    r.AnciennePlace = AAnciennePlace;
    r.AncienneDuree = AAncienneDuree;
    r.EstCoEnseignement = AEstCoEnseignement;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationConseilCoursMaintenu::Supprimer(uint32_t ANumeroRelationConseilCoursMaintenu) {
    TXiRelationConseilCoursMaintenu &table = *BaseViVur()->XiRelationConseilCoursMaintenu;
    // This check must come before the deletion, as nothing after it looks at the row again here.
    VerifierArticleSupprimable(&table, ANumeroRelationConseilCoursMaintenu);
    table.Supprimer({ANumeroRelationConseilCoursMaintenu});
}

TPtr<IResultat> TServiceRelationConseilCoursMaintenu::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsConseilCoursMaintenu,
    TypeOptionOperationTableau AOption) {
    // Calling Supprimer for each row keeps that check in the array form as well.
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauRelationsConseilCoursMaintenu, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiRelationConseilCoursMaintenu);
}
