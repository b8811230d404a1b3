/*
 * Links and unlinks parts of a class, and finds out whether two parts may be linked by trying the
 * link inside a transaction level that is rolled back. TesterLien is the core: it applies the
 * fixed rules, adds the link or a temporary pupil placed in both parts, and searches the courses
 * for conflicts. The link operations let its exceptions out and write the rows only after it has
 * passed, while the checks go through Motifs, which turns the exception into a motif. Restoring
 * the default links walks the other parts of the class and uses both.
 */
#include "services/parties/ServiceGestionParties.h"

#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/cours/APICoursHistorique.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/parties/ExceptionsLienParties.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/ListeIntervalDateTime.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QUuid>

#include <algorithm>

TAV_RESSOURCE(ServiceVuz_GestionParties, RS_DictionnaireNonInstancie,
              "Dictionnaire d'erreurs non instancié")

// What a check run hands back besides its bits.
struct TServiceGestionParties::TCompteRendu {
    // Motifs fills these lists from the one refusal it catches, so at most one kind of list is set
    // per run and the others stay empty.
    TCardinalDynArray Groupes;
    TCardinalDynArray CoursCommuns;
    TCardinalDynArray CoursSimultanes;
    QList<uint32_t> Substituts;
    // Entry i holds the weeks of course i of Substituts. The two lists are set together and must
    // keep the same length and order.
    QList<TypeDomaine> SemainesSubstituts;
};

namespace {

using G = TypeGenreRessource;

// Limits the relation rows read for each part. A part whose courses all have another status counts
// as having no course, and the link then passes without a search.
constexpr TypeEnsembleStatut StatutsExamines{EnseignementNormal, EnseignementRemplacement,
                                             EnseignementHistorique};

// Fixes the annual date effect and the cancellations, so that the analysers made for a check
// differ by their mode alone.
class TAnalyseurLienSuperposition : public IAnalyseurLienParties {
public:
    TAnalyseurLienSuperposition(TBaseViVur &ABase, TypeModeAnalyseSuperposition AMode)
        : FAnalyseur(ABase, TypeDateEffet::MakeAnnuel, AMode, cAnnulationsModeNormal) {}
    // The father stays set in the analyser from one search to the next, so it must be given again
    // before each course, with 0 for a course that has none.
    void DefinirPere(uint32_t APere) override { FAnalyseur.PereEnPersonnalisation = APere; }
    TypeObstaclesSuperposition
    ChercherGenants(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                    TypeObstaclesSuperposition AConditionsArret) override {
        return FAnalyseur.ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret);
    }
    // A cheap first question before ChercherGenants. AIgnores may be null, when no course is to be
    // left out.
    bool GenantsPossibles(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                          const TypeEnsembleCardinal *AIgnores) override {
        return FAnalyseur.GenantsPossibles(ANumeroCours, AEmplacement, AIgnores);
    }
    // Takes no course or place: it details the search made just before, so it must follow
    // ChercherGenants on the same analyser.
    void GetDetailGenantsSimples(TypeEnsembleCardinal &ANormaux, TypeEnsembleCardinal &ASubstituts,
                                 TypeEnsembleCardinal &AHisto,
                                 TypeEnsembleCardinal &AFreresNormaux) const override {
        FAnalyseur.GetDetailGenantsSimples(ANormaux, ASubstituts, AHisto, AFreresNormaux);
    }

private:
    TAnalyseurSuperposition FAnalyseur;
};

