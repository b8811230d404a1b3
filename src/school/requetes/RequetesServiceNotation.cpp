/*
 * Answers which services, levels, teachers, homework and assessment data go together for a pupil,
 * a class or a group. Most pupil questions go through ServicesDEleve, which rebuilds the set of
 * services from class and group memberships on each call, and the other methods filter that set. A
 * service has one of three shapes: a class alone, a group alone (class 0, answered through its son
 * services), or a class within a group. Homework is tied to a pupil through his class on the
 * homework's date. The closing methods search for marks and other data over a service, its
 * sub-services and its sons.
 */
#include "school/requetes/RequetesServiceNotation.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/Devoir.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

TRequetesServiceNotation::TRequetesServiceNotation(
    TXiClasse &AClasses, TXrEverer &ADevoirs, TXiService &AServices, TXiPeriodeNotation &APeriodes,
    TXiRelationDevoirService &ADevoirsServices, TRequetesEleve &ARequetesEleve,
    TRequetesGroupe &ARequetesGroupe, TParametresAnnee &AAnnee, TXiMatiere &AMatieres,
    TXiRelationEleveService &ABonus, TXiRelationPeriodeNotationService &AReglages,
    TXiRelationPeriodeNotationClasse &APeriodesClasses,
    TXiRelationProfMetaMatiere &AProfsMetaMatieres,
    TXiRelationNiveauMetaMatiere &ANiveauxMetaMatieres,
    TXiRelationNiveauPeriodeNotation &ANiveauxPeriodes, TXiMetaMatiere &AMetaMatieres,
    TParametresBrevet &ABrevet, TXiNoteDEleve &ANotes, TXiSousMatiere &ASousMatieres, TXiEleve &,
    TXiNiveau &, TXiExamenScolaire &, TRequetesCoefficient &ARequetesCoefficient,
    TXiCoefficientGeneral &ACoefficients, TXiGroupe &, TRequetesCoursDEleve &,
    TRequetesCoursDeRessource &, TXiCours &, TXiEvaluation &AEvaluations,
    TXiRelationEvaluationEleve &AEvaluationsEleves, TXiAppreciation &AAppreciations,
    TXiAppreciationAnnuelle &AAppreciationsAnnuelles, TXiRelationMatiereMatiereGEP &,
    TXiAppreciationBulletinCompetence &AAppreciationsCompetences,
    TXiNiveauMaitriseEleveService &ANiveauxMaitrise, TXiRelationClassePP &)
    : FClasses(AClasses), FDevoirs(ADevoirs), FServices(AServices), FPeriodes(APeriodes),
      FDevoirsServices(ADevoirsServices), FRequetesEleve(ARequetesEleve),
      FRequetesGroupe(ARequetesGroupe), FAnnee(AAnnee), FMatieres(AMatieres), FBonus(ABonus),
      FReglages(AReglages), FPeriodesClasses(APeriodesClasses),
      FProfsMetaMatieres(AProfsMetaMatieres), FNiveauxMetaMatieres(ANiveauxMetaMatieres),
      FNiveauxPeriodes(ANiveauxPeriodes), FMetaMatieres(AMetaMatieres), FBrevet(ABrevet),
      FNotes(ANotes), FSousMatieres(ASousMatieres), FRequetesCoefficient(ARequetesCoefficient),
      FCoefficients(ACoefficients), FEvaluations(AEvaluations),
      FEvaluationsEleves(AEvaluationsEleves), FAppreciations(AAppreciations),
      FAppreciationsAnnuelles(AAppreciationsAnnuelles),
      FAppreciationsCompetences(AAppreciationsCompetences), FNiveauxMaitrise(ANiveauxMaitrise) {}

TDateTime TRequetesServiceNotation::PremiereDate() const { return FAnnee.GetPremiereDate(); }
TDateTime TRequetesServiceNotation::DerniereDate() const { return FAnnee.GetDerniereDate(); }

// Both conditions are needed: the caller asks for the filter and the exam settings hide the
// subject.
bool TRequetesServiceNotation::MasquerHistoireDesArts(bool ASansHistoireDesArts) const {
    return ASansHistoireDesArts && FBrevet.GetMasquerMatiereHistoireDesArts();
}

