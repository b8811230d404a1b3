#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/NotifieurSubstitut.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/BlocageApi.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/DescriptionSubstitut.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/journaux/JournalException.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <array>
#include <utility>

TAV_RESSOURCE(ServiceSubstitutDirect, RS_SeulementSurSubstitut, "Seulement accepté sur substitut")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ModifierCoursNormal,
              "Erreur Substituts : impossible de modifier un cours normal")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_DomaineImpossible,
              "Erreur Substituts : modification de domaine impossible")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CoursExceptionnel,
              "Ne peut être appelé avec un cours exceptionnel!")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementSansResidu,
              "Fractionnement doit laisser un résidu")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_PasUnSubstitut, "Pas un substitut")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementMauvaisDomaine,
              "Fractionnement substitut: mauvais domaine")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementLocalTmp,
              "Fractionnement sur substitut local tmp")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementNonCree,
              "le cours fractionné de %1 n'a pas été créé")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SuppressionRefusee,
              "Suppression du substitut %1 refusée : %2")

namespace {

using TR = TReponsesSubstitutMinimales;

bool EstSubstitutOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementHistorique;
}

[[noreturn]] void Refuser(const TChaineRessource &ATexte) {
    throw EArgumentInvalide(ChargerChaineRessourceTraduite(ATexte));
}

TGestionCompteurVerrouillage &CompteurAnnulation(TBaseViVur &ABase) {
    return ABase.CompteursVerrouillages->FPourMajAnnulations;
}

} // namespace

// --- the making-room lock ---

TVerrouMajAnnulations::TVerrouMajAnnulations(TServiceSubstitutDirect &AService)
    : FService(&AService) {
    AService.VerrouillerMajAnnulationsPourFairePlace();
}

TVerrouMajAnnulations::~TVerrouMajAnnulations() {
    if (FService) CompteurAnnulation(*FService->BaseViVur()).IncCompteur(-1);
}

void TVerrouMajAnnulations::Liberer() {
    TServiceSubstitutDirect *service = std::exchange(FService, nullptr);
    if (service) service->DeverrouillerMajAnnulationsPourFairePlace();
}

void TServiceSubstitutDirect::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceSubstitutDirect>();
    DecrireNumerosSubstitut(*info, *BaseViVur(), LignesDescriptionSubstitut());
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSubstitutDirect::VerrouillerMajAnnulationsPourFairePlace() {
    CompteurAnnulation(*BaseViVur()).IncCompteur(1);
}

void TServiceSubstitutDirect::DeverrouillerMajAnnulationsPourFairePlace() {
    TBaseViVur &b = *BaseViVur();
    if (CompteurAnnulation(b).IncCompteur(-1)) return;
    MettreAJourAnnulationsPourFairePlace(b.CompteursVerrouillages->GetDomaineMajAnnulations());
}

