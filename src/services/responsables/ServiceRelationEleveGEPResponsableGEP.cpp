/*
 * Maintains the links between imported pupils and imported guardians, on one table of the base.
 * The single operations do the work: creations fill a row and hand it to the table, while
 * deletions and changes first ask whether the row allows it. The array versions only repeat the
 * single ones through ParcourirTableau, so a rule added to a single operation also reaches its
 * array version.
 */
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"

void TServiceRelationEleveGEPResponsableGEP::DefinirProxies() {
    // The proxy receives only the interface identifier. No parameter is tied to a table here,
    // unlike in a service using the generic proxy.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEleveGEPResponsableGEP::IID));
}

void TServiceRelationEleveGEPResponsableGEP::Creer(uint32_t ANumeroEleveGEP,
                                                   uint32_t ANumeroResponsableGEP,
                                                   uint32_t ANumeroLienParente,
                                                   uint32_t AResponsableLegal,
                                                   uint32_t &ANumeroCree) {
    // Set before anything can throw, so a failed creation leaves 0 with the caller.
    ANumeroCree = 0;
    TXiRelationEleveGEPResponsableGEP &table = *BaseViVur()->XiRelationEleveGEPResponsableGEP;
    TypeRelationEleveGEPResponsableGEP r = table.Defaut();
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroResponsableGEP = ANumeroResponsableGEP;
    r.NumeroLienParente = ANumeroLienParente;
    // Stored as received: no range is checked at this point.
    r.ResponsableLegal = AResponsableLegal;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationEleveGEPResponsableGEP::CreerSurModele(
    TypeRelationEleveGEPResponsableGEP &ARelationEleveGEPResponsableGEP, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree =
        BaseViVur()->XiRelationEleveGEPResponsableGEP->Creer(ARelationEleveGEPResponsableGEP);
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(
    uint32_t ANumeroRelationEleveGEPResponsableGEP) {
    TXiRelationEleveGEPResponsableGEP &table = *BaseViVur()->XiRelationEleveGEPResponsableGEP;
    // The check precedes the deletion, so a refusal leaves the row in place.
    VerifierArticleSupprimable(&table, ANumeroRelationEleveGEPResponsableGEP);
    table.Supprimer({ANumeroRelationEleveGEPResponsableGEP});
}

TPtr<IResultat>
TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                         TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ALigne) { Supprimer(ALigne); }, ATableau, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationEleveGEPResponsableGEP);
}

TPtr<IResultat>
TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(
    TypeOptionOperationTableau AOption) {
    // The numbers are held in a local list before the first deletion. The span below points into
    // that list, which must outlive the call, and not into a table that shrinks during the walk.
    const TCardinalDynArray tous = BaseViVur()->XiRelationEleveGEPResponsableGEP->TousLesNumeros();
    // An empty table gives a span of size 0, so Supprimer is not called.
    return SupprimerTableau(std::span<const uint32_t>(tous.constData(), size_t(tous.size())),
                            AOption);
}

void TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEP(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP) {
    TXiRelationEleveGEPResponsableGEP &table = *BaseViVur()->XiRelationEleveGEPResponsableGEP;
    // Asked before ModifierArticle, so a locked row is refused without having been edited.
    VerifierArticleModifiable(&table, ANumeroRelationEleveGEPResponsableGEP);
    ModifierArticle(table, ANumeroRelationEleveGEPResponsableGEP,
                    [&](TypeRelationEleveGEPResponsableGEP &R) {
                        R.NumeroResponsableGEP = ANumeroresponsableGEP;
                    });
}

TPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroresponsableGEP,
    TypeOptionOperationTableau AOption) {
    // The same guardian number goes to every row handled. The result object is the modification
    // kind, where the deletions above use the suppression kind.
    return ParcourirTableau(
        [&](uint32_t ALigne) { ModifierResponsableGEP(ALigne, ANumeroresponsableGEP); }, ATableau,
        AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiRelationEleveGEPResponsableGEP);
}

void TServiceRelationEleveGEPResponsableGEP::ModifierLienParente(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroLienParente) {
    TXiRelationEleveGEPResponsableGEP &table = *BaseViVur()->XiRelationEleveGEPResponsableGEP;
    // Same order as ModifierResponsableGEP: permission first, then the edit of a single field.
    VerifierArticleModifiable(&table, ANumeroRelationEleveGEPResponsableGEP);
    ModifierArticle(
        table, ANumeroRelationEleveGEPResponsableGEP,
        [&](TypeRelationEleveGEPResponsableGEP &R) { R.NumeroLienParente = ANumeroLienParente; });
}

TPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
    // Passes through ModifierLienParente, so the permission is asked again for each row and one
    // refusal concerns that row, with AOption deciding what follows.
    return ParcourirTableau(
        [&](uint32_t ALigne) { ModifierLienParente(ALigne, ANumeroLienParente); }, ATableau,
        AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiRelationEleveGEPResponsableGEP);
}