// Both states count as placed. For a child course in any other state, the callers fall back on its
// own Place and DomainePotentiel.
bool EstPlace(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The weeks a course is held over the intervals.
TypeDomaine DomaineEntreDates(TBaseViVur &ABase, uint32_t ACours,
                              const TIntervalDatetimeDynArray &AIntervalles) {
    // Several intervals are possible because TesterLien cuts out the days on which a pupil is
    // already in both parts. With no interval the result is the empty domain.
    TypeDomaine r;
    for (const TypeIntervalDateTime &i : AIntervalles)
        r.AjouterDomaine(
            ABase.RequetesCours->DomaineDuCoursEntreDates(ACours, i.DateDebut, i.DateFin));
    return r;
}

// The obstacles of course ACours at its own place over the weeks ADomaineCours ∩ ARelation,
// with the courses in the way by kind; the course itself joins its kind when the resource is
// already in it. The search is skipped when it could find nothing but normal courses of
// ADejaConnus, which the caller leaves out of the answer anyway.
TypeObstaclesSuperposition
ObstaclesCours(TBaseViVur &ABase, IAnalyseurLienParties &AAnalyseur, uint32_t ACours,
               TypeDomaine ARelation, TypeDomaine ADomaineCours, TypeEnsembleCardinal &ANormaux,
               TypeEnsembleCardinal &ASubstituts, TypeEnsembleCardinal &AHisto,
               TypeEnsembleCardinal &AFreres, const TypeEnsembleCardinal *ADejaConnus = nullptr) {
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    // The sets are reused by the caller from one course to the next. They are emptied even when no
    // search follows, so that nothing of the previous course is read as a conflict of this one.
    ANormaux.Clear();
    ASubstituts.Clear();
    AHisto.Clear();
    AFreres.Clear();
    TypeObstaclesSuperposition r;
    // A father course, or a simple course that is not placed, gets no search: its result and its
    // four sets stay empty.
    if ((c.Parente == CoursSimple && EstPlace(c)) || c.Parente == CoursFils) {
        uint32_t place = ABase.XiCours->GetPlace(ACours);
        TypeObstaclesSuperposition arret;
        if (c.Parente == CoursFils) {
            AAnalyseur.DefinirPere(c.NumeroCoursPere);
            arret = {rasGenantsFreres};
            // A child that is not placed has no place in the timetable, so the search uses the
            // place stored in its own row.
            if (!EstPlace(c)) place = c.Place;
        } else {
            // The same analyser may have just served a child course, whose father would otherwise
            // still apply to this simple course.
            AAnalyseur.DefinirPere(0);
        }
        const TypePlaceEtDuree emplacement =
            TypePlaceEtDuree::Create(place, c.Duree, c.Periode, ADomaineCours * ARelation);
        // Most courses meet nothing: the search, the dearest part of the check, is spared
        // them.
        if (AAnalyseur.GenantsPossibles(ACours, emplacement, ADejaConnus)) {
            r = AAnalyseur.ChercherGenants(ACours, emplacement, arret);
            AAnalyseur.GetDetailGenantsSimples(ANormaux, ASubstituts, AHisto, AFreres);
        }
    }
    // Without a search r is empty, so this can hold only after ChercherGenants has run. The
    // callers that want only the other courses must take ACours out of the sets again.
    if (r.Contient(rasRessourceDejaDansCours)) {
        if (c.StatutCours == EnseignementNormal) ANormaux.Add(ACours);
        if (c.StatutCours == EnseignementHistorique) AHisto.Add(ACours);
        if (c.StatutCours == EnseignementRemplacement) ASubstituts.Add(ACours);
    }
    return r;
}

// The sibling children in the way of a child once its father is unplaced, inside a level
// rolled back before the answer.
TypeObstaclesSuperposition ObstaclesFreres(TBaseViVur &ABase, IAnalyseurLienParties &AAnalyseur,
                                           uint32_t ACours, TypeDomaine ARelation,
                                           TypeDomaine ADomainePotentiel,
                                           TypeEnsembleCardinal &AFreres) {
    // A copy taken before the father is unplaced, so the search below works with the child's place
    // and duration as they stood.
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    AFreres.Clear();
    TypeObstaclesSuperposition r;
    TGardeTransaction essai(ABase);
    const uint32_t pere[] = {c.NumeroCoursPere};
    // The father is unplaced over all weeks, and the two options let this go through for locked
    // courses too. It is acceptable only because the level is cancelled below.
    DonnerService<IServicePlacementCoursDirect>(ABase)->Deposer(
        TypeDateEffet::MakeAnnuelAction, pere, DomaineComplet, DomaineComplet,
        {cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture});
    // Must come before the search: the analyser may still hold the father of the child examined
    // before.
    AAnalyseur.DefinirPere(c.NumeroCoursPere);
    const TypeObstaclesSuperposition trouves = AAnalyseur.ChercherGenants(
        ACours,
        TypePlaceEtDuree::Create(c.Place, c.Duree, c.Periode, ADomainePotentiel * ARelation),
        {rasGenantsFreres});
    // Only sibling conflicts are kept. Other obstacles met while the father is unplaced are
    // dropped, and so are the three other sets; AFreres then stays empty.
    if (trouves.Contient(rasGenantsFreres)) {
        r = {rasGenantsFreres};
        TypeEnsembleCardinal n, s, h;
        AAnalyseur.GetDetailGenantsSimples(n, s, h, AFreres);
    }
    // The father's placement comes back here. AFreres and r are already filled, so the answer
    // survives the rollback.
    essai.Annuler();
    return r;
}

// Whether the course holds the part on a week of ADomaine.
bool CoursAvecPartie(const TBaseViVur &ABase, uint32_t ACours, uint32_t APartie,
                     TypeDomaine ADomaine) {
    // A course may hold the same part through several rows with different weeks. A row of the
    // right part on other weeks therefore does not end the search.
    for (const uint32_t r :
         ABase.XiRelationCoursRessource->RelationsDuCoursDeGenre(ACours, G::PartieDivision)) {
        const TypeRelationCoursRessource e = ABase.XiRelationCoursRessource->GetExistant(r);
        if (e.NumeroRessource == APartie && !e.DomaineRelation.EstDisjoint(ADomaine)) return true;
    }
    return false;
}

QList<uint32_t> Liste(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.Items(); }

} // namespace

void TServiceGestionParties::DefinirProxies() {
    TXiClientServeur_ *parties = BaseViVur()->XiPartieDeClasse;
    // Methods and parameters are named by strings that the compiler does not check. Renaming one
    // in the interface means renaming it here, or its part numbers are no longer tied to the
    // class-part table.
    const auto info = InfoServiceInvocableAuto<IServiceGestionParties>();
    LierNumerosArticle(
        *info,
        {"LierLesParties", "DelierLesParties", "RendreObligatoireOuPasLeLienEntreLesParties"},
        "ANumeroPartie1", parties);
    LierNumerosArticle(
        *info,
        {"LierLesParties", "DelierLesParties", "RendreObligatoireOuPasLeLienEntreLesParties"},
        "ANumeroPartie2", parties);
    LierNumerosArticle(*info, {"LierLaPartieAuxParties", "RetablirLesLiensParDefautDeLaPartie"},
                       "ANumeroPartie", parties);
    // The suffix .Elements ties the numbers inside the array, not the array itself, to the
    // class-part table.
    LierNumerosArticle(*info, {"LierLaPartieAuxParties", "RetablirLesLiensParDefautDesParties"},
                       "ATableauPartiesDeClasse.Elements", parties);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    // The integrity and verified interfaces get a local proxy only, unlike IServiceGestionParties,
    // whose generic proxy is opened to the client types.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGestionParties::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionPartiesVerifiee::IID));
}

// TesterLien gets its analysers here and knows them only through IAnalyseurLienParties. Each call
// makes a new one, owned by the caller, so two analysers of one check do not share a father or a
// last search.
std::unique_ptr<IAnalyseurLienParties>
TServiceGestionParties::CreerAnalyseur(TypeModeAnalyseSuperposition AMode) {
    return std::make_unique<TAnalyseurLienSuperposition>(*BaseViVur(), AMode);
}

// --- rules ---

void TServiceGestionParties::VerifierPasMemePartie(uint32_t APartie1, uint32_t APartie2) {
    // A row from a part to itself (a damaged base) would otherwise read as a one-row link.
    if (APartie1 == APartie2) throw EErreurLienPartiesMemePartie(*BaseViVur(), APartie1, APartie2);
}