void TServiceSubstitutDirect::MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) {
    if (ADomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    if (CompteurAnnulation(b).EstVerrouille()) {
        b.CompteursVerrouillages->AjouterDomaineMajAnnulations(ADomaine);
        return;
    }
    // The solver's road: no such cancellation, nothing to re-examine, no transaction.
    const TXiAnnulationCours &annulations = *b.XiAnnulationCours;
    if (annulations.NombreArticles() == 0 ||
        !annulations.ExisteAnnulationDeCause(cacPourFairePlace))
        return;

    TGardeTransaction transaction(OuvrirTransaction());
    TCardinalDynArray normales, historiques, disparues;
    for (const uint32_t a : annulations.AnnulationsParCause(cacPourFairePlace)) {
        const TypeCours *c = b.XiCours->Get(annulations.GetExistant(a).NumeroCours);
        if (!c)
            disparues.append(a);
        else if (c->StatutCours == EnseignementNormal)
            normales.append(a);
        else if (c->StatutCours == EnseignementHistorique)
            historiques.append(a);
    }
    std::unique_ptr<TAnalyseurSuperposition> analyseur;
    for (const TCardinalDynArray *liste : {&normales, &historiques})
        for (const uint32_t a : *liste) ReexaminerAnnulationPourFairePlace(a, ADomaine, analyseur);
    if (!disparues.isEmpty())
        DonnerService<IServiceAnnulationCoursDirect>(b)->SupprimerTableau(disparues,
                                                                          OOT_AnnulerSiErreur);
    transaction.Valider();
}

void TServiceSubstitutDirect::ReexaminerAnnulationPourFairePlace(
    uint32_t AAnnulation, TypeDomaine ADomaine,
    std::unique_ptr<TAnalyseurSuperposition> &AAnalyseur) {
    TBaseViVur &b = *BaseViVur();
    const TypeAnnulationCours *a = b.XiAnnulationCours->Get(AAnnulation);
    if (!a) return;
    const uint32_t numeroCours = a->NumeroCours;
    const TypeDomaine annule = a->DomaineAnnulation;
    const TypeCours *cours = b.XiCours->Get(numeroCours);
    if (!cours) return;
    // The week-by-week timetable: the substitutes count, the cancelled courses do not.
    if (!AAnalyseur)
        AAnalyseur = std::make_unique<TAnalyseurSuperposition>(
            b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine, cAnnulationsModeNormal);
    const uint32_t place = b.XiCours->GetPlace(numeroCours);
    const uint32_t duree = cours->Duree;
    const TypeGenrePeriode periode = cours->Periode;
    const TypeDomaine examinees = cours->DomaineCours * ADomaine * annule;
    TypeDomaine genees;
    for (uint32_t cycle = 1; cycle <= 62; ++cycle) {
        if (!examinees.Contient(cycle)) continue;
        TypeDomaine semaine;
        semaine.AjouterCycle(cycle);
        const TypeObstaclesSuperposition obstacles = AAnalyseur->ChercherGenants(
            numeroCours, TypePlaceEtDuree::Create(place, duree, periode, semaine),
            {rasGenantsCollectifs});
        if (!obstacles.Contient(rasGenantsCollectifs) &&
            !AAnalyseur->GetListeGenantsSimples().isEmpty())
            genees.AjouterCycle(cycle);
    }
    const TypeDomaine concernees = ADomaine * annule;
    if (!(concernees <= genees))
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(AAnnulation, concernees,
                                                                         genees);
}

// --- taking weeks from substitutes ---

bool TServiceSubstitutDirect::EstPlace(const TypeCours &ACours) const {
    return ACours.Place < BaseViVur()->ParametresGrille->GetPlacesParCycle();
}

bool TServiceSubstitutDirect::DomaineLiensEgalDomaineCours(uint32_t ASubstitut,
                                                           const TypeCours &ACours) const {
    const TypeDomaine liens = BaseViVur()->XiRelationCoursSubstitut->DomaineDuSubstitut(ASubstitut);
    return liens.EstVide() || liens == ACours.DomaineCours;
}

void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDomaine, b);
    TypeCours c = LireCoursExistant(ASubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_ModifierCoursNormal);
    if (ADomaine.EstVide()) Refuser(ServiceSubstitutDirect_RS_DomaineImpossible);
    const TypeDomaine ancien = c.DomaineCours;
    const TypeDomaine enleve = ancien - ADomaine;
    const bool historique = c.StatutCours == EnseignementHistorique;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    TGardeTransaction transaction(OuvrirTransaction());
    if (!enleve.EstVide()) {
        TCardinalDynArray detaches;
        DonnerService<IServiceCahierDeTexte>(b)->DetacherCDTsDuCours(ASubstitut, enleve, detaches);
    }
    DoModifierCours(ASubstitut, c);
    for (const uint32_t r : b.XiRelationCoursRessource->RelationsDuCours(ASubstitut)) {
        TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(r);
        rel.DomaineRelation = ADomaine;
        DoModifierRelationCoursRessource(r, rel);
    }
    // A one-week substitute's links are left: its weeks are being replaced, not trimmed.
    if (historique || ancien.NombreCycles() >= 2) {
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        for (const uint32_t l : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ASubstitut))
            if (b.XiRelationCoursSubstitut->GetDomaine(l) == ancien)
                liens->ModifierDomaine(l, enleve, ADomaine - ancien);
    }
    if (historique && !enleve.EstVide()) {
        DonnerService<IServiceRelationCoursSubstitut>(b)->EnleverSubstituts(ASubstitut, enleve, 0);
        const TPtr<IServiceAnnulationCoursDirect> annulations =
            DonnerService<IServiceAnnulationCoursDirect>(b);
        for (const uint32_t a : b.XiAnnulationCours->AnnulationsDuCours(ASubstitut))
            annulations->ModifierDomaine(a, enleve, TypeDomaine());
    }
    DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(ASubstitut);
    if (!enleve.EstVide()) {
        const TCardinalDynArray etiquettes =
            b.XiRelationCoursEtiquette->DeCoursSurDomaine(ASubstitut, enleve);
        if (!etiquettes.isEmpty())
            DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerTableau(etiquettes,
                                                                               OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}

TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitut(uint32_t ASubstitut,
                                                             TypeDomaine ADomaine,
                                                             uint32_t ADeposeParNumero,
                                                             TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDomaine, b);
    const TypeDomaine enlevees =
        AForcer == cForcerCyclesMemeVerrouilles
            ? ADomaine
            : ADomaine - b.ParametresConfiguration->GetDomaineVerrouCycles();
    if (enlevees.EstVide()) return {};
    const TypeCours c = LireCoursExistant(ASubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_SeulementSurSubstitut);
    const TypeDomaine residu = c.DomaineCours - enlevees;
    if (residu.EstVide()) {
        SupprimerSubstitut(ASubstitut, ADeposeParNumero, false);
        return {};
    }
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    if (DomaineLiensEgalDomaineCours(ASubstitut, c)) {
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        for (const uint32_t l : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ASubstitut))
            liens->ModifierDomaine(l, DomainePlein, residu);
    }
    ModifierDomaineSubstitut(ASubstitut, residu);
    MettreAJourAnnulationsPourFairePlace(enlevees);
    verrou.Liberer();
    transaction.Valider();
    return c.DomaineCours - residu;
}

