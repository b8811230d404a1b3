/*
 * Creates the links between courses and national services, and removes them along with what was
 * recorded because of them. Removal works in layers: SupprimerCorrespondancesRessource releases a
 * group, class or part from its national counterpart and passes its courses to
 * EnleverCorrespondancesCoursNumero, which marks the services not processed and passes the links
 * to Supprimer. Supprimer clears the group name on the teacher relation and deletes the link in
 * one transaction. The array forms repeat the single forms through ParcourirTableau.
 */
#include "services/national/ServiceRelationCoursServiceGEP.h"

#include "services/contrats/ServiceClasse.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/national/ServiceDivisionGEP.h"
#include "services/national/ServiceGroupeGEP.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/DescriptionsRefusCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/ServiceGEP.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <optional>

TAV_RESSOURCE(ServiceVuz_RelationCoursServiceGEP, RS_NonImplemente, "non implémenté")

namespace {
using G = TypeGenreRessource;
} // namespace

void TServiceRelationCoursServiceGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationCoursServiceGEP;
    const auto info = InfoServiceInvocableAuto<IServiceRelationCoursServiceGEP>();
    // The texts must match the method and parameter names of IServiceRelationCoursServiceGEP,
    // since they are looked up by name.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationCoursServiceGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationCoursServiceGEP", relations);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelationsCoursServiceGEP.Elements",
                       relations);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCours", base.XiCours);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroServiceGEP", base.XiServiceGEP);
    LierNumerosArticle(*info, {"EnleverCorrespondancesCoursNumero"}, "ANumeroCours", base.XiCours);
    LierNumerosArticle(*info, {"EnleverCorrespondancesTableauCours"}, "ATableauCours.Elements",
                       base.XiCours);
    // Just the reference group is bound to a table here. ANumeroRessource is not, because its
    // table depends on AGenreRessource: groups, classes or class parts.
    LierNumerosArticle(
        *info, {"SupprimerCorrespondancesRessource", "SupprimerCorrespondancesRessourcesLieesA"},
        "ANumeroGroupeReference", base.XiGroupe);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationCoursServiceGEP::CreerSurModele(
    TypeRelationCoursServiceGEP &ARelationCoursServiceGEP, uint32_t &ANumeroCree) {
    // Zeroed first, so a creation that throws does not leave an old number with the caller.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationCoursServiceGEP->Creer(ARelationCoursServiceGEP);
}

uint32_t TServiceRelationCoursServiceGEP::Creer(uint32_t ANumeroCours, uint32_t ANumeroServiceGEP) {
    TXiRelationCoursServiceGEP &relations = *BaseViVur()->XiRelationCoursServiceGEP;
    // The fields other than the course and the service keep the table's default values.
    TypeRelationCoursServiceGEP r = relations.Defaut();
    r.NumeroCoursTav = ANumeroCours;
    r.NumeroServiceGEP = ANumeroServiceGEP;
    return relations.Creer(r);
}

QString TServiceRelationCoursServiceGEP::NomGroupeDuService(uint32_t AService) const {
    const TBaseViVur &base = *BaseViVur();
    // Existence is tested before each GetExistant, so a link whose service or national group is
    // gone yields an empty name instead of a failed read. EffacerNomGroupe takes an empty name as
    // nothing to do.
    if (!base.XiServiceGEP->Existe(AService)) return {};
    const TypeServiceGEP s = base.XiServiceGEP->GetExistant(AService);
    // NumeroGroupe is used as a national-group number only after EstUnGroupe() has confirmed that
    // the service is given to a group.
    if (!s.EstUnGroupe() || !base.XiGroupeGEP->Existe(s.NumeroGroupe)) return {};
    return base.XiGroupeGEP->GetExistant(s.NumeroGroupe).Nom;
}