// A sound link is two rows, one in each direction. No row means no link, and a single row is a
// half link, reported by its own exception so that a caller can treat the two cases apart.
void TServiceGestionParties::VerifierLienExistant(uint32_t APartie1, uint32_t APartie2) {
    const qsizetype n =
        BaseViVur()->XiRelationPartiesDeClasse->RelationsEntreParties(APartie1, APartie2).size();
    if (n == 0) throw EErreurLienPartiesInexistants(*BaseViVur(), APartie1, APartie2);
    if (n == 1) throw EErreurLienPartiesAsymetrique(*BaseViVur(), APartie1, APartie2);
}

// Between a GAEV part and a part of another partition the link may not be removed. Inside one
// partition, or between two parts that are not GAEV, it may.
void TServiceGestionParties::VerifierSuppressionLienGAEV(uint32_t APartie1, uint32_t APartie2) {
    const TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    if ((parties.EstDePartitionGaev(APartie1) || parties.EstDePartitionGaev(APartie2)) &&
        parties.GetNumeroPartition(APartie1) != parties.GetNumeroPartition(APartie2))
        throw EErreurSuppressionLienPartiesGAEV(*BaseViVur(), APartie1, APartie2);
}

void TServiceGestionParties::VerifierObligatoire(uint32_t APartie1, uint32_t APartie2,
                                                 bool AObligatoire) {
    const TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    // Making a link optional is refused in the same cases as deleting it. Together with the test
    // below, a link between a GAEV part and another partition must be obligatory, and one between
    // two parts that are not GAEV must be optional.
    if (!AObligatoire) {
        VerifierSuppressionLienGAEV(APartie1, APartie2);
        return;
    }
    if (!parties.EstDePartitionGaev(APartie1) && !parties.EstDePartitionGaev(APartie2))
        throw EErreurLienPartiesObligatoireSansGAEV(*BaseViVur(), APartie1, APartie2);
}

// --- link operations ---

void TServiceGestionParties::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool AForcerSuppressionSubstituts) {
    TBaseViVur &base = *BaseViVur();
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie1);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie2);
    VerifierPasMemePartie(ANumeroPartie1, ANumeroPartie2);
    // Opened before the check because a forced check removes substitute courses. If
    // VerifierObligatoire then refuses, Valider is not reached and these removals are not kept
    // without their link.
    TGardeTransaction transaction(base);
    // The bounds 0.0 and DateInfinie are cut down to the school year by TesterLien, so the link is
    // checked over the whole year.
    TesterLien(ANumeroPartie1, ANumeroPartie2, false, 0.0, DateInfinie, false,
               AForcerSuppressionSubstituts);
    VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
    const TPtr<IServiceRelationPartiesDeClasse> lignes =
        DonnerService<IServiceRelationPartiesDeClasse>(base);
    // Each direction is handled on its own: an existing row only takes the new obligatory flag and
    // a missing one is created. Linking a pair already linked therefore just changes the flag, and
    // no duplicate row appears.
    for (const auto &[a, b] :
         {std::pair(ANumeroPartie1, ANumeroPartie2), std::pair(ANumeroPartie2, ANumeroPartie1)}) {
        const uint32_t n = base.XiRelationPartiesDeClasse->NumeroRelation(a, b);
        if (n != 0) {
            lignes->ModifierObligatoire(n, AObligatoire);
            continue;
        }
        // Starting from the table's default row keeps the fields not set here at their default
        // values.
        TypeRelationPartiesDeClasse r = base.XiRelationPartiesDeClasse->Defaut();
        r.NumeroPartie1 = a;
        r.NumeroPartie2 = b;
        r.Obligatoire = AObligatoire;
        uint32_t cree = 0;
        lignes->CreerSurModele(r, cree);
    }
    transaction.Valider();
}

TPtr<IResultat> TServiceGestionParties::LierLaPartieAuxParties(
    uint32_t ANumeroPartie, std::span<const uint32_t> ATableauPartiesDeClasse, bool AObligatoire,
    bool AForcerSuppressionSubstituts, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // An outer level is opened only when one error must cancel the whole table. In the other modes
    // each part is settled by the transaction of its own LierLesParties call, so the links already
    // made stand.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t APartie) {
            LierLesParties(ANumeroPartie, APartie, AObligatoire, AForcerSuppressionSubstituts);
        },
        ATableauPartiesDeClasse, AOption, CreerResultatSuppressionTableauPartielle(false),
        base.XiPartieDeClasse);
    if (transaction) transaction->Valider();
    return r;
}

void TServiceGestionParties::DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    TBaseViVur &base = *BaseViVur();
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie1);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie2);
    VerifierPasMemePartie(ANumeroPartie1, ANumeroPartie2);
    try {
        // No row at all is a success, since there is nothing to unlink. A half link raises
        // EErreurLienPartiesAsymetrique, which this handler does not catch, so it reaches the
        // caller.
        VerifierLienExistant(ANumeroPartie1, ANumeroPartie2);
    } catch (const EErreurLienPartiesInexistants &) {
        return;
    }
    VerifierSuppressionLienGAEV(ANumeroPartie1, ANumeroPartie2);
    // Both directions go together or not at all. Removing one alone would leave the half link that
    // VerifierLienExistant refuses.
    DonnerService<IServiceRelationPartiesDeClasse>(base)->SupprimerTableau(
        base.XiRelationPartiesDeClasse->RelationsEntreParties(ANumeroPartie1, ANumeroPartie2),
        OOT_AnnulerSiErreur);
    // Runs after the rows are gone, so that the cancellations are worked out for parts that are no
    // longer linked.
    DonnerService<IServiceSubstitut>(base)->MettreAJourAnnulationsPourFairePlace(
        base.RequetesDomaines->DomaineAnnee());
}

void TServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1,
                                                                         uint32_t ANumeroPartie2,
                                                                         bool AObligatoire) {
    TBaseViVur &base = *BaseViVur();
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie1);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie2);
    VerifierPasMemePartie(ANumeroPartie1, ANumeroPartie2);
    TGardeTransaction transaction(base);
    // Unlike DelierLesParties, a missing link is an error here, since there is no row to carry the
    // flag.
    VerifierLienExistant(ANumeroPartie1, ANumeroPartie2);
    VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
    // Takes the rows of both directions, so that the two cannot disagree on the flag.
    DonnerService<IServiceRelationPartiesDeClasse>(base)->ModifierObligatoireTableau(
        base.XiRelationPartiesDeClasse->RelationsEntreParties(ANumeroPartie1, ANumeroPartie2),
        AObligatoire, OOT_AnnulerSiErreur);
    transaction.Valider();
}