bool TRequetesServiceNotation::EstServiceMatiereSansRattachement(uint32_t AService) const {
    return FServices.EstServiceMatiereNonRattache(AService);
}

bool TRequetesServiceNotation::AServicesRattaches(uint32_t AService) const {
    return !FServices.ServicesRattaches(AService, false).IsEmpty();
}

// Lifts a part to its father service, so that the parts of one father become a single entry once
// added to a set. A part without a father stands for itself.
uint32_t TRequetesServiceNotation::PereSiPartie(uint32_t AService) const {
    if (!FServices.EstServicePartie(AService)) return AService;
    const uint32_t pere = FServices.NumeroServicePere(AService);
    return pere ? pere : AService;
}

// --- services of pupils and classes ---

TypeEnsembleCardinal TRequetesServiceNotation::ServicesDEleve(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin,
                                                              bool ASansHistoireDesArts) const {
    const bool masquer = MasquerHistoireDesArts(ASansHistoireDesArts);
    TypeEnsembleCardinal r;
    const auto ajouter = [&](uint32_t AService) {
        if (!masquer || !EstServiceHistoireDesArts(AService)) r.Add(AService);
    };
    // Services come from two sources for each class the pupil was in between the dates: those of
    // the class itself, then those of the groups he attended while in that class. The set removes
    // services met twice.
    for (const uint32_t classe : FRequetesEleve.ClassesDEleveEntreDates(AEleve, ADebut, AFin)) {
        for (const uint32_t service : FServices.ServicesDeLaClasse(classe, false)) ajouter(service);
        // A group is followed through its class part, and only while in that class.
        for (const TypeIntervalDateTime &i :
             FRequetesEleve.IntervallesDEleveDansClasse(AEleve, classe, ADebut, AFin, true))
            for (const uint32_t groupe : FRequetesEleve.GroupesDEleveEntreDates(
                     AEleve, i.DateDebut, i.DateFin, GAEV_SansImportance))
                for (const uint32_t service : FServices.ServicesDuGroupe(groupe, true))
                    if (FServices.NumeroClasse(service) == classe) ajouter(service);
    }
    return r;
}

bool TRequetesServiceNotation::EstServiceDEleve(uint32_t AService, uint32_t AEleve,
                                                TDateTime ADebut, TDateTime AFin,
                                                bool ASansHistoireDesArts,
                                                bool AParServicesFils) const {
    const TypeEnsembleCardinal services =
        ServicesDEleve(AEleve, ADebut, AFin, ASansHistoireDesArts);
    // A service without a class is not matched by the group branch of ServicesDEleve, which keeps
    // services of the pupil's class, so its sons are looked for instead and one is enough. Without
    // the flag, or for a missing service, the number itself is looked up.
    if (AParServicesFils && FServices.Get(AService) && FServices.NumeroClasse(AService) == 0) {
        for (const uint32_t fils : FServices.ServicesFils(AService))
            if (services.Contains(fils)) return true;
        return false;
    }
    return services.Contains(AService);
}

bool TRequetesServiceNotation::EstServiceDEleveSurPeriode(uint32_t AService, uint32_t AEleve,
                                                          uint32_t APeriode,
                                                          bool AParServicesFils) const {
    // A zero service or pupil is refused before the period's dates are read.
    if (AService == 0 || AEleve == 0) return false;
    const TypeDatePeriode dates = FPeriodes.DatesDePeriode(APeriode, true);
    return EstServiceDEleve(AService, AEleve, dates.Debut, dates.Fin, false, AParServicesFils);
}

TypeEnsembleCardinal TRequetesServiceNotation::ServicesMatiereDEleve(uint32_t AEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) const {
    TypeEnsembleCardinal r;
    // A subject service with others attached to it is left out, so only those with nothing
    // attached remain.
    for (const uint32_t service : ServicesDEleve(AEleve, ADebut, AFin, false))
        if (FServices.EstServiceMatiere(service) && !AServicesRattaches(service)) r.Add(service);
    return r;
}

