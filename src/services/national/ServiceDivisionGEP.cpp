/*
 * Edits, transfers and deletes GEP divisions, and detaches or removes the rows that point to them.
 * Single-field changes go through Changer, and the table forms loop over the single-row methods,
 * so a rule added to a single form also holds for its table form. Deletion is recursive: Supprimer
 * on a class division calls SupprimerTableau on its part divisions, which calls Supprimer for
 * each. A transfer moves divisions one by one between establishments and deletes those that could
 * not move.
 */
#include "services/national/ServiceDivisionGEP.h"

#include "services/contrats/ServiceClasse.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/national/SuppressionServicesGEP.h"
#include "services/national/TransfertEtablissement.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/eleves/EleveGEP.h"
#include "school/enseignements/RelationDivisionMEFGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"

#include <algorithm>

TAV_RESSOURCE(ServiceVuz_DivisionGEP, RS_EchecTransfert,
              "Division GEP non supprimée apres echec de transfert vers un autre établissement")

void TServiceDivisionGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *divisions = base.XiDivisionGEP;
    const auto info = InfoServiceInvocableAuto<IServiceDivisionGEP>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ADivisionGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(divisions));
    LierNumerosArticle(*info, {"CreerSurModele"}, "ANumeroCree", divisions);
    LierNumerosArticle(*info,
                       {"ModifierNom", "ModifierEffectif", "ModifierProfesseurGEP",
                        "ModifierTraite", "ModifierANFF", "ModifierEtablissementBase",
                        "ModifierContrat", "Supprimer"},
                       "ANumeroDivisionGEP", divisions);
    LierNumerosArticle(
        *info, {"ModifierProfesseurGEPTableau", "ModifierTraiteTableau", "SupprimerTableau"},
        "ATableauDivisionsGEP.Elements", divisions);
    // Linked apart from the other table forms because its array parameter is named
    // ATableauDivisions, not ATableauDivisionsGEP.
    LierNumerosArticle(*info, {"ModifierContratTableau"}, "ATableauDivisions.Elements", divisions);
    LierNumerosArticle(*info, {"ModifierProfesseurGEP", "ModifierProfesseurGEPTableau"},
                       "ANumeroProfPrincipal", base.XiProfesseurGEP);
    LierNumerosArticle(*info, {"ModifierEtablissementBase"}, "ANumeroEtablissementBase",
                       base.XiEtablissementBase);
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ANumeroEtablissementDest", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ATableauEtablissements.Elements", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"ModifierContrat", "ModifierContratTableau"}, "ANumeroContrat",
                       base.XiContrat);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDivisionGEPVerifiee::IID));
}

// Rewrites one division through AChanger. Nothing is checked here about the new values, so the
// methods that store the number of another table's row verify it before calling.
template <class F> void TServiceDivisionGEP::Changer(uint32_t ADivision, F AChanger) {
    ModifierArticle(*BaseViVur()->XiDivisionGEP, ADivision, AChanger);
}

// Shared by the table forms that modify. SupprimerTableau does without it, because it needs its
// own order and a deletion result instead of a modification one.
TPtr<IResultat> TServiceDivisionGEP::PourChaque(const std::function<void(uint32_t)> &AElement,
                                                std::span<const uint32_t> ADivisions,
                                                TypeOptionOperationTableau AOption) {
    return ParcourirTableau(AElement, ADivisions, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiDivisionGEP);
}

void TServiceDivisionGEP::CreerSurModele(TypeDivisionGEP &ADivisionGEP, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiDivisionGEP->Creer(ADivisionGEP);
}

void TServiceDivisionGEP::ModifierNom(uint32_t ANumeroDivisionGEP, const QString &ANom) {
    Changer(ANumeroDivisionGEP, [&](TypeDivisionGEP &D) { D.Nom = ANom; });
}

void TServiceDivisionGEP::ModifierEffectif(uint32_t ANumeroDivisionGEP, uint32_t AEffectif) {
    Changer(ANumeroDivisionGEP, [&](TypeDivisionGEP &D) { D.Effectif = AEffectif; });
}