void TServiceGestionParties::RetablirLesLiensParDefautDeLaPartie(
    uint32_t ANumeroPartie, bool AForcerSuppressionSubstituts) {
    BaseViVur()->XiPartieDeClasse->VerifierExistence(ANumeroPartie);
    // A refused part does not stop the calculation: the remaining parts are handled first and one
    // exception then stands for all the refusals. Its second part is 0 because it concerns no
    // single pair.
    if (!CalculerLiensParDefaut(ANumeroPartie, false, AForcerSuppressionSubstituts).isEmpty())
        throw EErreurLienDefautPartie(*BaseViVur(), ANumeroPartie, 0);
}

TPtr<IResultat> TServiceGestionParties::RetablirLesLiensParDefautDesParties(
    std::span<const uint32_t> ATableauPartiesDeClasse, bool AForcerSuppressionSubstituts,
    TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t APartie) {
            RetablirLesLiensParDefautDeLaPartie(APartie, AForcerSuppressionSubstituts);
        },
        ATableauPartiesDeClasse, AOption, CreerResultatSuppressionTableauPartielle(false),
        BaseViVur()->XiPartieDeClasse);
}

// Goes through the other parts of the class, unlinks those that are apart by default and links the
// rest where the check allows it. One entry is returned for each part that could not be linked, so
// an empty list means success. In simulation nothing is linked or unlinked.
TTypeInfosErreurRetablissementLiensDefautArray
TServiceGestionParties::CalculerLiensParDefaut(uint32_t APartie, bool ASimulation,
                                               bool AForcerSuppressionSubstituts) {
    TBaseViVur &base = *BaseViVur();
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TypePartieDeClasse p = parties.GetExistant(APartie);
    const bool gaev = parties.EstDePartitionGaev(APartie);
    const bool dorvane = parties.EstGenereeParDorvane(APartie);
    TTypeInfosErreurRetablissementLiensDefautArray r;
    for (const uint32_t q : parties.PartiesDeLaClasse(p.NumeroClasse)) {
        // The part itself is never linked; a damaged row to itself is left to the verifiers.
        if (q == APartie) continue;
        const bool gaevQ = parties.EstDePartitionGaev(q);
        // Apart by default: two parts of one partition, or two parts that are not GAEV when at
        // least one is generated by Dorvane. These are pairs that VerifierSuppressionLienGAEV lets
        // through, so the rule on GAEV links does not block DelierLesParties here.
        if (parties.GetNumeroPartition(q) == p.NumeroPartition ||
            (!gaev && !gaevQ && (dorvane || parties.EstGenereeParDorvane(q)))) {
            if (!ASimulation) DelierLesParties(APartie, q);
            continue;
        }
        // An existing link is kept as it is, with its obligatory flag, and is not checked again.
        if (base.XiRelationPartiesDeClasse->EstRelation(APartie, q)) continue;
        TCardinalDynArray groupes, communs, simultanes;
        const TypeMotifsRefusLien motifs =
            TesterLienParties(APartie, q, groupes, communs, simultanes);
        // Substitute conflicts are acceptable only as the sole motif, and only if the caller
        // agreed to lose those courses. LierLesParties then runs the check again with the same
        // choice and does the removal.
        const bool acceptable =
            motifs == 0 || (AForcerSuppressionSubstituts && motifs == MRL_CoursSubstituts);
        if (!acceptable) {
            TypeInfosErreurRetablissementLiensDefaut e;
            e.GroupesGenants = groupes;
            // A set, so that a course found both as common and as simultaneous is listed once.
            TypeEnsembleCardinal cours(communs);
            cours.Add(simultanes);
            e.CoursGenants = cours.Items();
            // The part's number and the kinds of error are filled only for callers that show them.
            // The real run just needs to know that the list is not empty.
            if (ASimulation) {
                e.NumeroPartieNonLiee = q;
                if (motifs & MRL_CoursSubstituts) e.GenresErreurs.Inclure(TERD_SubstitusGenants);
                if (motifs & MRL_GAEV) e.GenresErreurs.Inclure(TERD_PartieGAEV);
                if (!e.GroupesGenants.isEmpty()) e.GenresErreurs.Inclure(TERD_GroupesGenants);
                if (!e.CoursGenants.isEmpty()) e.GenresErreurs.Inclure(TERD_CoursGenants);
            }
            r.append(e);
            continue;
        }
        // Obligatory as soon as one side is GAEV: VerifierObligatoire refuses the optional link
        // across partitions in that case, and the obligatory one when neither side is GAEV.
        if (!ASimulation) LierLesParties(APartie, q, gaev || gaevQ, AForcerSuppressionSubstituts);
    }
    return r;
}

// --- the check ---