void TServiceRelationCoursServiceGEP::EffacerNomGroupe(uint32_t ACours, const QString &ANomGroupe) {
    TBaseViVur &base = *BaseViVur();
    // Without this test an empty name would match a teacher relation that has no group name, and
    // that relation would be rewritten for nothing.
    if (ANomGroupe.isEmpty()) return;
    const TCardinalDynArray profs =
        base.XiRelationCoursRessource->RelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur,
                                                                         DomainePlein);
    // The size is tested first, so profs[0] is not read from an empty list. With one teacher named
    // "ALL1" and ANomGroupe "ALL1" the name is cleared; with "ALL2", or with two teachers, nothing
    // changes.
    if (profs.size() != 1 ||
        base.XiRelationCoursRessource->GetExistant(profs[0]).NomGroupe != ANomGroupe)
        return;
    // The set names the group name as the detail to change, and the empty string is its new value.
    DonnerService<IServiceRessourceCoursDirect>(base)->ModifierPrecisionDeRelation(
        profs[0], TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, QString());
}

void TServiceRelationCoursServiceGEP::Supprimer(uint32_t ANumeroRelationCoursServiceGEP) {
    TBaseViVur &base = *BaseViVur();
    base.XiRelationCoursServiceGEP->VerifierExistence(ANumeroRelationCoursServiceGEP);
    // The link is read before it is deleted, because its course and service numbers are needed to
    // find the name to clear.
    const TypeRelationCoursServiceGEP r =
        base.XiRelationCoursServiceGEP->GetExistant(ANumeroRelationCoursServiceGEP);
    TGardeTransaction transaction(base);
    // A link whose course no longer exists can still be deleted; there is just no teacher name to
    // look at.
    if (base.XiCours->Existe(r.NumeroCoursTav)) {
        const TypeCours c = base.XiCours->GetExistant(r.NumeroCoursTav);
        // For a course of another status, or a CoursFils one, the teacher's name stays, yet the
        // link is deleted below all the same.
        if (c.StatutCours == EnseignementNormal && c.Parente != CoursFils)
            EffacerNomGroupe(r.NumeroCoursTav, NomGroupeDuService(r.NumeroServiceGEP));
    }
    base.XiRelationCoursServiceGEP->Supprimer({ANumeroRelationCoursServiceGEP});
    transaction.Valider();
}

TPtr<IResultat> TServiceRelationCoursServiceGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsCoursServiceGEP,
    TypeOptionOperationTableau AOption) {
    // The transaction is the one inside Supprimer, one per link; none is opened around the loop
    // here.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelationsCoursServiceGEP,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationCoursServiceGEP);
}

void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
    TBaseViVur &base = *BaseViVur();
    const TypeCours c = base.XiCours->GetExistant(ANumeroCours);
    // A course of another status is left as it is, with no error, so callers need not filter their
    // courses first.
    if (c.StatutCours != EnseignementNormal) return;
    // No transaction is opened here: Supprimer validates link by link. If the third link fails,
    // the first two stay removed unless the caller holds a transaction, as the array form does
    // with OOT_AnnulerSiErreur.
    for (const uint32_t r : base.XiRelationCoursServiceGEP->RelationsDeCours(ANumeroCours)) {
        const uint32_t s = base.XiRelationCoursServiceGEP->GetExistant(r).NumeroServiceGEP;
        // When the service is gone there is nothing to mark and no name to find, but the link is
        // still removed.
        if (base.XiServiceGEP->Existe(s)) {
            // No service owns the national services yet: the mark is written on the row.
            ModifierArticle(*base.XiServiceGEP, s, [](TypeServiceGEP &S) { S.Traite = false; });
            const QString nom = NomGroupeDuService(s);
            // Supprimer would clear this name too, but not for a CoursFils course; here the
            // course's Parente is not looked at. For other courses the later call finds the name
            // already empty and changes nothing.
            if (!nom.isEmpty() && nom == base.XiRelationCoursRessource->NomGroupeDuProfesseurUnique(
                                             ANumeroCours, DomainePlein))
                EffacerNomGroupe(ANumeroCours, nom);
        }
        Supprimer(r);
    }
}

