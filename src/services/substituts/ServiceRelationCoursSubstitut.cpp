/*
 * Maintains the rows that link a normal course to the course replacing it over a set of weeks,
 * with the author recorded on each row. A change of weeks or a deletion is followed by a call to
 * the label service on the normal course, so links and labels move together. ModifierDomaine and
 * EnleverSubstituts open a transaction themselves, while Creer and Supprimer write straight away.
 * EnleverSubstituts leaves the links alone and goes through the substitute service, which trims or
 * deletes the replacing course.
 */
#include "services/substituts/ServiceRelationCoursSubstitut.h"

#include "services/contrats/FacadeCours.h"
#include "services/socle/AuteurConnecte.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceRelationCoursSubstitut, RS_MauvaisStatus,
              "Relation cours-substitut créée avec mauvais status cours")
TAV_RESSOURCE(ServiceRelationCoursSubstitut, RS_JourFerie, "Impossible de remplacer sur jour férié")

namespace {

// EnseignementHistorique is accepted on both sides, so the final inequality is what refuses a
// history course linked to another history course. A normal course with a history one passes,
// since both flags are true and the statuses differ.
bool PaireAutorisee(TypeStatutCours ANormal, TypeStatutCours ASubstitut) {
    const bool remplace = ANormal == EnseignementNormal || ANormal == EnseignementHistorique;
    const bool remplacant =
        ASubstitut == EnseignementRemplacement || ASubstitut == EnseignementHistorique;
    return remplace && remplacant && ANormal != ASubstitut;
}

} // namespace

void TServiceRelationCoursSubstitut::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursSubstitut::IID));
}

void TServiceRelationCoursSubstitut::Creer(uint32_t ANumeroCoursNormal,
                                           uint32_t ANumeroCoursSubstitut,
                                           const TypeDomaine &ADomaine, uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    const TypeStatutCours normal = b.XiCours->GetExistant(ANumeroCoursNormal).StatutCours;
    const TypeStatutCours substitut = b.XiCours->GetExistant(ANumeroCoursSubstitut).StatutCours;
    // Set to 0 ahead of the argument checks, so a caller that catches one of these refusals does
    // not read a stale number.
    ANumeroCree = 0;
    if (ADomaine.EstVide()) throw EArgumentInvalide(QString());
    if (!PaireAutorisee(normal, substitut))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceRelationCoursSubstitut_RS_MauvaisStatus));
    // With the pairs already filtered, this leaves only a normal course with a substitute: a
    // history course on either side may be linked on a public holiday.
    if (normal != EnseignementHistorique && substitut != EnseignementHistorique) {
        // Only the public holiday cause is asked for, so weeks lost for another reason do not
        // prevent the link. The exception carries the holiday weeks found.
        const TypeDomaine feries = b.RequetesSubstituts->DomaineCoursNonAssure(
            ANumeroCoursNormal, ADomaine, TypeCausesAnnulationCours{cacJourFerie});
        if (!feries.EstVide())
            throw EAmenagementDomaineFerie::CreateAvecDomaine(
                feries.Cycles(),
                ChargerChaineRessourceTraduite(ServiceRelationCoursSubstitut_RS_JourFerie));
    }
    TypeRelationCoursSubstitut r = b.XiRelationCoursSubstitut->Defaut();
    r.NumeroCoursNormal = ANumeroCoursNormal;
    r.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    r.Domaine = ADomaine;
    EstampillerAuteur(b, r);
    ANumeroCree = b.XiRelationCoursSubstitut->Creer(r);
}

// Gathers the weeks covered by the label rows and gives up with 0 as soon as a second label number
// appears. For weeks 3, 4 and 5 with label 7 on 3 and 4 only, couvert holds 3 and 4, the inclusion
// fails and the result is 0.
uint32_t TServiceRelationCoursSubstitut::EtiqueteUniqueSurDomaine(uint32_t ACours,
                                                                  TypeDomaine ADomaine) const {
    const TXiRelationCoursEtiquette &etiquettes = *BaseViVur()->XiRelationCoursEtiquette;
    uint32_t etiquette = 0;
    TypeDomaine couvert;
    for (const uint32_t n : etiquettes.DeCoursSurDomaine(ACours, ADomaine)) {
        const TypeRelationCoursEtiquette &e = etiquettes.GetExistant(n);
        if (etiquette != 0 && e.NumeroEtiquetteCours != etiquette) return 0;
        etiquette = e.NumeroEtiquetteCours;
        couvert.AjouterCycle(e.Cycle);
    }
    return ADomaine <= couvert ? etiquette : 0;
}