void TServiceGestionParties::TesterLien(uint32_t APartie1, uint32_t APartie2, bool AAvecDates,
                                        TDateTime ADateDebut, TDateTime ADateFin, bool ACollecter,
                                        bool AForcerSuppressionSubstituts) {
    // With ACollecter false the first conflict is thrown at once; with true all courses are
    // examined and normal conflicts win over substitute ones. If substitute 40 is met before a
    // conflict with normal course 12, the first mode reports the substitute and the second the
    // normal courses.
    TBaseViVur &base = *BaseViVur();
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    // The period asked for is cut to the school year, so 0.0 and DateInfinie give the whole year.
    TIntervalDatetimeDynArray intervalles{
        {std::max(base.ParametresAnnee->GetPremiereDate(), ADateDebut),
         std::min(base.ParametresAnnee->GetDerniereDate(), ADateFin)}};
    // Weeks rather than dates, because they are crossed with the DomainePotentiel of child
    // courses.
    const TypeDomaine semaines = base.RequetesDatesCycles->DomaineDesIntervalles(intervalles);
    // Substitute and history courses in conflict, with their weeks, in course order.
    std::map<uint32_t, TypeDomaine> substituts;
    TypeEnsembleCardinal normaux;
    // The marks decide on the refusal, not the collections. With forcing, substituts fills up
    // while its mark stays false, and terminer then removes those courses instead of refusing.
    bool marqueNormaux = false, marqueSubstituts = false;

    const auto conflitNormaux = [&](const TypeEnsembleCardinal &ACours) {
        if (!ACollecter)
            throw EErreurLienPartiesCoursNormauxSimultanes(base, APartie1, APartie2, Liste(ACours));
        marqueNormaux = true;
    };
    // Both lists are built in one pass over the map, which keeps each course and its weeks at the
    // same index, as the exception requires.
    const auto leverSubstituts = [&](const std::map<uint32_t, TypeDomaine> &ACours) {
        QList<uint32_t> cours;
        QList<TypeDomaine> domaines;
        for (const auto &[c, d] : ACours) {
            cours.append(c);
            domaines.append(d);
        }
        throw EErreurLienPartiesCoursSubstitutsSimultanes(base, APartie1, APartie2, cours,
                                                          domaines);
    };
    const auto conflitSubstituts = [&](const std::map<uint32_t, TypeDomaine> &ACours) {
        if (!ACollecter) leverSubstituts(ACours);
        marqueSubstituts = true;
    };
    // Every accepted path ends here. Normal conflicts are raised first, because forcing can remove
    // substitutes but not normal courses. A collecting check never removes anything, even when
    // forcing is asked.
    const auto terminer = [&] {
        if (marqueNormaux)
            throw EErreurLienPartiesCoursNormauxSimultanes(base, APartie1, APartie2,
                                                           Liste(normaux));
        if (marqueSubstituts) leverSubstituts(substituts);
        if (!AForcerSuppressionSubstituts || ACollecter) return;
        // Only the weeks in conflict are taken away. A substitute recorded with weeks 12 and 14
        // keeps its other weeks. Historical courses go through their own service.
        for (const auto &[c, d] : substituts) {
            if (base.XiCours->GetExistant(c).StatutCours == EnseignementHistorique)
                DonnerService<IServiceCoursHistorique>(base)->Supprimer(c, d, c, true);
            else
                DonnerService<IServiceSubstitut>(base)->EnleverDomaineSubstitutMemeVerrouille(c, d,
                                                                                              c);
        }
    };

    // Before the linked-rows shortcut: a damaged row from a part to itself must not pass.
    if (APartie1 == APartie2) throw EErreurLienPartiesMemePartie(base, APartie1, APartie2);
    // Nothing has been recorded yet, so terminer returns without refusing or removing: a pair
    // already linked passes.
    if (base.XiRelationPartiesDeClasse->EstRelation(APartie1, APartie2)) return terminer();
    const TypePartieDeClasse p1 = parties.GetExistant(APartie1);
    const TypePartieDeClasse p2 = parties.GetExistant(APartie2);
    if (p1.NumeroClasse != p2.NumeroClasse)
        throw EErreurLienPartiespasMemeClasse(base, APartie1, APartie2);
    const bool gaev1 = parties.EstDePartitionGaev(APartie1);
    // Testing part 1 is enough, since with equal partitions part 2 belongs to the same GAEV
    // partition.
    if (gaev1 && p1.NumeroPartition == p2.NumeroPartition)
        throw EErreurLienPartiesGAEV(base, APartie1, APartie2);
    const bool gaev = gaev1 || parties.EstDePartitionGaev(APartie2);
    const bool eleve = parties.EstGenereeParEleve(APartie1) || parties.EstGenereeParEleve(APartie2);
    // Applies to the lasting link only. With dates the question is about a pupil being in both
    // parts, and a GAEV part on either side lifts the refusal too.
    if (eleve && !AAvecDates && !gaev) throw EErreurLienPartiesGAPEleve(base, APartie1, APartie2);

    const TXiRelationRessourceEleve &membres = *base.XiRelationRessourceEleve;
    if (AAvecDates) {
        // The days on which a pupil is already in both parts have nothing to show.
        for (const uint32_t n1 : membres.RelationsDeRessource(APartie1, G::PartieDivision)) {
            const TypeRelationRessourceEleve r1 = membres.GetExistant(n1);
            // Both bounds belong to the membership, so one that ends on the very day ADateDebut is
            // still examined.
            if (r1.DateFin < ADateDebut || r1.DateDebut > ADateFin) continue;
            for (const uint32_t n2 :
                 membres.RelationsDEleveEtRessource(r1.NumeroEleve, G::PartieDivision, APartie2)) {
                const TypeRelationRessourceEleve r2 = membres.GetExistant(n2);
                if (r2.DateFin < r1.DateDebut || r2.DateDebut > r1.DateFin) continue;
                // A pupil in part 1 from day 10 to 40 and in part 2 from day 30 to 60 is in both
                // from 30 to 40. Those days are taken out, and only the days before and after them
                // are still checked.
                const TypeIntervalDateTime commun(std::max(r1.DateDebut, r2.DateDebut),
                                                  std::min(r1.DateFin, r2.DateFin));
                intervalles = SoustraireIntervalles(intervalles, {&commun, 1});
                // With no day left to check, the answer is yes and the course search is spared.
                if (intervalles.isEmpty()) return terminer();
            }
        }
    }

    // True when all the conflicts the link would bring must be judged, not just those of dated
    // weeks. It selects the analyser's mode, runs the pass before the link, and keeps the
    // cancelled weeks in the search.
    const bool tout = !AAvecDates || gaev;
    const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    const auto relationsDe = [&](uint32_t APartie) {
        return relations.RelationsDeRessourceParStatut(G::PartieDivision, APartie, StatutsExamines,
                                                       DomaineComplet, true);
    };
    const TCardinalDynArray l1 = relationsDe(APartie1), l2 = relationsDe(APartie2);
    // A new conflict needs a course on each side, so going through one part's courses is enough
    // and the shorter list costs less. If part 1 has 3 rows and part 2 has 20, three rows are
    // examined. An empty list means no conflict is possible.
    const TCardinalDynArray &liste = l1.size() < l2.size() ? l1 : l2;
    if (liste.isEmpty()) return terminer();

    {
        // All the trial changes below live in this level. It must be closed before terminer runs,
        // or the removals made there would be rolled back too.
        TGardeTransaction essai(base);
        const std::unique_ptr<IAnalyseurLienParties> a =
            CreerAnalyseur(tout ? cAnalyseNouvellesSuperpositions : cAnalyseTavSemaine);
        // Stays null unless dates are given and the option forbids shared pupils in sibling
        // courses. The sibling search with the father unplaced is then skipped.
        std::unique_ptr<IAnalyseurLienParties> b;
        if (AAvecDates && OptionsDizudo.GestionSemaines.EmpecherElevesEnCommunCoursFreres)
            b = CreerAnalyseur(cAnalyseNouvellesSuperpositions);
        TypeEnsembleCardinal freresAvant, normauxAvant, n, s, h, fr;

        // A child not yet placed is not held on any date, so the weeks it could take stand in for
        // it. Other courses count only for the weeks they are held within the intervals.
        const auto domaineCours = [&](uint32_t ACours, const TypeCours &C) {
            if (C.Parente == CoursFils && !EstPlace(C)) return C.DomainePotentiel * semaines;
            return DomaineEntreDates(base, ACours, intervalles);
        };
        const auto avecP1 = [&](const TypeEnsembleCardinal &ACours, TypeDomaine ADomaine) {
            for (const uint32_t c : ACours)
                if (CoursAvecPartie(base, c, APartie1, ADomaine)) conflitNormaux({c});
        };

        // First pass, before the link exists: it records the conflicts already in the timetable,
        // so that the second pass does not blame them on the link. Only normal courses are looked
        // at, because only those are left out later.
        if (tout) {
            for (const uint32_t nr : liste) {
                const TypeRelationCoursRessource r = relations.GetExistant(nr);
                const TypeCours c = base.XiCours->GetExistant(r.NumeroCours);
                if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal) continue;
                // The part may attend the course on some weeks only, so weeks outside its relation
                // cannot conflict.
                const TypeDomaine dC = domaineCours(r.NumeroCours, c) * r.DomaineRelation;
                if (dC.EstVide()) continue;
                const TypeObstaclesSuperposition f =
                    ObstaclesCours(base, *a, r.NumeroCours, r.DomaineRelation, dC, n, s, h, fr);
                if (f.EstVide()) continue;
                if (f.Contient(rasGenantsFreres)) {
                    freresAvant.Add(fr);
                    avecP1(fr, r.DomaineRelation);
                }
                if (f.Contient(rasGenantsSimples)) {
                    // ObstaclesCours adds the examined course itself when the resource is already
                    // in it. That is no conflict with another course.
                    n.Remove(r.NumeroCours);
                    if (!n.IsEmpty()) {
                        normauxAvant.Add(n);
                        avecP1(n, r.DomaineRelation);
                    }
                }
            }
        }

        if (AAvecDates) {
            // With dates, a temporary pupil in both parts for the period stands in for the link,
            // and the second pass meets the overlaps through that pupil. A fresh unique name keeps
            // it from being confused with an existing pupil, and essai takes it away again.
            uint32_t temporaire = 0;
            DonnerService<IServiceEleve>(base)->Creer(
                QUuid::createUuid().toString(QUuid::WithoutBraces), QString(), 0.0, temporaire);
            const TPtr<IServiceRelationRessourceEleveVuz> service =
                DonnerService<IServiceRelationRessourceEleveVuz>(base);
            uint32_t cree = 0;
            for (const uint32_t p : {APartie1, APartie2})
                service->CreerAvecDates(p, G::PartieDivision, temporaire, ADateDebut, ADateFin,
                                        cree);
        } else if (!base.XiRelationPartiesDeClasse->EstRelation(APartie1, APartie2)) {
            uint32_t cree = 0;
            // The row is created for the trial alone, obligatory if one side is GAEV, as the real
            // link would be.
            DonnerService<IServiceRelationPartiesDeClasse>(base)->Creer(APartie2, APartie1, gaev,
                                                                        true, cree);
        }

        // Weeks lost for cacJourFerie are still checked; weeks lost for any other cause are taken
        // out below.
        TypeCausesAnnulationCours horsFeries = ToutesCausesAnnulation;
        horsFeries.Exclure(cacJourFerie);
        for (const uint32_t nr : liste) {
            const TypeRelationCoursRessource r = relations.GetExistant(nr);
            const TypeCours c = base.XiCours->GetExistant(r.NumeroCours);
            if (c.Parente == CoursPere) continue;
            const bool normal = c.StatutCours == EnseignementNormal;
            TypeObstaclesSuperposition f0;
            if (c.Parente == CoursFils && b) {
                TypeEnsembleCardinal freres;
                f0 = ObstaclesFreres(base, *b, r.NumeroCours, r.DomaineRelation,
                                     c.DomainePotentiel * semaines, freres);
                // Siblings already in the way before the link are not its doing.
                freres.Remove(freresAvant);
                if (f0.Contient(rasGenantsFreres) && !freres.IsEmpty() && normal) {
                    normaux.Add(freres);
                    conflitNormaux(freres);
                }
            }
            TypeDomaine dC = domaineCours(r.NumeroCours, c);
            // Dated checks look at weeks really held. For a course held in weeks 10, 11 and 12 and
            // cancelled in week 11 for a cause of horsFeries, weeks 10 and 12 remain. An unplaced
            // child has only possible weeks, so nothing is subtracted.
            if (!(c.Parente == CoursFils && !EstPlace(c)) && !tout)
                dC = dC - base.RequetesSubstituts->DomaineCoursNonAssure(
                              r.NumeroCours, DomaineComplet, horsFeries);
            dC = dC * r.DomaineRelation;
            if (dC.EstVide()) continue;
            // These are the weeks reported or removed, while the search uses dC. If dC is weeks 3
            // and 4 and week 4 is already cancelled for cacDorvaneSuperposition, the conflict is
            // recorded for week 3 alone.
            const TypeDomaine dE =
                dC - base.RequetesSubstituts->DomaineCoursNonAssure(r.NumeroCours, DomaineComplet,
                                                                    {cacDorvaneSuperposition});
            // The normal courses already in the way before the link are left out below: a
            // search that could find only them is spared.
            const TypeObstaclesSuperposition f =
                f0 + ObstaclesCours(base, *a, r.NumeroCours, r.DomaineRelation, dC, n, s, h, fr,
                                    normauxAvant.IsEmpty() ? nullptr : &normauxAvant);
            fr.Remove(freresAvant);
            // Still needed after the shortcut: a search that was not spared can return old
            // conflicts along with new ones. The obstacle flags may thus be set while n is empty,
            // hence the tests on the sets below.
            n.Remove(normauxAvant);
            if (f.EstVide()) continue;
            if (f.Contient(rasGenantsFreres) && !fr.IsEmpty() && normal) {
                normaux.Add(fr);
                conflitNormaux(fr);
            }
            if (!f.Contient(rasGenantsSimples)) continue;
            if (!n.IsEmpty()) {
                // The refusal names both sides of the conflict, the courses in the way and the one
                // examined.
                n.Add(r.NumeroCours);
                if (normal) {
                    normaux.Add(n);
                    conflitNormaux(n);
                }
                if (c.StatutCours == EnseignementRemplacement ||
                    c.StatutCours == EnseignementHistorique) {
                    // When a substitute or historical course meets a normal one, it is the one
                    // that can give way, so its own number is recorded and not the normal
                    // course's.
                    substituts[r.NumeroCours].AjouterDomaine(dE);
                    if (!AForcerSuppressionSubstituts) conflitSubstituts({{r.NumeroCours, dE}});
                }
            }
            if (!s.IsEmpty() || !h.IsEmpty()) {
                // Here the courses in the way are the ones that can give way, whatever the status
                // of the examined course. Weeks add up when several courses meet the same
                // substitute.
                for (const uint32_t x : s) substituts[x].AjouterDomaine(dE);
                for (const uint32_t x : h) substituts[x].AjouterDomaine(dE);
                if (!AForcerSuppressionSubstituts) conflitSubstituts(substituts);
            }
        }
        // The temporary pupil or link disappears here, so the removals made by terminer start from
        // the real state of the base.
        essai.Annuler();
    }
    terminer();
}