void TServiceSubstitutDirect::SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar,
                                                 bool ASansReannuler) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = b.XiCours->GetExistant(ASubstitut);
    // A refused deletion takes the cancellations given meanwhile back with it.
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    const TypeDomaine domaine = c.DomaineCours;
    const uint32_t deposePar = EstCoursTemporaire(b, ADeposePar) ? 0 : ADeposePar;
    if (EstPlace(c)) {
        TPtr<INotifieurCSSubstitut> notifieur;
        if (b.TryGetExtension(notifieur) && notifieur)
            notifieur->AvantSuppressionSubstitutPar(ASubstitut, deposePar);
    }
    TCardinalDynArray reannulees;
    if (!ASansReannuler) {
        const TPtr<IServiceAnnulationCours> annulations = DonnerService<IServiceAnnulationCours>(b);
        for (const uint32_t n : b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ASubstitut)) {
            // A normal course deleted meanwhile gets none: its row would be refused and take
            // the whole deletion back with it.
            if (!b.XiCours->Existe(n)) continue;
            if (const uint32_t a =
                    annulations->AjouterPourLeCours(n, cacPourFairePlace, 0, domaine))
                reannulees.append(a);
        }
    }
    TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
    if (ASansReannuler) options.Inclure(cPourCompactage);
    const TypeRefus refus =
        AccesServiceCours(b)->SupprimerUnique(TypeDateEffet::MakeAnnuelAction, ASubstitut, options);
    if (!refus.EstVide())
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_SuppressionRefusee)
                .arg(ASubstitut)
                .arg(MessagesCodesRefus(refus)));
    std::unique_ptr<TAnalyseurSuperposition> analyseur;
    for (const uint32_t a : reannulees) ReexaminerAnnulationPourFairePlace(a, domaine, analyseur);
    MettreAJourAnnulationsPourFairePlace(domaine);
    verrou.Liberer();
    transaction.Valider();
}