TCardinalDynArray TRequetesServiceNotation::ServicesFilsDEleve(uint32_t AEleve,
                                                               uint32_t AService) const {
    TCardinalDynArray r;
    // Only an existing service without a class is searched for sons; any other gives an empty
    // list, which ServiceFilsDEleve turns into 0.
    if (!FServices.Get(AService) || FServices.NumeroClasse(AService) != 0) return r;
    const TypeEnsembleCardinal services =
        ServicesDEleve(AEleve, PremiereDate(), DerniereDate(), false);
    for (const uint32_t fils : FServices.ServicesFils(AService))
        if (services.Contains(fils)) r.append(fils);
    return r;
}

// Picks one son service for a pupil who may have changed class during the year: the one whose
// class he left last. If his membership of one son's class ends in November and of another's in
// June, the second is returned.
uint32_t TRequetesServiceNotation::ServiceFilsDEleve(uint32_t AEleve, uint32_t AService) const {
    const TCardinalDynArray fils = ServicesFilsDEleve(AEleve, AService);
    if (fils.isEmpty()) return 0;
    uint32_t r = fils.first();
    TDateTime meilleure = PremiereDate();
    // A single son needs no dates, so the membership lookups are made only when there is a choice.
    if (fils.size() > 1)
        for (const uint32_t f : fils) {
            const TDateTime fin = FRequetesEleve.DateFinDerniereAppartenanceClasse(
                AEleve, FServices.NumeroClasse(f), PremiereDate(), DerniereDate());
            // The strict comparison keeps the earlier son on equal dates, and the first son when
            // no membership ends after the first day of the year.
            if (fin > meilleure) {
                meilleure = fin;
                r = f;
            }
        }
    return r;
}

uint32_t TRequetesServiceNotation::ServiceDEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                           uint32_t AService) const {
    // The service of the same kind in the class is preferred, without checking here that the pupil
    // follows it. Only when there is none does the pupil's own son service answer, or 0.
    const uint32_t partie = FServices.NumeroServiceMemeGenreDansClasse(AService, AClasse);
    return partie ? partie : ServiceFilsDEleve(AEleve, AService);
}