// --- checks ---

TypeMotifsRefusLien TServiceGestionParties::Motifs(uint32_t APartie1, uint32_t APartie2,
                                                   bool AAvecDates, TDateTime ADateDebut,
                                                   TDateTime ADateFin, bool ACollecter,
                                                   TCompteRendu *ACompteRendu) {
    // This level is never validated, and the check is run without forcing, so asking the question
    // changes no course or link.
    TGardeTransaction essai(*BaseViVur());
    // Since TesterLien throws one refusal at a time, the answer is a single motif and not a
    // combination; 0 means the link is possible.
    try {
        TesterLien(APartie1, APartie2, AAvecDates, ADateDebut, ADateFin, ACollecter, false);
    } catch (const EErreurLienPartiesMemePartie &) {
        return MRL_MemePartie;
    } catch (const EErreurLienPartiespasMemeClasse &) {
        return MRL_PasMemeClasse;
    } catch (const EErreurLienPartiesGroupeCommun &e) {
        if (ACompteRendu) ACompteRendu->Groupes = e.Groupes();
        return MRL_GroupeCommun;
    } catch (const EErreurLienPartiesGAEV &) {
        return MRL_GAEV;
    } catch (const EErreurLienPartiesCoursNormauxCommuns &e) {
        if (ACompteRendu) ACompteRendu->CoursCommuns = e.Cours();
        return MRL_CoursNormauxCommuns;
    } catch (const EErreurLienPartiesCoursNormauxSimultanes &e) {
        if (ACompteRendu) ACompteRendu->CoursSimultanes = e.Cours();
        return MRL_CoursNormauxSimultanes;
    } catch (const EErreurLienPartiesCoursSubstituts &e) {
        if (ACompteRendu) {
            ACompteRendu->Substituts = e.Cours();
            ACompteRendu->SemainesSubstituts = e.Semaines();
        }
        return MRL_CoursSubstituts;
    } catch (const EErreurLienPartiesGAPEleve &) {
        return MRL_GAPEleve;
    } catch (const std::exception &) {
        return MRL_Autre;
    }
    return 0;
}