void TServiceDivisionGEP::ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP,
                                                uint32_t ANumeroProfPrincipal) {
    // The teacher is checked before the division is touched, so a refused number leaves the row as
    // it was.
    BaseViVur()->XiProfesseurGEP->VerifierExistence(ANumeroProfPrincipal, true);
    Changer(ANumeroDivisionGEP,
            [&](TypeDivisionGEP &D) { D.NumeroProfPrincipal = ANumeroProfPrincipal; });
}

TPtr<IResultat>
TServiceDivisionGEP::ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                                  uint32_t ANumeroProfPrincipal,
                                                  TypeOptionOperationTableau AOption) {
    // Going through the single-row method repeats the teacher check for each division, within that
    // division's own step.
    return PourChaque([&](uint32_t N) { ModifierProfesseurGEP(N, ANumeroProfPrincipal); },
                      ATableauDivisionsGEP, AOption);
}

void TServiceDivisionGEP::ModifierTraite(uint32_t ANumeroDivisionGEP, bool ATraite) {
    Changer(ANumeroDivisionGEP, [&](TypeDivisionGEP &D) { D.Traite = ATraite; });
}

TPtr<IResultat>
TServiceDivisionGEP::ModifierTraiteTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                           bool ATraite, TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t N) { ModifierTraite(N, ATraite); }, ATableauDivisionsGEP,
                      AOption);
}

void TServiceDivisionGEP::ModifierANFF(uint32_t ANumeroDivisionGEP, const QString &AANFF) {
    Changer(ANumeroDivisionGEP, [&](TypeDivisionGEP &D) { D.ANFF = AANFF; });
}

void TServiceDivisionGEP::ModifierEtablissementBase(uint32_t ANumeroDivisionGEP,
                                                    uint32_t ANumeroEtablissementBase) {
    BaseViVur()->XiEtablissementBase->VerifierExistence(ANumeroEtablissementBase);
    Changer(ANumeroDivisionGEP,
            [&](TypeDivisionGEP &D) { D.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceDivisionGEP::ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) {
    BaseViVur()->XiContrat->VerifierExistence(ANumeroContrat, true);
    Changer(ANumeroDivisionGEP, [&](TypeDivisionGEP &D) { D.NumeroContrat = ANumeroContrat; });
}

TPtr<IResultat>
TServiceDivisionGEP::ModifierContratTableau(std::span<const uint32_t> ATableauDivisions,
                                            uint32_t ANumeroContrat,
                                            TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t N) { ModifierContrat(N, ANumeroContrat); }, ATableauDivisions,
                      AOption);
}

void TServiceDivisionGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
    // Divisions are listed for each source establishment and moved one at a time; echecs receives
    // the numbers of those whose move failed.
    const TXiDivisionGEP &divisions = *BaseViVur()->XiDivisionGEP;
    // A division whose part flag and name the destination already has fails on the unique key.
    const TCardinalDynArray echecs = DeplacerVersEtablissement(
        ATableauEtablissements,
        [&](uint32_t E) { return divisions.DivisionsGEPDeEtablissementBase(E); },
        [&](uint32_t N) { ModifierEtablissementBase(N, ANumeroEtablissementDest); });
    if (echecs.isEmpty()) return;
    // Divisions that could not move are deleted, dereferencing included, and an error on one does
    // not stop the others. For example, if the source has 6A, 6B and 6C and the destination
    // already has a 6A with the same part flag, 6B and 6C move and the source's 6A is deleted.
    const TPtr<IResultat> r = SupprimerTableau(echecs, true, OOT_ContinuerSiErreur);
    // The exception reports a failed deletion, not a failed move: a transfer whose leftovers were
    // all deleted ends normally. A null result counts as no error.
    if (r && r->EstErreur())
        throw EEtapeRefusee(
            ChargerChaineRessourceTraduite(ServiceVuz_DivisionGEP_RS_EchecTransfert));
}