uint32_t TRequetesServiceNotation::DerniereClasseDEleveDansService(
    uint32_t AEleve, uint32_t AService, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const {
    uint32_t groupe;
    TCardinalDynArray classes;
    // The call fills both the group and the list of classes, and they may be read only when it
    // succeeds.
    if (!FServices.ClassesDuService(AService, groupe, classes)) return 0;
    // A given class narrows the search to itself, and a class foreign to the service gives 0. The
    // group is passed on unchanged, so it still restricts the search after the narrowing.
    if (AClasse != 0) {
        if (!classes.contains(AClasse)) return 0;
        classes = {AClasse};
    }
    return FRequetesEleve.DerniereClasseDEleveParmiLesRessources(AEleve, classes, groupe, ADebut,
                                                                 AFin);
}

TypeEnsembleCardinal
TRequetesServiceNotation::ServicesDeClasseDeMetaMatiere(uint32_t AClasse,
                                                        uint32_t AMetaMatiere) const {
    TypeEnsembleCardinal r;
    for (const uint32_t service : FServices.ServicesDeLaClasse(AClasse, true))
        if (FServices.EstServiceMatiere(service) &&
            FServices.NumeroServiceRattachement(service) == 0 &&
            FServices.NumeroMetaMatiere(service) == AMetaMatiere)
            r.Add(PereSiPartie(service));
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::ServicesDEleveDeMetaMatiere(uint32_t AEleve,
                                                                           uint32_t AMetaMatiere,
                                                                           uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    // Covers the whole year with the art history filter requested. Class 0 accepts services of any
    // class; another number is compared with the part's own class, before the father takes its
    // place.
    for (const uint32_t service : ServicesDEleve(AEleve, PremiereDate(), DerniereDate(), true))
        if (FServices.EstServiceMatiere(service) && !AServicesRattaches(service) &&
            FServices.NumeroMetaMatiere(service) == AMetaMatiere &&
            (AClasse == 0 || FServices.NumeroClasse(service) == AClasse))
            r.Add(PereSiPartie(service));
    return r;
}

TypeEnsembleCardinal
TRequetesServiceNotation::ServicesDeClasseParMetaMatiere(uint32_t AClasse, uint32_t AMetaMatiere,
                                                         uint32_t AProfesseur) const {
    TypeEnsembleCardinal r;
    if (AClasse == 0) return r;
    // The set received may hold fathers in place of parts, so attachment and teacher are tested
    // again on the service actually returned. Teacher 0 accepts any teacher.
    for (const uint32_t service : ServicesDeClasseDeMetaMatiere(AClasse, AMetaMatiere))
        if (EstServiceMatiereSansRattachement(service) &&
            (AProfesseur == 0 || FServices.EstProfesseurDuService(service, AProfesseur)))
            r.Add(service);
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::ServicesDEleveParMetaMatiere(
    uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AProfesseur, TDateTime ADebut, TDateTime AFin,
    bool ASansHistoireDesArts) const {
    TypeEnsembleCardinal r;
    // Unlike the class version, parts are returned as they are and not lifted to their father, so
    // the teacher is tested on the part itself.
    for (const uint32_t service : ServicesDEleve(AEleve, ADebut, AFin, ASansHistoireDesArts))
        if (FServices.NumeroMetaMatiere(service) == AMetaMatiere &&
            EstServiceMatiereSansRattachement(service) &&
            (AProfesseur == 0 || FServices.EstProfesseurDuService(service, AProfesseur)))
            r.Add(service);
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::ServicesLVEDEleve(uint32_t AEleve) const {
    TypeEnsembleCardinal r;
    for (const uint32_t service : ServicesDEleve(AEleve, PremiereDate(), DerniereDate(), false))
        if (FServices.EstServiceMatiere(service) &&
            FMatieres.EstLVE(FServices.NumeroMatiere(service)))
            r.Add(service);
    return r;
}

bool TRequetesServiceNotation::EstServiceHistoireDesArts(uint32_t AService) const {
    return FServices.Get(AService) &&
           FMetaMatieres.EstHistoireDesArts(FServices.NumeroMetaMatiere(AService));
}

bool TRequetesServiceNotation::EstEleveDuProfesseur(uint32_t AEleve, uint32_t AProfesseur) const {
    // One service at any time of the year is enough, art history included.
    for (const uint32_t service : ServicesDEleve(AEleve, PremiereDate(), DerniereDate(), false))
        if (FServices.EstProfesseurDuService(service, AProfesseur)) return true;
    return false;
}

bool TRequetesServiceNotation::EstEleveDuProfesseurEnLVE(uint32_t AEleve,
                                                         uint32_t AProfesseur) const {
    for (const uint32_t service : ServicesDEleve(AEleve, PremiereDate(), DerniereDate(), false))
        if (FServices.EstServiceLVE(service) &&
            FServices.EstProfesseurDuService(service, AProfesseur))
            return true;
    return false;
}

// --- pupils, levels and teachers ---

TypeEnsembleCardinal TRequetesServiceNotation::ElevesDuService(uint32_t AService, TDateTime ADebut,
                                                               TDateTime AFin) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return {};
    // The shape of the service picks the query: a class alone gives the pupils of the class, a
    // group alone those of the group, and both together only the class's pupils within the group.
    // A missing service gives an empty set.
    if (s->NumeroGroupe == 0)
        return TypeEnsembleCardinal(
            FRequetesEleve.ElevesDeClasseADate(s->NumeroClasse, ADebut, AFin, false));
    if (s->NumeroClasse == 0)
        return TypeEnsembleCardinal(
            FRequetesEleve.ElevesDeGroupe(s->NumeroGroupe, ADebut, AFin, GAEV_SansImportance));
    return TypeEnsembleCardinal(FRequetesEleve.ElevesDeClasseDansGroupeEntreDates(
        s->NumeroClasse, s->NumeroGroupe, ADebut, AFin));
}

bool TRequetesServiceNotation::EleveSuitService(uint32_t AEleve, uint32_t AService,
                                                uint32_t AClasse, TDateTime ADebut,
                                                TDateTime AFin) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return false;
    // A group-only service is followed as soon as one of its sons is. The recursion ends at sons
    // that carry a class.
    if (s->NumeroClasse == 0) {
        for (const uint32_t fils : FServices.ServicesFils(AService))
            if (EleveSuitService(AEleve, fils, AClasse, ADebut, AFin)) return true;
        return false;
    }
    // A given class takes the place of the service's own, also when the call comes from a
    // group-only service going through its sons.
    const uint32_t classe = AClasse ? AClasse : s->NumeroClasse;
    if (s->NumeroGroupe == 0)
        return FRequetesEleve.EstEleveDansClasseEntreDates(AEleve, classe, ADebut, AFin, false);
    return FRequetesEleve.EstEleveDansClassePendantGroupe(AEleve, classe, s->NumeroGroupe, ADebut,
                                                          AFin);
}

// The two arguments are not interchangeable: the first may be a whole class or a whole group, the
// second must be a whole group.
bool TRequetesServiceNotation::ServicesOntElevesCommuns(uint32_t AService1,
                                                        uint32_t AService2) const {
    const TypeService *a = FServices.Get(AService1), *b = FServices.Get(AService2);
    // Services that differ in kind, subject or teacher are never compared by pupils, even when the
    // same pupils attend both.
    if (!a || !b || a->GenreService != b->GenreService || a->NumeroMatiere != b->NumeroMatiere ||
        a->NumeroProfesseur != b->NumeroProfesseur)
        return false;
    if (a->EstServicePartie() || b->NumeroClasse != 0) return false;
    const TCardinalDynArray eleves1 =
        a->NumeroClasse ? FRequetesEleve.ElevesDeClasseADate(a->NumeroClasse, PremiereDate(),
                                                             DerniereDate(), false)
                        : FRequetesEleve.ElevesDeGroupe(a->NumeroGroupe, PremiereDate(),
                                                        DerniereDate(), GAEV_SansImportance);
    const TypeEnsembleCardinal eleves2(FRequetesEleve.ElevesDeGroupe(
        b->NumeroGroupe, PremiereDate(), DerniereDate(), GAEV_SansImportance));
    // Both lists cover the whole year, so a shared pupil need not have been in both at the same
    // moment.
    return eleves2.Intersects(TypeEnsembleCardinal(eleves1));
}

uint32_t TRequetesServiceNotation::NiveauDuService(uint32_t AService,
                                                   bool AParClassesDuGroupe) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return 0;
    // A service with a class takes that class's level, even when it also has a group; the group is
    // consulted only when there is no class.
    if (s->NumeroClasse != 0)
        return ChampOu(FClasses.Get(s->NumeroClasse), &TypeClasse::NumeroNiveau);
    const uint32_t niveau =
        FRequetesGroupe.NiveauDuGroupe(s->NumeroGroupe, PremiereDate(), DerniereDate());
    // The group's classes are a fallback the caller must ask for. Without it, 0 says that the
    // group gave no level.
    if (niveau == 0 && AParClassesDuGroupe)
        return FRequetesGroupe.NiveauDesClassesDuGroupe(s->NumeroGroupe);
    return niveau;
}

// Gives a set where NiveauDuService gives one number, so a group spanning several levels can
// answer with all of them. The class still comes first: a part has the level of its class alone.
TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDuService(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return {};
    if (s->NumeroClasse != 0) {
        const TypeClasse *c = FClasses.Get(s->NumeroClasse);
        return c ? TypeEnsembleCardinal({c->NumeroNiveau}) : TypeEnsembleCardinal();
    }
    return FRequetesGroupe.NiveauxDuGroupe(s->NumeroGroupe);
}

TypeEnsembleCardinal TRequetesServiceNotation::ClassesDuServiceMatiere(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    if (!s || !s->EstServiceMatiere()) return {};
    // The group is tested before the class, so a part answers with all the classes of its group
    // and not only its own.
    if (s->NumeroGroupe != 0) return FRequetesGroupe.ClassesDuGroupe(s->NumeroGroupe);
    return TypeEnsembleCardinal({s->NumeroClasse});
}

TCardinalDynArray
TRequetesServiceNotation::ServicesDeMetaMatiereAuNiveau(uint32_t ANiveau,
                                                        uint32_t AMetaMatiere) const {
    TCardinalDynArray r;
    for (const uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere))
        for (const uint32_t service : FServices.ServicesDeLaMatiereEtDuGenre(matiere, GS_Matiere))
            if (NiveauDuService(service, false) == ANiveau) r.append(service);
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDeMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    for (const uint32_t service : FServices.ServicesDeLaMatiere(AMatiere))
        if (const uint32_t niveau = NiveauDuService(service, false)) r.Add(niveau);
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDeMetaMatiere(uint32_t AMetaMatiere) const {
    TypeEnsembleCardinal r;
    for (const uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere))
        r.Add(NiveauxDeMatiere(matiere));
    return r;
}

