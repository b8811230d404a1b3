/*
 * Reads and writes the national-group rows held in BaseViVur()->XiGroupeGEP. The changes of one
 * field go through Changer, and the array forms run the matching single form on their numbers
 * through ParcourirTableau, so an array follows the same checks as a lone call. The move between
 * establishments uses ModifierEtablissementBase and hands the groups that could not move to
 * SupprimerTableau. Supprimer opens its own transaction, because it must release or delete the
 * rows that point to a group before the group's row goes. DefinirProxies describes the same
 * methods to the proxy.
 */
#include "services/national/ServiceGroupeGEP.h"

#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/national/ServiceRelationGroupeEleveGEP.h"
#include "services/national/SuppressionServicesGEP.h"
#include "services/national/TransfertEtablissement.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/eleves/RelationGroupeEleveGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_GroupeGEP, RS_EchecTransfert,
              "GroupeGEP non supprimé après echec de transfert vers un autre établissement")

void TServiceGroupeGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *groupes = base.XiGroupeGEP;
    const auto info = InfoServiceInvocableAuto<IServiceGroupeGEP>();
    // Methods and parameters are found by their text, so a name changed in
    // TAV_METHODES_IServiceGroupeGEP must be changed here too. AGroupeGEP is a whole row, not a
    // number, hence a serializer built on the table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AGroupeGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(groupes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", groupes);
    LierNumerosArticle(*info,
                       {"ModifierNom", "ModifierEffectif", "ModifierTraite", "ModifierANFF",
                        "ModifierEtablissementBase", "ModifierContrat", "Supprimer"},
                       "ANumeroGroupeGEP", groupes);
    // For an array the path ends in ".Elements": the numbers to bind are the elements, not the
    // array itself.
    LierNumerosArticle(*info, {"ModifierContratTableau"}, "ATableauGroupes.Elements", groupes);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauGroupesGEP.Elements", groupes);
    LierNumerosArticle(*info, {"Creer", "ModifierEtablissementBase"}, "ANumeroEtablissementBase",
                       base.XiEtablissementBase);
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ANumeroEtablissementDest", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"TransfererDEtablissementsVersEtablissement"},
                       "ATableauEtablissements.Elements", base.XiEtablissementBase);
    LierNumerosArticle(*info, {"ModifierContrat", "ModifierContratTableau"}, "ANumeroContrat",
                       base.XiContrat);
    // The proxy receives info once the serializer and the number links above are set on it.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// AChanger receives the row by reference and sets its field there; ModifierArticle does the
// reading and the writing back. The template is defined in this source file, so it can be used
// from here but not from other sources that include the header.
template <class F> void TServiceGroupeGEP::Changer(uint32_t AGroupe, F AChanger) {
    ModifierArticle(*BaseViVur()->XiGroupeGEP, AGroupe, AChanger);
}

void TServiceGroupeGEP::CreerSurModele(TypeGroupeGEP &AGroupeGEP, uint32_t &ANumeroCree) {
    // Zeroed first: if the creation throws, the caller finds 0 and not the number its variable
    // held before.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiGroupeGEP->Creer(AGroupeGEP);
}

void TServiceGroupeGEP::Creer(uint32_t ANumeroEtablissementBase, const QString &ANom,
                              uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiGroupeGEP &groupes = *BaseViVur()->XiGroupeGEP;
    // Starting from Defaut() gives the fields not set below the table's default values.
    TypeGroupeGEP g = groupes.Defaut();
    g.NumeroEtablissementBase = ANumeroEtablissementBase;
    g.Nom = ANom;
    ANumeroCree = groupes.Creer(g);
}

void TServiceGroupeGEP::ModifierNom(uint32_t ANumeroGroupeGEP, const QString &ANom) {
    Changer(ANumeroGroupeGEP, [&](TypeGroupeGEP &G) { G.Nom = ANom; });
}

void TServiceGroupeGEP::ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) {
    Changer(ANumeroGroupeGEP, [&](TypeGroupeGEP &G) { G.Effectif = AEffectif; });
}

void TServiceGroupeGEP::ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) {
    Changer(ANumeroGroupeGEP, [&](TypeGroupeGEP &G) { G.Traite = ATraite; });
}

void TServiceGroupeGEP::ModifierANFF(uint32_t ANumeroGroupeGEP, const QString &AANFF) {
    Changer(ANumeroGroupeGEP, [&](TypeGroupeGEP &G) { G.ANFF = AANFF; });
}