void TServiceDivisionGEP::Supprimer(uint32_t ANumeroDivisionGEP, bool ADeferencerGEP) {
    TBaseViVur &base = *BaseViVur();
    base.XiDivisionGEP->VerifierExistence(ANumeroDivisionGEP);
    // A copy, not a reference into the table: its establishment and part flag are still read after
    // other rows have been rewritten.
    const TypeDivisionGEP d = base.XiDivisionGEP->GetExistant(ANumeroDivisionGEP);
    // The steps from here to Valider form one transaction. An exception on the way skips the
    // validation, so the dependents are not detached for good while the division stays.
    TGardeTransaction transaction(base);

    // Pupils name their national class by name only: another establishment's division of the
    // same name keeps its pupils.
    for (const uint32_t e : base.XiEleve->ElevesDeDivisionGEP(ANumeroDivisionGEP))
        if (base.XiEleve->GetExistant(e).NumeroDefautEtablissementBase == d.NumeroEtablissementBase)
            ModifierArticle(*base.XiEleve, e, [](TypeEleve &E) { E.NomDivisionGEP.clear(); });
    // These pupils hold the division's number, not its name, so 0 detaches them and no comparison
    // of establishments is needed.
    for (const uint32_t e : base.XiEleveGEP->ElevesGEPDeDivision(ANumeroDivisionGEP))
        ModifierArticle(*base.XiEleveGEP, e, [](TypeEleveGEP &E) { E.NumeroDivision = 0; });
    // Classes, and class parts below, are detached through their own services rather than written
    // here, because ADeferencerGEP has to reach them.
    for (const uint32_t c : base.XiClasse->ClassesAvecNumeroDivisionGEP(ANumeroDivisionGEP))
        DonnerService<IServiceClasse>(base)->ModifierDivisionGEP(c, 0, ADeferencerGEP);
    for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaDivisionGEP(ANumeroDivisionGEP))
        DonnerService<IServicePartieDeClasse>(base)->ModifierDivisionGEP(p, 0, ADeferencerGEP);
    base.XiRelationDivisionMEFGEP->Supprimer(
        base.XiRelationDivisionMEFGEP->RelationsDeLaDivision(ANumeroDivisionGEP));

    // The flag also bounds the recursion: a class division deletes its parts, but a part looks for
    // no further ones, so the depth is at most two.
    if (!d.Partie) {
        // Must stay before the deletion of the relations below: the parts are found through that
        // same table, and would no longer be found once the links were gone.
        const TCardinalDynArray parties =
            base.XiRelationGroupeDivisionGEP->DivisionsDeClasse(ANumeroDivisionGEP);
        // A part division that cannot go does not stop the class division's deletion.
        SupprimerTableau(parties, ADeferencerGEP, OOT_ContinuerSiErreur);
    }
    // The relations are read only now, after the parts' own deletions have removed theirs, so the
    // list does not hold numbers that have just gone.
    DonnerService<IServiceRelationGroupeDivisionGEP>(base)->SupprimerTableau(
        base.XiRelationGroupeDivisionGEP->RelationsDeDivision(ANumeroDivisionGEP),
        OOT_AnnulerSiErreur);

    SupprimerServicesGEP(base, base.XiServiceGEP->ServicesDeDivisionGEP(ANumeroDivisionGEP));

    // The division's row goes last, once the rows found through its number have been detached or
    // deleted.
    base.XiDivisionGEP->Supprimer({ANumeroDivisionGEP});
    transaction.Valider();
}

TPtr<IResultat>
TServiceDivisionGEP::SupprimerTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                      bool ADeferencerGEP, TypeOptionOperationTableau AOption) {
    const TXiDivisionGEP &divisions = *BaseViVur()->XiDivisionGEP;
    TCardinalDynArray ordre;
    // The set drops repeated numbers and missing divisions are skipped without an error, so a
    // division given twice is deleted once. The comparison below relies on this filter, since it
    // dereferences what Get returns.
    for (const uint32_t n : TypeEnsembleCardinal(ATableauDivisionsGEP))
        if (divisions.Existe(n)) ordre.append(n);
    // Key order (part flag, name), taken from the last: part divisions come first.
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t A, uint32_t B) {
        const TypeDivisionGEP *a = divisions.Get(A);
        const TypeDivisionGEP *b = divisions.Get(B);
        // True places A first, so both tests give a descending order: classes 6A and 6B with parts
        // 6A1 and 6A2 come out as 6A2, 6A1, 6B, 6A. If 6A came first, its deletion would take its
        // parts with it, and their own turn would then fail the existence check in Supprimer.
        if (a->Partie != b->Partie) return a->Partie > b->Partie;
        return ComparerTexteLocale(a->Nom, b->Nom, OptionComparaisonSansCasse) > 0;
    });
    // A class division takes its parts along even when they are not in the given array.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N, ADeferencerGEP); }, ordre, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiDivisionGEP);
}