// Uses the set of levels of each service, so a teacher of a group that mixes two levels is found
// for either one.
bool TRequetesServiceNotation::ProfesseurEnseigneMetaMatiereAuNiveau(uint32_t AProfesseur,
                                                                     uint32_t AMetaMatiere,
                                                                     uint32_t ANiveau) const {
    for (const uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere)) {
        // The teacher's services of the subject, its sub-subjects' included.
        for (const uint32_t service :
             FServices.ServicesDuProfesseurPourLaMatiere(AProfesseur, matiere))
            if (NiveauxDuService(service).Contains(ANiveau)) return true;
    }
    return false;
}

void TRequetesServiceNotation::ProfesseursDesSousServices(
    uint32_t AService, bool &AProfesseurPrincipalAbsent, bool &APlusieursProfesseurs,
    TypeEnsembleCardinal &AProfesseurs) const {
    // The outputs are emptied before the service is read, so a missing service leaves two false
    // flags and an empty set, not the values of an earlier call.
    AProfesseurPrincipalAbsent = APlusieursProfesseurs = false;
    AProfesseurs.Clear();
    const TypeService *s = FServices.Get(AService);
    if (!s) return;
    // Sub-services without a teacher are skipped; counting 0 as a teacher would distort both
    // flags.
    for (const uint32_t sous : FServices.SousServices(AService))
        if (const uint32_t p = FServices.NumeroProfesseur(sous)) AProfesseurs.Add(p);
    APlusieursProfesseurs = AProfesseurs.Count() > 1;
    // With main teacher 5 and sub-services of 5 and 8, there are several teachers and the main one
    // is present. With 8 alone there is one teacher and the main one is absent. With no teacher
    // below, both flags stay false.
    AProfesseurPrincipalAbsent =
        !AProfesseurs.IsEmpty() && !AProfesseurs.Contains(s->NumeroProfesseur);
}