// The removal is applied before the addition, so a week present in both sets stays. A link on
// {2,3} losing {3} and gaining {3,4} ends on {2,3,4}. Callers use this to replace the weeks
// outright, by removing DomainePlein and adding the wanted set.
void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut,
                                                     const TypeDomaine &ADomaineEnleve,
                                                     const TypeDomaine &ADomaineAjoute) {
    TBaseViVur &b = *BaseViVur();
    TypeRelationCoursSubstitut r =
        b.XiRelationCoursSubstitut->GetExistant(ANumeroRelationCoursSubstitut);
    const TypeDomaine nouveau = (r.Domaine - ADomaineEnleve) + ADomaineAjoute;
    const TPtr<IServiceRelationCoursEtiquette> etiquettes =
        DonnerService<IServiceRelationCoursEtiquette>(b);
    TGardeTransaction transaction(OuvrirTransaction());
    if (nouveau.EstVide())
        b.XiRelationCoursSubstitut->Supprimer({ANumeroRelationCoursSubstitut});
    else {
        // Looked up while r.Domaine still holds the old weeks, because the added weeks have no
        // reason to carry the label yet. The search is skipped when nothing is added.
        const uint32_t etiquette =
            ADomaineAjoute.EstVide() ? 0 : EtiqueteUniqueSurDomaine(r.NumeroCoursNormal, r.Domaine);
        r.Domaine = nouveau;
        EstampillerAuteur(b, r);
        b.XiRelationCoursSubstitut->Modifier(ANumeroRelationCoursSubstitut, r);
        if (etiquette != 0)
            etiquettes->PropagerEtiquetteDuCoursSurDomaine(r.NumeroCoursNormal, etiquette,
                                                           ADomaineAjoute);
    }
    // Runs for a deleted link as for a changed one, and after the write, so the label service sees
    // the link as it now stands. It receives the weeks as passed in, which may be more than the
    // link held.
    etiquettes->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal, ADomaineEnleve);
    transaction.Valider();
}

// The row is checked as modifiable before the edit. The author comes from the caller here, so
// EstampillerAuteur is not used as it is in Creer and ModifierDomaine.
void TServiceRelationCoursSubstitut::ModifierAuteur(uint32_t ANumeroRelationCoursSubstitut,
                                                    uint32_t ANumeroAuteur,
                                                    TypeGenreIndividuAuteur AGenreAuteur) {
    TXiRelationCoursSubstitut &liens = *BaseViVur()->XiRelationCoursSubstitut;
    VerifierArticleModifiable(&liens, ANumeroRelationCoursSubstitut);
    ModifierArticle(liens, ANumeroRelationCoursSubstitut, [&](TypeRelationCoursSubstitut &R) {
        R.NumeroAuteur = ANumeroAuteur;
        R.GenreAuteur = AGenreAuteur;
    });
}

void TServiceRelationCoursSubstitut::SupprimerAuteur(uint32_t ANumeroRelationCoursSubstitut) {
    TXiRelationCoursSubstitut &liens = *BaseViVur()->XiRelationCoursSubstitut;
    VerifierArticleModifiable(&liens, ANumeroRelationCoursSubstitut);
    ModifierArticle(liens, ANumeroRelationCoursSubstitut,
                    [](TypeRelationCoursSubstitut &R) { R.NumeroAuteur = 0; });
}

TPtr<IResultat> TServiceRelationCoursSubstitut::SupprimerAuteurTableau(
    std::span<const uint32_t> ATableauRelationsCoursSubstitut, TypeOptionOperationTableau AOption) {
    // Under OOT_AnnulerSiErreur an exception leaving ParcourirTableau skips Valider and undoes the
    // whole batch. Under the other options the optional stays empty and each edit stands alone.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    const TPtr<IResultat> r = ParcourirTableau([&](uint32_t ANumero) { SupprimerAuteur(ANumero); },
                                               ATableauRelationsCoursSubstitut, AOption,
                                               CreerResultatModificationTableauPartielle(false),
                                               BaseViVur()->XiRelationCoursSubstitut);
    if (transaction) transaction->Valider();
    return r;
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelationCoursSubstitut) {
    TBaseViVur &b = *BaseViVur();
    // Copied before the deletion, because the label clean-up needs the normal course and the weeks
    // of a row that is gone by then.
    const TypeRelationCoursSubstitut r =
        b.XiRelationCoursSubstitut->GetExistant(ANumeroRelationCoursSubstitut);
    b.XiRelationCoursSubstitut->Supprimer({ANumeroRelationCoursSubstitut});
    DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal,
                                                                                r.Domaine);
}

TPtr<IResultat> TServiceRelationCoursSubstitut::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsCoursSubstitut, TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauRelationsCoursSubstitut, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiRelationCoursSubstitut);
}

void TServiceRelationCoursSubstitut::EnleverSubstituts(uint32_t ANumeroCoursNormal,
                                                       const TypeDomaine &ADomaine,
                                                       uint32_t ANumeroDeposant) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    // Listed once: the removals below delete links of this list.
    const TCardinalDynArray relations = liens.RelationsDuCoursNormal(ANumeroCoursNormal);
    if (relations.isEmpty()) return;
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IServiceSubstitutDirect> substituts = DonnerService<IServiceSubstitutDirect>(b);
    for (const uint32_t l : relations) {
        // Read again at each turn: removing one substitute can delete other links of the list. The
        // number and weeks are copied out because the call below may delete the row this pointer
        // designates.
        const TypeRelationCoursSubstitut *lien = liens.Get(l);
        if (!lien) continue;
        const uint32_t s = lien->NumeroCoursSubstitut;
        const TypeDomaine domaine = lien->Domaine;
        const TypeCours *substitut = b.XiCours->Get(s);
        if (!substitut || substitut->StatutCours == EnseignementHistorique) continue;
        // A link on {5,6} with ADomaine {4,5,6} lies inside it, so the substitute loses
        // DomainePlein and is deleted, including weeks outside the link. A link on {5,6,7} with
        // ADomaine {6} only costs the substitute week 6. Locked weeks are taken in both cases.
        if (domaine <= ADomaine)
            substituts->EnleverDomaineSubstitut(s, DomainePlein, ANumeroDeposant,
                                                cForcerCyclesMemeVerrouilles);
        else if (!domaine.EstDisjoint(ADomaine))
            substituts->EnleverDomaineSubstitut(s, ADomaine, ANumeroDeposant,
                                                cForcerCyclesMemeVerrouilles);
    }
    transaction.Valider();
}