void TServiceGroupeGEP::ModifierEtablissementBase(uint32_t ANumeroGroupeGEP,
                                                  uint32_t ANumeroEtablissementBase) {
    // The check comes before the change, so a refused establishment leaves the group's row as it
    // was. The transfer below passes through here for its groups too.
    BaseViVur()->XiEtablissementBase->VerifierExistence(ANumeroEtablissementBase);
    Changer(ANumeroGroupeGEP,
            [&](TypeGroupeGEP &G) { G.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceGroupeGEP::ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) {
    // Checked before the row is touched; ModifierContratTableau calls this method and so gets the
    // same check.
    BaseViVur()->XiContrat->VerifierExistence(ANumeroContrat, true);
    Changer(ANumeroGroupeGEP, [&](TypeGroupeGEP &G) { G.NumeroContrat = ANumeroContrat; });
}

TPtr<IResultat> TServiceGroupeGEP::ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                                          uint32_t ANumeroContrat,
                                                          TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t N) { ModifierContrat(N, ANumeroContrat); }, ATableauGroupes, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiGroupeGEP);
}

void TServiceGroupeGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
    const TXiGroupeGEP &groupes = *BaseViVur()->XiGroupeGEP;
    // A national group whose name the destination already has fails on the unique key.
    const TCardinalDynArray echecs = DeplacerVersEtablissement(
        ATableauEtablissements, [&](uint32_t E) { return groupes.GroupesGEPDEtablissement(E); },
        [&](uint32_t N) { ModifierEtablissementBase(N, ANumeroEtablissementDest); });
    if (echecs.isEmpty()) return;
    // The option lets the deletion go on past a group that cannot be deleted, and the error is
    // raised once, after the loop. The true argument also empties the copied national name on the
    // groups that were linked.
    const TPtr<IResultat> r = SupprimerTableau(echecs, true, OOT_ContinuerSiErreur);
    if (r && r->EstErreur())
        throw EEtapeRefusee(ChargerChaineRessourceTraduite(ServiceVuz_GroupeGEP_RS_EchecTransfert));
}

void TServiceGroupeGEP::Supprimer(uint32_t ANumeroGroupeGEP, bool ADeferencerGEP) {
    TBaseViVur &base = *BaseViVur();
    // An unknown number is refused here, before a transaction is opened.
    base.XiGroupeGEP->VerifierExistence(ANumeroGroupeGEP);
    // The guard covers the steps down to Valider; an exception in between leaves without
    // validating, which is what makes the deletion all or nothing.
    TGardeTransaction transaction(base);
    // The release of the group side: the link goes, the copied name with ADeferencerGEP.
    for (const uint32_t g : base.XiGroupe->GroupesDuGroupeGEP(ANumeroGroupeGEP))
        ModifierArticle(*base.XiGroupe, g, [&](TypeGroupe &G) {
            // Example: a group with link 12 and copied name "ALL1" ends with 0 and "ALL1" when
            // ADeferencerGEP is false, and with 0 and an empty name when it is true.
            G.NumeroGroupeGEP = 0;
            if (ADeferencerGEP) G.NomGroupeGEP.clear();
        });
    DonnerService<IServiceRelationGroupeDivisionGEP>(base)->SupprimerTableau(
        base.XiRelationGroupeDivisionGEP->RelationsDeGroupe(ANumeroGroupeGEP, tgr_GroupeComposante),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationGroupeEleveGEP>(base)->SupprimerTableau(
        base.XiRelationGroupeEleveGEP->RelationsDeGroupeGEP(ANumeroGroupeGEP), OOT_AnnulerSiErreur);
    SupprimerServicesGEP(base, base.XiServiceGEP->ServicesDeGroupeGEP(ANumeroGroupeGEP));
    // The national group's row goes last, once the rows handled above no longer point to it.
    base.XiGroupeGEP->Supprimer({ANumeroGroupeGEP});
    transaction.Valider();
}

TPtr<IResultat> TServiceGroupeGEP::SupprimerTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                                    bool ADeferencerGEP,
                                                    TypeOptionOperationTableau AOption) {
    // Each number has its own transaction inside Supprimer, and none surrounds the loop. With 5,
    // 6, 7 and a failure on 6, the deletion of 5 stays unless the caller holds a transaction;
    // AOption governs what follows the failure.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N, ADeferencerGEP); }, ATableauGroupesGEP,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiGroupeGEP);
}