namespace {

// The check runs over dates with the cancellation updates held and the violations off; both
// come back afterwards, whatever the check raised.
class TGardeVerificationDatee {
public:
    explicit TGardeVerificationDatee(TBaseViVur &ABase)
        : FSubstituts(DonnerService<IServiceSubstitut>(ABase)),
          FPlacement(DonnerService<IServicePlacementCoursDirect>(ABase)) {
        FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
        // If this constructor fails, the destructor does not run, so the lock taken above has to
        // be released by hand.
        try {
            FPlacement->ActiverViolations(cDesactiverViolations);
        } catch (...) {
            FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
    }
    TGardeVerificationDatee(const TGardeVerificationDatee &) = delete;
    TGardeVerificationDatee &operator=(const TGardeVerificationDatee &) = delete;
    // Undoes the two settings in reverse order. Each call has its own try: an exception must not
    // leave a destructor, and a failure of the first must not keep the updates locked.
    ~TGardeVerificationDatee() {
        try {
            FPlacement->ActiverViolations(cActiverViolations);
        } catch (...) {}
        try {
            FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
        } catch (...) {}
    }

private:
    TPtr<IServiceSubstitut> FSubstituts;
    TPtr<IServicePlacementCoursDirect> FPlacement;
};

} // namespace

TypeMotifsRefusLien TServiceGestionParties::TesterLienParties(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TCardinalDynArray &AGroupesGenants,
    TCardinalDynArray &ACoursNormauxCommuns, TCardinalDynArray &ACoursNormauxSimultanes) {
    TCompteRendu cr;
    const TypeMotifsRefusLien r =
        Motifs(ANumeroPartie1, ANumeroPartie2, false, 0.0, DateInfinie, false, &cr);
    // The three lists are overwritten on every call and come back empty when the link is possible,
    // so a caller can reuse them.
    AGroupesGenants = cr.Groupes;
    ACoursNormauxCommuns = cr.CoursCommuns;
    ACoursNormauxSimultanes = cr.CoursSimultanes;
    return r;
}

TypeMotifsRefusLien TServiceGestionParties::TesterLienPartiesComplet(uint32_t ANumeroPartie1,
                                                                     uint32_t ANumeroPartie2) {
    // Collects instead of stopping at the first conflict, so MRL_CoursSubstituts here means that
    // no normal course was found in conflict.
    return Motifs(ANumeroPartie1, ANumeroPartie2, false, 0.0, DateInfinie, true, nullptr);
}

bool TServiceGestionParties::PeutLierLesPartiesAvantDate(uint32_t ANumeroPartie1,
                                                         uint32_t ANumeroPartie2, TDateTime ADate) {
    const TGardeVerificationDatee garde(*BaseViVur());
    // The end bound is inclusive, so one day is taken off: for the 15th the check covers the days
    // up to the 14th. It tries the lasting link, without a temporary pupil.
    return Motifs(ANumeroPartie1, ANumeroPartie2, false, 0.0, ADate - 1, true, nullptr) == 0;
}

TypeMotifsRefusLien TServiceGestionParties::TesterLienPartiesEntreDates(uint32_t ANumeroPartie1,
                                                                        uint32_t ANumeroPartie2,
                                                                        TDateTime ADateDebut,
                                                                        TDateTime ADateFin) {
    const TGardeVerificationDatee garde(*BaseViVur());
    return Motifs(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, true, nullptr);
}

TypeMotifsRefusLien TServiceGestionParties::TesterLienPartiesEntreDatesDetail(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TDateTime ADateDebut, TDateTime ADateFin,
    TIntervalDatetimeDynArray &APeriodesSubstituts) {
    TBaseViVur &base = *BaseViVur();
    APeriodesSubstituts.clear();
    TCompteRendu cr;
    TypeMotifsRefusLien r = 0;
    {
        const TGardeVerificationDatee garde(base);
        r = Motifs(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, true, &cr);
    }
    // The periods describe substitute conflicts alone. For another motif, or none, the output
    // stays empty.
    if (r != MRL_CoursSubstituts) return r;
    TIntervalDatetimeDynArray jours;
    for (qsizetype i = 0; i < cr.Substituts.size(); ++i) {
        const uint32_t place = base.XiCours->GetPlace(cr.Substituts[i]);
        for (const int32_t semaine : cr.SemainesSubstituts[i].ToDynArray()) {
            // Each conflicting week becomes one day, the date on which the course's place falls in
            // that week.
            const TDateTime jour = base.RequetesPlaces->DateDePlace(int32_t(place), semaine);
            jours.append({jour, jour});
        }
    }
    std::sort(jours.begin(), jours.end(),
              [](const auto &A, const auto &B) { return A.DateDebut < B.DateDebut; });
    for (const TypeIntervalDateTime &j : jours) {
        // Days are sorted, so comparing with the last period is enough. Equal or consecutive days
        // are merged: days 10, 11 and 13 give the periods 10 to 11 and 13 to 13.
        if (!APeriodesSubstituts.isEmpty() && j.DateDebut <= APeriodesSubstituts.last().DateFin + 1)
            APeriodesSubstituts.last().DateFin =
                std::max(APeriodesSubstituts.last().DateFin, j.DateFin);
        else
            APeriodesSubstituts.append(j);
    }
    return r;
}

void TServiceGestionParties::VerifierLienPartiesEntreDates(uint32_t ANumeroPartie1,
                                                           uint32_t ANumeroPartie2,
                                                           TDateTime ADateDebut, TDateTime ADateFin,
                                                           bool AForcerSuppressionSubstituts) {
    TGardeTransaction transaction(*BaseViVur());
    // The refusal goes to the caller as an exception. On success no link is created: with forcing,
    // the removal of the substitutes in the way is what the transaction keeps.
    TesterLien(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, false,
               AForcerSuppressionSubstituts);
    transaction.Valider();
}

TCardinalDynArray
TServiceGestionParties::PartiesIncompatiblesEntreDates(uint32_t ANumeroPartie, TDateTime ADateDebut,
                                                       TDateTime ADateFin,
                                                       TypeMotifsRefusLien AMotifsIgnores) {
    TypeEnsembleCardinal r;
    for (const uint32_t q : BaseViVur()->XiPartieDeClasse->AutresPartiesDeLaClasse(ANumeroPartie))
        if (TesterLienPartiesEntreDates(ANumeroPartie, q, ADateDebut, ADateFin) & ~AMotifsIgnores)
            r.Add(q);
    return r.Items();
}

TTypeInfosErreurRetablissementLiensDefautArray
TServiceGestionParties::ErreursLiensParDefautDeLaPartie(uint32_t ANumeroPartie) {
    return CalculerLiensParDefaut(ANumeroPartie, true, false);
}

bool TServiceGestionParties::TesterLiensParDefautDesParties(
    std::span<const uint32_t> ATableauPartiesDeClasse,
    TDictionnaireErreursLiensDefaut *ADictionnaireErreurs) {
    if (!ADictionnaireErreurs)
        throw Exception(
            ChargerChaineRessourceTraduite(ServiceVuz_GestionParties_RS_DictionnaireNonInstancie));
    TGardeTransaction essai(*BaseViVur());
    bool ok = true;
    for (const uint32_t p : ATableauPartiesDeClasse) {
        // Run as a simulation, so one part's answer does not depend on links restored for the
        // parts before it.
        const TTypeInfosErreurRetablissementLiensDefautArray e = ErreursLiensParDefautDeLaPartie(p);
        // Only parts with errors get an entry. Entries the caller already had for other parts are
        // left in place, so the returned value, not the dictionary's size, tells the outcome.
        if (e.isEmpty()) continue;
        (*ADictionnaireErreurs)[p] = e;
        ok = false;
    }
    essai.Annuler();
    return ok;
}