void TServiceSubstitutDirect::SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours,
                                                                  TypeDomaine ADomaine,
                                                                  TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    if (b.XiCours->Existe(ANumeroCours) &&
        b.XiRelationCoursSubstitut->EstRemplacementSansCoursNormal(ANumeroCours))
        Refuser(ServiceSubstitutDirect_RS_CoursExceptionnel);
    TBlocageApi blocage(b);
    for (const uint32_t s :
         b.XiRelationCoursSubstitut->CoursSubstitutsDe(ANumeroCours, ADomaine, true))
        if (b.XiCours->Existe(s))
            EnleverDomaineSubstitut(s, b.XiCours->GetDomaineCours(s), 0, AForcer);
}

uint32_t
TServiceSubstitutDirect::FractionnerSubstitutNumero(uint32_t ANumeroSubstitut,
                                                    TypeDomaine ADomaineInchange,
                                                    uint32_t ANumeroCoursNormalPartieFractionnee) {
    TBaseViVur &b = *BaseViVur();
    if (ADomaineInchange.EstVide()) Refuser(ServiceSubstitutDirect_RS_FractionnementSansResidu);
    const TypeCours c = LireCoursExistant(ANumeroSubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours)) Refuser(ServiceSubstitutDirect_RS_PasUnSubstitut);
    if (!(ADomaineInchange <= c.DomaineCours) || ADomaineInchange == c.DomaineCours)
        Refuser(ServiceSubstitutDirect_RS_FractionnementMauvaisDomaine);
    if (!EstPlace(c)) Refuser(ServiceSubstitutDirect_RS_FractionnementLocalTmp);
    TypeCours copie = c;
    copie.DomaineCours = ADomaineInchange;
    copie.DomainePotentiel = ADomaineInchange;
    const uint32_t nouveau = DoCreerCours(copie);
    if (nouveau == 0) {
        // Kept as it was, but not in silence: a refused creation would hide behind the 0.
        JournaliserException(
            QStringLiteral("FractionnerSubstitutNumero"),
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_FractionnementNonCree)
                .arg(ANumeroSubstitut));
        return 0;
    }
    AccesServiceSubstitut(b)->TransfererRelationsCoursRessource(
        ANumeroSubstitut, nouveau, ADomaineInchange, ADomaineInchange, false);
    if (c.StatutCours != EnseignementHistorique) {
        const TCardinalDynArray normaux =
            ANumeroCoursNormalPartieFractionnee != 0
                ? TCardinalDynArray{ANumeroCoursNormalPartieFractionnee}
                : b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ANumeroSubstitut);
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        for (const uint32_t n : normaux) {
            uint32_t cree = 0;
            liens->Creer(n, nouveau, ADomaineInchange, cree);
        }
    }
    EnleverDomaineSubstitut(ANumeroSubstitut, ADomaineInchange, 0, cForcerCyclesMemeVerrouilles);
    return nouveau;
}

// --- comparing two substitutes ---

namespace {

// The course's relations by genre, sorted, and its teachers with their subjects in relation
// order; only those meeting ADomaine when it is not empty.
std::unique_ptr<TServiceSubstitutDirect::TRessourcesReference>
RessourcesDuCours(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    auto r = std::make_unique<TServiceSubstitutDirect::TRessourcesReference>();
    for (const uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &rel = ABase.XiRelationCoursRessource->GetExistant(n);
        if (!ADomaine.EstVide() && rel.DomaineRelation.EstDisjoint(ADomaine)) continue;
        r->ParGenre[size_t(rel.GenreRessource)].append(rel.NumeroRessource);
        if (rel.GenreRessource == TypeGenreRessource::Professeur)
            r->MatieresDesProfesseurs.append({rel.NumeroRessource, rel.NumeroMatiere});
    }
    for (TCardinalDynArray &g : r->ParGenre) {
        std::sort(g.begin(), g.end());
        g.erase(std::unique(g.begin(), g.end()), g.end());
    }
    return r;
}

TCardinalDynArray Trie(TCardinalDynArray AListe) {
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
    return AListe;
}

} // namespace