TPtr<IResultat> TServiceRelationCoursServiceGEP::EnleverCorrespondancesTableauCours(
    std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) {
    // The optional keeps the guard alive across the whole loop while letting the other options run
    // without a transaction.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t N) { EnleverCorrespondancesCoursNumero(N); }, ATableauCours, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiCours);
    // An exception from ParcourirTableau skips this line, and the guard is then destroyed without
    // having been validated.
    if (transaction) transaction->Valider();
    return r;
}

bool TServiceRelationCoursServiceGEP::LibreDAutresGroupes(TypeGenreRessource AGenre,
                                                          uint32_t ARessource,
                                                          uint32_t AGroupeReference) const {
    // A reference of 0 means that the groups holding the resource do not matter.
    if (AGroupeReference == 0) return true;
    const TCardinalDynArray groupes =
        BaseViVur()->XiRelationGroupeComposante->GroupesDeComposante(AGenre, ARessource);
    // With reference 12: no group gives true, 12 alone gives true, 15 alone gives false, and 12
    // with 15 gives false, because two groups always include one besides the reference.
    return groupes.size() < 2 && (groupes.isEmpty() || groupes[0] == AGroupeReference);
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroGroupeReference) {
    TBaseViVur &base = *BaseViVur();
    // The returns inside the cases leave the whole method: a resource with no national link, or a
    // class or part held by another group, keeps its courses' correspondences too.
    switch (AGenreRessource) {
    case G::Groupe: {
        const TypeGroupe g = base.XiGroupe->GetExistant(ANumeroRessource);
        if (g.NumeroGroupeGEP == 0) return;
        // The national group is marked not processed using the number read above, before the link
        // that holds it is set to 0.
        DonnerService<IServiceGroupeGEP>(base)->ModifierTraite(g.NumeroGroupeGEP, false);
        // The group's national-group link is released on its row, its copied name emptied.
        ModifierArticle(*base.XiGroupe, ANumeroRessource, [](TypeGroupe &R) {
            R.NumeroGroupeGEP = 0;
            R.NomGroupeGEP.clear();
        });
        break;
    }
    case G::Classe: {
        const uint32_t division = base.XiClasse->GetExistant(ANumeroRessource).NumeroDivisionGEP;
        if (division == 0 ||
            !LibreDAutresGroupes(AGenreRessource, ANumeroRessource, ANumeroGroupeReference))
            return;
        DonnerService<IServiceDivisionGEP>(base)->ModifierTraite(division, false);
        // Division 0 releases the class. Unlike the group's link, this one is changed through the
        // class service, not written on the row.
        DonnerService<IServiceClasse>(base)->ModifierDivisionGEP(ANumeroRessource, 0, true);
        break;
    }
    case G::PartieDivision: {
        const uint32_t division =
            base.XiPartieDeClasse->GetExistant(ANumeroRessource).NumeroDivisionGEP;
        // Same rule as for classes: a part that another group also holds keeps its division and
        // its correspondences.
        if (division == 0 ||
            !LibreDAutresGroupes(AGenreRessource, ANumeroRessource, ANumeroGroupeReference))
            return;
        DonnerService<IServiceDivisionGEP>(base)->ModifierTraite(division, false);
        DonnerService<IServicePartieDeClasse>(base)->ModifierDivisionGEP(ANumeroRessource, 0, true);
        break;
    }
    // Other genres have no national link to release here and go straight on to the loop over their
    // courses.
    default: break;
    }
    // Only courses of normal status are requested, the one status
    // EnleverCorrespondancesCoursNumero acts on.
    for (const uint32_t c : base.XiRelationCoursRessource->CoursDeRessource(
             AGenreRessource, ANumeroRessource, TypeEnsembleStatut{EnseignementNormal},
             DomainePlein, {}, false))
        EnleverCorrespondancesCoursNumero(c);
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource,
                                                                               uint32_t, uint32_t,
                                                                               bool, bool) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServiceVuz_RelationCoursServiceGEP_RS_NonImplemente));
}