bool TRequetesServiceNotation::ExisteServiceDeClasseDuGroupeAvecProfesseurs(
    uint32_t AGroupe, uint32_t AMatiere, std::span<const uint32_t> AProfesseurs,
    int32_t ANombre) const {
    // The count is brought within the span, because asking first for more elements than it holds
    // is undefined: 5 asked of 3 teachers takes 3, and -1 takes none.
    const TypeEnsembleCardinal professeurs(
        AProfesseurs.first(std::min<size_t>(AProfesseurs.size(), size_t(std::max(ANombre, 0)))));
    for (const uint32_t classe : FRequetesGroupe.ClassesDuGroupe(AGroupe))
        for (const uint32_t service : FServices.ServicesDeLaMatiereDansLaClasse(AMatiere, classe))
            if (FServices.NumeroGroupe(service) == 0 &&
                (FServices.ProfesseursDuServiceEtDuPere(service) - professeurs).IsEmpty())
                return true;
    return false;
}

uint32_t TRequetesServiceNotation::RelationNiveauMetaMatiereDuService(uint32_t AService) const {
    if (!FServices.Get(AService)) return 0;
    // The relation is found by its key, subject family then level. The level is the group's own
    // when the service has no class, without the fallback on the group's classes.
    return FNiveauxMetaMatieres.NumeroDeCle(FServices.NumeroMetaMatiere(AService),
                                            NiveauDuService(AService, false));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuService(uint32_t AService) const {
    if (!FServices.Get(AService)) return 0;
    // The teacher completes the key, so two teachers of the same subject family and level have
    // distinct relations.
    return FProfsMetaMatieres.NumeroDeCle(FServices.NumeroMetaMatiere(AService),
                                          NiveauDuService(AService, false),
                                          FServices.NumeroProfesseur(AService));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuDevoir(uint32_t ADevoir,
                                                                   uint32_t &AService) const {
    // The service is handed back even when no relation is found for it, so the caller must test
    // the returned number and not AService.
    AService = FDevoirsServices.PremierServiceDuDevoir(ADevoir);
    return RelationProfMetaMatiereDuService(AService);
}

// --- homework and pupils ---

bool TRequetesServiceNotation::RelationDevoirServiceDEleve(
    uint32_t AEleve, uint32_t ADevoir, uint32_t &ARelation,
    TypeRelationDevoirService &ALigne) const {
    // Cleared before the first exit, so it reads 0 on every failure. ALigne is written only on
    // success, and callers that read it must test the result first.
    ARelation = 0;
    const TypeDevoir *d = FDevoirs.Get(ADevoir);
    if (!d) return false;
    const TCardinalDynArray classes = FRequetesEleve.ClassesDEleveALaDate(AEleve, d->DateDevoir);
    // The pupil must be in exactly one class on the homework's date. With none or several, no
    // relation can be chosen and the answer is false.
    if (classes.size() != 1) return false;
    for (const uint32_t relation : FDevoirsServices.RelationsDuDevoir(ADevoir)) {
        const TypeRelationDevoirService &lien = *FDevoirsServices.Get(relation);
        const TypeService *s = FServices.Get(lien.NumeroService);
        // The class alone decides, and the first matching relation wins. A service without a class
        // never matches a pupil's class here.
        if (s && s->NumeroClasse == classes.first()) {
            ARelation = relation;
            ALigne = lien;
            return true;
        }
    }
    return false;
}

bool TRequetesServiceNotation::LireRelationDevoirServiceDEleve(
    uint32_t AEleve, uint32_t ADevoir, TypeRelationDevoirService &ALigne) const {
    uint32_t relation;
    return RelationDevoirServiceDEleve(AEleve, ADevoir, relation, ALigne);
}

uint32_t TRequetesServiceNotation::NumeroRelationDevoirServiceDEleve(uint32_t AEleve,
                                                                     uint32_t ADevoir) const {
    uint32_t relation;
    TypeRelationDevoirService ligne{};
    return RelationDevoirServiceDEleve(AEleve, ADevoir, relation, ligne) ? relation : 0;
}

uint32_t TRequetesServiceNotation::ServiceDuDevoirPourEleve(uint32_t AEleve,
                                                            uint32_t ADevoir) const {
    TypeRelationDevoirService ligne{};
    // The line is read only when the search succeeded; otherwise 0 stands for no service.
    return LireRelationDevoirServiceDEleve(AEleve, ADevoir, ligne) ? ligne.NumeroService : 0;
}

TypeGenreRessourceEtNumero
TRequetesServiceNotation::RessourceDuDevoirPourEleve(uint32_t ADevoir, uint32_t AEleve) const {
    TypeGenreRessource genre = TypeGenreRessource::Classe;
    uint32_t numero = 0;
    FServices.RessourceDuService(ServiceDuDevoirPourEleve(AEleve, ADevoir), genre, numero);
    // When no resource is found the genre is forced back to class, so the empty answer has a
    // single form, class and 0, whatever the call left in the variable.
    return TypeGenreRessourceEtNumero(numero ? genre : TypeGenreRessource::Classe, numero);
}

bool TRequetesServiceNotation::EstEleveDuDevoir(uint32_t ADevoir, uint32_t AEleve) const {
    const TypeGenreRessourceEtNumero r = RessourceDuDevoirPourEleve(ADevoir, AEleve);
    const TDateTime date = FDevoirs.GetDateDevoir(ADevoir);
    // The relation was chosen by class alone, so membership of the service's own resource still
    // has to be checked. The same date serves as start and end: only the day of the homework
    // counts.
    return r.Numero != 0 && FRequetesEleve.EstEleveDansRessourceEntreDates(
                                AEleve, r.Genre, r.Numero, date, date, GAEV_SansImportance);
}

// --- marks and assessment data ---

bool TRequetesServiceNotation::ServiceADesNotes(uint32_t AService) const {
    // Stops at the first homework with a mark, where DevoirsNotesDuService goes through them all
    // to list them.
    for (const uint32_t devoir : FDevoirsServices.DevoirsDuService(AService))
        if (!FNotes.ListeNotesDuDevoir(devoir).isEmpty()) return true;
    return false;
}

TCardinalDynArray TRequetesServiceNotation::DevoirsNotesDuService(uint32_t AService) const {
    TCardinalDynArray r;
    for (const uint32_t devoir : FDevoirsServices.DevoirsDuService(AService))
        if (!FNotes.ListeNotesDuDevoir(devoir).isEmpty()) r.append(devoir);
    return r;
}

// Builds the set of services that both data searches below go through, so that they look at the
// same ones.
TypeEnsembleCardinal TRequetesServiceNotation::ServicesExamines(uint32_t AService) const {
    TypeEnsembleCardinal r = FServices.SousServices(AService);
    r.Add(FServices.ServicesFils(AService));
    // A number without a row is not added to the set.
    if (FServices.Get(AService)) r.Add(AService);
    return r;
}

bool TRequetesServiceNotation::ServiceADesDonnees(uint32_t AService) const {
    // Here a homework or an evaluation counts by its mere existence, even before any pupil has a
    // mark or a result in it.
    for (const uint32_t s : ServicesExamines(AService))
        if (!FEvaluations.EvaluationsDuService(s).isEmpty() ||
            !FDevoirs.DevoirsDuService(s).isEmpty() ||
            !FAppreciations.AppreciationsDuService(s).isEmpty() ||
            !FAppreciationsAnnuelles.AppreciationsAnnuellesDeService(s).isEmpty())
            return true;
    return false;
}

bool TRequetesServiceNotation::ADesDonneesHorsGroupe(uint32_t AService, uint32_t AGroupe) const {
    // The reference is everyone who was in the group at some time of the year, so the data of a
    // pupil who has since left it is not counted as outside.
    const TypeEnsembleCardinal reference(FRequetesEleve.ElevesDeGroupe(
        AGroupe, PremiereDate(), DerniereDate(), GAEV_SansImportance));
    const auto hors = [&](uint32_t AEleve) { return !reference.Contains(AEleve); };
    for (const uint32_t s : ServicesExamines(AService)) {
        // Homework and evaluations carry no pupil themselves and are followed to their marked or
        // assessed pupils. One that has no pupil yet can't make the answer true, unlike in
        // ServiceADesDonnees.
        for (const uint32_t devoir : FDevoirs.DevoirsDuService(s))
            for (const uint32_t eleve : FNotes.ElevesNotesDuDevoir(devoir))
                if (hors(eleve)) return true;
        for (const uint32_t evaluation : FEvaluations.EvaluationsDuService(s))
            for (const uint32_t eleve : FEvaluationsEleves.ElevesDeEvaluation(evaluation))
                if (hors(eleve)) return true;
        // The remaining kinds name their pupil directly. Competence report comments and mastery
        // levels are searched here in addition to the kinds ServiceADesDonnees reads, and the
        // first pupil outside the group ends the search.
        for (const uint32_t a : FAppreciations.AppreciationsDuService(s))
            if (hors(FAppreciations.Get(a)->NumeroEleve)) return true;
        for (const uint32_t a : FAppreciationsAnnuelles.AppreciationsAnnuellesDeService(s))
            if (hors(FAppreciationsAnnuelles.Get(a)->NumeroEleve)) return true;
        for (const uint32_t a : FAppreciationsCompetences.AppreciationsDeService(s))
            if (hors(FAppreciationsCompetences.Get(a)->NumeroEleve)) return true;
        for (const uint32_t n : FNiveauxMaitrise.NiveauxDuService(s))
            if (hors(FNiveauxMaitrise.GetNumeroEleve(n))) return true;
    }
    return false;
}