bool TServiceSubstitutDirect::SubstitutsIdentiques(
    uint32_t AReference, uint32_t ACandidat, uint32_t APlace, uint32_t ADuree,
    std::unique_ptr<TRessourcesReference> &ARessourcesReference) const {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &a = b.XiCours->GetExistant(AReference);
    const TypeCours &c = b.XiCours->GetExistant(ACandidat);
    const uint32_t place = ADuree == 0 ? b.XiCours->GetPlace(AReference) : APlace;
    const uint32_t duree = ADuree == 0 ? a.Duree : ADuree;
    if (c.NumeroMatiere != a.NumeroMatiere || b.XiCours->GetPlace(ACandidat) != place ||
        c.Duree != duree || c.VerrouSouple != a.VerrouSouple || c.StatutCours != a.StatutCours ||
        !DomaineLiensEgalDomaineCours(ACandidat, c) || c.NumeroPonderation != a.NumeroPonderation ||
        c.CoEnseignement != a.CoEnseignement)
        return false;
    const bool substitut = EstSubstitutOuHistorique(a.StatutCours);
    if (substitut && Trie(b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(AReference)) !=
                         Trie(b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ACandidat)))
        return false;
    const TypeDomaine filtre = substitut ? TypeDomaine() : a.DomaineCours;
    if (!ARessourcesReference) ARessourcesReference = RessourcesDuCours(b, AReference, filtre);
    const auto candidat = RessourcesDuCours(b, ACandidat, filtre);
    return candidat->ParGenre == ARessourcesReference->ParGenre &&
           candidat->MatieresDesProfesseurs == ARessourcesReference->MatieresDesProfesseurs;
}

// --- the stand-in answers ---

void TServiceSubstitutDirect::TransfererAmenagementsCours(uint32_t ASource, uint32_t, TypeDomaine,
                                                          TypeTransfertAmenagements) {
    TR::NonImplemente("TransfererAmenagementsCours", ASource);
}
void TServiceSubstitutDirect::CompacterTousSubstituts(bool) {
    TR::CompacterTousSubstituts(*BaseViVur());
}
void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ACours) {
    TR::NonImplemente("CompacterSubstitut", ACours);
}
uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine,
                                                      TypeDomaine, uint32_t, uint32_t,
                                                      TypeForcageSubstitut, TypeDomaine,
                                                      TypeRoleSubstitut, bool) {
    TR::NonImplemente("CreerSubstitutPlace", ACoursNormal);
}
void TServiceSubstitutDirect::FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                                          TypeDomaine) {
    TR::FairePlaceTableauSubstituts(ACours);
}
void TServiceSubstitutDirect::SupprimerAmenagementsAuCycle(uint32_t ANumeroCours,
                                                           bool AConserverLesAnnulations,
                                                           bool AConserverLesMemos,
                                                           bool AConserverAnnulationsPourFairePlace,
                                                           bool AConserverSubstituts,
                                                           TypeDomaine ADomaineConcerne) {
    TR::SupprimerAmenagementsAuCycle(*BaseViVur(), ANumeroCours, AConserverLesAnnulations,
                                     AConserverLesMemos, AConserverAnnulationsPourFairePlace,
                                     AConserverSubstituts, ADomaineConcerne);
}
void TServiceSubstitutDirect::AnnulerCours(uint32_t ACoursInitial, TypeDomaine,
                                           TypeCauseAnnulationCours, uint32_t,
                                           TypeOptionsAnnulationCours, TypeDomaine &,
                                           TCardinalDynArray &) {
    TR::NonImplemente("AnnulerCours", ACoursInitial);
}
bool TServiceSubstitutDirect::DesannulerCours(uint32_t ACoursInitial, TypeDomaine,
                                              TypeCauseAnnulationCours, uint32_t, bool) {
    TR::NonImplemente("DesannulerCours", ACoursInitial);
}
TPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(std::span<const uint32_t>, TypeDomaine,
                                                            TypeCauseAnnulationCours, uint32_t,
                                                            bool, TypeOptionOperationTableau) {
    TR::NonImplemente("AnnulerOuSupprimer");
}
void TServiceSubstitutDirect::PermuterSubstituts(uint32_t ANumeroSource, uint32_t, bool, bool,
                                                 TypeDomaine, uint32_t &, uint32_t &) {
    TR::NonImplemente("PermuterSubstituts", ANumeroSource);
}
uint32_t TServiceSubstitutDirect::ModifierRessourceSubstitut(
    uint32_t ACoursModele, TypeGenreRessource, uint32_t, uint32_t, bool, uint32_t, TypeDomaine,
    TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut, TypeOptionsModifRessourceSubstitut) {
    TR::NonImplemente("ModifierRessourceSubstitut", ACoursModele);
}
void TServiceSubstitutDirect::FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine, uint32_t,
                                                  uint32_t, TypeForcageSubstitut, uint32_t,
                                                  TypeDomaine, bool, bool) {
    TR::NonImplemente("FairePlaceSubstitut", ANumeroSubstitut);
}
void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t,
                                                           TypeDomaine) {
    TR::NonImplemente("ModifierPonderationSubstitut", ASubstitut);
}
void TServiceSubstitutDirect::SupprimerAmenagementsSurDomaine(TypeDomaine, bool) {
    TR::NonImplemente("SupprimerAmenagementsSurDomaine");
}
void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine, bool) {
    TR::NonImplemente("PermanenceSubstitut", ANumeroSubstitut);
}
uint32_t TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANumeroCours, uint32_t,
                                                           uint32_t, TypeDomaine) {
    TR::NonImplemente("ModifierMatiereSubstitut", ANumeroCours);
}
TPtr<IResultat> TServiceSubstitutDirect::DesannulerListeCours(std::span<const uint32_t>,
                                                              TypeDomaine, TypeCauseAnnulationCours,
                                                              uint32_t, bool,
                                                              TypeOptionOperationTableau) {
    TR::NonImplemente("DesannulerListeCours");
}
TPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray &, TypeCauseAnnulationCours, uint32_t, bool,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    TR::NonImplemente("AnnulerOuSupprimerSeances");
}
TPtr<IResultat> TServiceSubstitutDirect::DesannulerCoursSeances(const TypeCardinalDomaineDynArray &,
                                                                TypeCauseAnnulationCours, uint32_t,
                                                                TypeCardinalDomaineDynArray &,
                                                                TypeOptionOperationTableau) {
    TR::NonImplemente("DesannulerCoursSeances");
}
TPtr<IResultat> TServiceSubstitutDirect::ModifierDureeSeances(const TypeCardinalDomaineDynArray &,
                                                              uint32_t,
                                                              TypeCardinalDomaineDynArray &,
                                                              TypeCardinalDomaineDynArray &,
                                                              TypeOptionOperationTableau) {
    TR::NonImplemente("ModifierDureeSeances");
}
TPtr<IResultat> TServiceSubstitutDirect::ModifierPonderationSeances(
    const TypeCardinalDomaineDynArray &, uint32_t, TypeCardinalDomaineDynArray &,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    TR::NonImplemente("ModifierPonderationSeances");
}
TPtr<IResultat>
TServiceSubstitutDirect::PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &, bool,
                                                    TypeCardinalDomaineDynArray &,
                                                    TypeOptionOperationTableau) {
    TR::NonImplemente("PermanenceSubstitutSeances");
}
TPtr<IResultat> TServiceSubstitutDirect::MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
    const TypeDateEffet &, std::span<const uint32_t>, TypeDomaine, TypeOptionOperationTableau) {
    TR::NonImplemente("MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau");
}
