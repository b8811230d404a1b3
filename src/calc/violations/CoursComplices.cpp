/*
 * Finds the courses that stand in the way of a course at a place and proposes sets of them to
 * move, in order of preference. A search reads either the violations the base already holds for a
 * placed course or those of a placing simulated in a private manager, and turns them into entries
 * in FComplices. TrouverEtTrierEnsemblesGenants combines these entries into sets, so it has to
 * come after such a search. ChercherTousComplicesCoursNumero works apart from this path: it sorts
 * accomplices by diagnostic, inside a transaction it rolls back, and leaves FComplices alone. The
 * creator registered with the base builds the search objects.
 */
#include "calc/violations/CoursComplices.h"

#include "calc/conteneurs/DomaineGenrePeriode.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "calc/violations/GestionViolationsTmp.h"
#include "core/numerique/Mathematique.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {

// A father number of 0 means the course has no father, and it then stands for itself. Relations
// are matched on this number, so a child is found through its father.
uint32_t PereDe(const TypeCours &ACours, uint32_t ANumero) {
    return ACours.NumeroCoursPere != 0 ? ACours.NumeroCoursPere : ANumero;
}

int32_t Signe(int64_t AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// Clears what a search borrowed, whichever way it ends.
struct TFinRecherche {
    // A reference to the caller's pointer member, so that the destructor resets the member itself
    // and not a copy of it.
    TValeursPlacesAssouplies *&FValeurs;
    TGestionViolationsTmp *FTmp;
    ~TFinRecherche() {
        FValeurs = nullptr;
        // Null for a search on the base's own manager, whose rows belong to the base and must
        // stay.
        if (FTmp) FTmp->ViderXis();
    }
};

// The relations of one violation, and the course's own among them: by its parent, else as
// the slave accomplice of another course.
struct TRelationsDeViolation {
    TRelationsDeViolation(const TXiRelationViolationCours &ATable, uint32_t AViolation,
                          uint32_t APere) {
        const TCardinalDynArray relations = ATable.RelationsDeViolation(AViolation);
        Lues.reserve(size_t(relations.size()));
        for (uint32_t n : relations) Lues.push_back(ATable.GetExistant(n));
        // The pointers are taken only once Lues is full, since they point into its storage and a
        // later push_back could move it. For the same reason a copy of this object would still
        // point into the vector of the source. The first match wins in both cases.
        for (const TypeRelationViolationCours &r : Lues) {
            if (!Propre && r.FNumeroCoursPere == APere) Propre = &r;
            if (!Esclave && r.FContribution.FNumeroPereDeCompliceEsclave == APere) Esclave = &r;
        }
    }
    std::vector<TypeRelationViolationCours> Lues;
    const TypeRelationViolationCours *Propre = nullptr, *Esclave = nullptr;
};

// Rolls back the level opened for a search, whichever way it ends.
struct TAnnulationTransaction {
    TPtr<ITransactionBase> FTransaction;
    ~TAnnulationTransaction() {
        // A transaction already closed by other means is left alone.
        if (FTransaction && FTransaction->EstOuverte()) FTransaction->Rollback();
    }
};

// The manager keeps the potential violations of an evaluation for the time of a search.
struct TRetenueViolationsPotentielles {
    explicit TRetenueViolationsPotentielles(TGestionViolationsBase *AGestion)
        : FGestion(AGestion), FAncienne(AGestion && AGestion->RetenirViolationsPotentielles()) {
        // The former setting is read before this line changes it and put back by the destructor,
        // so a retention opened inside another does not end the outer one. A null manager makes
        // the whole object a no-op.
        if (FGestion) FGestion->SetRetenirViolationsPotentielles(true);
    }
    ~TRetenueViolationsPotentielles() {
        if (FGestion) FGestion->SetRetenirViolationsPotentielles(FAncienne);
    }
    TGestionViolationsBase *FGestion;
    bool FAncienne;
};

// The places of the day under an active lunch service.
std::set<uint32_t> PlacesDeRepas(TParametresGrille &AGrille) {
    std::set<uint32_t> r;
    // Places are offsets within the day, both bounds included: an active service from 8 to 10
    // gives 8, 9 and 10. Services that overlap merge in the set, and the cap of 255 bounds the
    // loop whatever the settings hold.
    for (TServicesDP s = 0; s <= 3; ++s) {
        if (!AGrille.GetServiceDemiPensionActif(s)) continue;
        for (uint32_t p = AGrille.GetDebutServiceDemiPension(s);
             p <= AGrille.GetFinServiceDemiPension(s) && p <= 255; ++p)
            r.insert(p);
    }
    return r;
}

// Each other course holding a resource of the course, with the weeks they both hold it.
std::vector<std::pair<uint32_t, TypeDomaine>> CoursPartageantUneRessource(TBaseViVur &ABase,
                                                                          uint32_t ACours) {
    // A course sharing several resources appears once for each, with the weeks of that resource
    // only. The weeks are not merged, so a caller has to accept the same number more than once.
    std::vector<std::pair<uint32_t, TypeDomaine>> r;
    const TXiRelationCoursRessource &rel = *ABase.XiRelationCoursRessource;
    for (uint32_t n : rel.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource propre = rel.GetExistant(n);
        for (uint32_t m : rel.RelationsDeRessource(propre.NumeroRessource, propre.GenreRessource)) {
            const TypeRelationCoursRessource autre = rel.GetExistant(m);
            const TypeDomaine commun = propre.DomaineRelation * autre.DomaineRelation;
            if (autre.NumeroCours != ACours && !commun.EstVide())
                r.emplace_back(autre.NumeroCours, commun);
        }
    }
    return r;
}

// Only classes and parts of a division count, and only when held on at least one week of ADomaine;
// a course holding just other kinds of resource gives false.
bool TientUneClasseSur(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    const TXiRelationCoursRessource &rel = *ABase.XiRelationCoursRessource;
    for (uint32_t n : rel.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource r = rel.GetExistant(n);
        if ((r.GenreRessource == TypeGenreRessource::Classe ||
             r.GenreRessource == TypeGenreRessource::PartieDivision) &&
            !(r.DomaineRelation * ADomaine).EstVide())
            return true;
    }
    return false;
}

class TCreateurCoursComplices : public TObjetInterfacable, public ICreateurCoursComplices {
    TAV_INTERFACES(TCreateurCoursComplices, TObjetInterfacable, ICreateurCoursComplices)
public:
    // Holds a reference to the base, which therefore has to outlive this creator.
    TCreateurCoursComplices(TBaseViVur &ABase, TypeCompteurPlacesOuvertes ACompteur)
        : TObjetInterfacable(true), FBase(ABase), FCompteur(std::move(ACompteur)) {}
    TPtr<ICoursComplices> CreerCoursComplices(const TypeDateEffet &ADateEffet,
                                              TypeDomaine ADomaineAffichage) override {
        // The counter is passed without std::move, so it stays usable for the next object created.
        TPtr<TCoursComplices> c =
            Creer<TCoursComplices>(FBase, ADateEffet, ADomaineAffichage, FCompteur);
        return TPtr<ICoursComplices>(static_cast<ICoursComplices *>(c.get()));
    }

private:
    TBaseViVur &FBase;
    TypeCompteurPlacesOuvertes FCompteur;
};

} // namespace

// Estimates how hard a course is to move: the higher the value, the harder. Each open place takes
// off 1000, which normally outweighs duration times relations. A course of duration 4 with 3
// relations scores 12 with no open place and 12 - 2000 = -1988 with two.
int32_t ComplexiteCours(TBaseViVur &ABase, uint32_t ACours, int32_t APlacesOuvertes) {
    const TypeCours c = ABase.XiCours->GetExistant(ACours);
    const int64_t relations = ABase.XiRelationCoursRessource->RelationsDuCours(ACours).size();
    // Computed in 64 bits because 1000 times a large count of places would overflow 32 bits; the
    // result is then clamped to the int32_t range rather than wrapped.
    const int64_t v = int64_t(c.Duree) * relations - 1000 * int64_t(APlacesOuvertes);
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void TEnsembleGenant::CalculerComplexite(TBaseViVur &ABase,
                                         const TypeCompteurPlacesOuvertes &ACompteur,
                                         TValeursPlacesAssouplies &AValeursPlaces,
                                         const TypeDateEffet &ADateEffet, TypeDomaine ADomaine) {
    // Starts at the lowest value because complexities are often negative; starting at 0 would hide
    // the true maximum. An empty set keeps this value and a sum of 0.
    FMaxComplexite = std::numeric_limits<int32_t>::min();
    FSommeComplexite = 0;
    for (int32_t i = 0; i < FEnsemble.Count(); ++i) {
        const uint32_t cours = FEnsemble.GetItem(i);
        // Without a counter no place is taken as open, so the complexity comes down to duration
        // times number of relations.
        const int32_t places =
            ACompteur ? ACompteur(cours, AValeursPlaces, ADateEffet, ADomaine) : 0;
        const int32_t c = ComplexiteCours(ABase, cours, places);
        TMethodesMathematique::IncrementerSansDebordement(FSommeComplexite, c);
        FMaxComplexite = std::max(FMaxComplexite, c);
    }
}

TCoursComplices::TCoursComplices(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                 TypeDomaine ADomaineAffichage,
                                 TypeCompteurPlacesOuvertes ACompteur)
    : TObjetInterfacable(true), FBase(ABase), FDateEffet(ADateEffet),
      FDomaineAffichage(ADomaineAffichage), FCompteur(std::move(ACompteur)) {}

TCoursComplices::~TCoursComplices() = default;

// Works on the violations the base already holds, with no simulation. FComplices is emptied first,
// so a false return also drops the entries of the previous search. It asks for the filter on
// forced violations, which Chercher applies only when its own conditions are met.
bool TCoursComplices::ChercherPourCoursPose(uint32_t ANumCours,
                                            TValeursPlacesAssouplies &AValPlaces,
                                            TypeDomaine ADomaine,
                                            const TypeDiagnostics &ADiagnostics,
                                            bool AModeAutomatique) {
    FComplices.clear();
    FValeursPlaces = &AValPlaces;
    const TFinRecherche fin{FValeursPlaces, nullptr};
    auto *gestion = dynamic_cast<TGestionViolations *>(GestionViolationsBase(FBase));
    if (!gestion || !gestion->TableViolation()) return false;
    const TypeDomaine domaine =
        DomainesPourCalcul(FBase).DomainePourEvaluationCours(ANumCours, ADomaine, AModeAutomatique);
    return Chercher(*gestion, ANumCours, domaine, ADiagnostics, true);
}

bool TCoursComplices::ChercherPourCoursNumeroEvalue(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                    const TypeDiagnostics &ADiagnostics,
                                                    TValeursPlacesAssouplies &AValeursPlaces,
                                                    uint32_t APlace, TypeGenrePeriode AFrequence,
                                                    bool ASeulementSiViolationForcee,
                                                    bool AModeAutomatique) {
    FComplices.clear();
    FValeursPlaces = &AValeursPlaces;
    // Created on the first simulated search and kept for the next ones; only its rows are emptied
    // at the end of each search.
    if (!FViolationsTmp) FViolationsTmp = std::make_unique<TGestionViolationsTmp>(FBase);
    const TFinRecherche fin{FValeursPlaces, FViolationsTmp.get()};
    const TypeDomaine domaine = DomainesPourCalcul(FBase).DomainePourEvaluationCours(
        ANumeroCours, ADomaine, AModeAutomatique);
    // The simulated rows must exist before Chercher reads them. They are emptied when this method
    // returns, after Chercher has copied what it needs into FComplices.
    FViolationsTmp->SimulerCoursPose(ANumeroCours, domaine, APlace, AFrequence, AValeursPlaces);
    return Chercher(*FViolationsTmp, ANumeroCours, domaine, ADiagnostics,
                    ASeulementSiViolationForcee);
}

// Collects the violations of the course, then turns each into an entry of FComplices. True means
// that at least one violation was kept, not that a course to move was found: AjouterComplices may
// add nothing or an entry without courses.
bool TCoursComplices::Chercher(TGestionViolations &AGestion, uint32_t ACours, TypeDomaine ADomaine,
                               const TypeDiagnostics &ADiagnostics, bool AFiltrerForcees) {
    TypeCours cours;
    if (!FBase.XiCours->Existe(ACours)) return false;
    cours = FBase.XiCours->GetExistant(ACours);
    TJeuDAssouplissements *jeu = FValeursPlaces ? FValeursPlaces->Assouplissements() : nullptr;
    auto *deBase = dynamic_cast<TGestionViolationsDeBase *>(GestionViolationsBase(FBase));
    // The filter needs an active set of relaxations and the base's own manager to judge by. If
    // either is missing, the violations are kept unfiltered even when the caller asked for the
    // filter.
    const bool filtrer = AFiltrerForcees && jeu && jeu->JeuActif && deBase;
    TypeEnsembleCardinal violations;
    AGestion.ParcourirRelationsViolationsCours(
        cours,
        [&](const TypeViolation &AViolation, bool, TypeDomaine, TGestionViolations &, void *) {
            // A violation with no forced week in the domain is left out. The judgement comes from
            // the base's manager even when the violation was read from the private one.
            if (filtrer &&
                deBase
                    ->LaViolationEstForcee(AViolation, jeu->Element(AViolation.FIdentite, ADomaine),
                                           ADomaine)
                    .EstVide())
                return false;
            violations.Add(AViolation.Ident);
            return false;
        },
        ADomaine, ADiagnostics, nullptr);
    if (violations.IsEmpty()) return false;
    // Entries are built after the walk, from the identifiers alone, so the relation table is not
    // read again while the walk is still going through it.
    for (int32_t i = 0; i < violations.Count(); ++i)
        AjouterComplices(AGestion, ACours, violations.GetItem(i), ADomaine);
    return true;
}

// Turns one violation into one entry. GenantsUniques holds courses of which any one may be moved,
// GenantsCollectif those to be moved together. Fathers' numbers are stored, so a child is moved
// with its whole father.
void TCoursComplices::AjouterComplices(TGestionViolations &AGestion, uint32_t ACours,
                                       uint32_t AViolation, TypeDomaine ADomaine) {
    const TRelationsDeViolation r(*AGestion.TableRelationViolationCours(), AViolation,
                                  PereDe(FBase.XiCours->GetExistant(ACours), ACours));
    const TypeRelationViolationCours *propre = r.Propre, *esclave = r.Esclave;
    const std::vector<TypeRelationViolationCours> &lues = r.Lues;
    TypeComplicesDeViolation entree;
    // The course appears only as the slave accomplice of another course, so that other course is
    // the one to move.
    if (!propre && esclave) {
        entree.GenantsUniques.Add(esclave->FNumeroCoursPere);
    } else if (!propre) {
        // A violation reached through the course without a relation to it: nothing to move.
        return;
    } else if (propre->FContribution.FNumeroCompliceEsclave != 0) {
        entree.GenantsUniques.Add(propre->FContribution.FNumeroPereDeCompliceEsclave);
    } else {
        // The weeks on which the course itself contributes, within those searched. A course
        // contributing only on other weeks is not in its way.
        const TypeDomaine e = propre->FContribution.FDomaineContribue * ADomaine;
        for (const TypeRelationViolationCours &r : lues) {
            if (r.FNumeroCours == ACours || r.FNumeroCoursPere == ACours) continue;
            if ((r.FContribution.FDomaineContribue * e).EstVide()) continue;
            // No week stays in violation once this course is absent, so moving it alone is enough.
            // Otherwise it only helps together with the others.
            if (r.FDomaineVioleSiCoursAbsent.EstVide())
                entree.GenantsUniques.Add(r.FNumeroCoursPere);
            else
                entree.GenantsCollectif.Add(r.FNumeroCoursPere);
        }
        // With 5 in the first set and 7 and 8 in the second, the choice becomes 5 alone or 5, 7
        // and 8 together.
        if (!entree.GenantsUniques.IsEmpty() && !entree.GenantsCollectif.IsEmpty())
            entree.GenantsCollectif.Add(entree.GenantsUniques);
    }
    // Two violations with the same blocking courses call for the same choice. Keeping both would
    // only multiply the paths that Enumerer walks.
    for (const TypeComplicesDeViolation &c : FComplices)
        if (c.GenantsUniques == entree.GenantsUniques &&
            c.GenantsCollectif == entree.GenantsCollectif)
            return;
    FComplices.push_back(std::move(entree));
}

// Fills AComplices, indexed by diagnostic, with pairs of course and subject constraint number.
// Unlike AjouterComplices it records the courses themselves, not their fathers, and does not tell
// single from collective accomplices. The result is cleared first, so an unknown course leaves it
// empty.
bool TCoursComplices::ChercherTousComplicesCoursNumero(TValeursPlacesAssouplies &AValPlaces,
                                                       uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                       const TypeDiagnostics &ADiagnostics,
                                                       uint32_t APlace, TypeGenrePeriode AFrequence,
                                                       bool AModeAutomatique,
                                                       TypeComplicesParDiagnostic &AComplices) {
    for (TypeEnsembleCardinalCardinal &e : AComplices) e.clear();
    if (!FBase.XiCours->Existe(ANumeroCours)) return false;
    FValeursPlaces = &AValPlaces;
    if (!FViolationsTmp) FViolationsTmp = std::make_unique<TGestionViolationsTmp>(FBase);
    // Destroyed last: the level is rolled back once the private rows are emptied.
    const TAnnulationTransaction annulation{FBase.DebuterTransaction(false)};
    const TFinRecherche fin{FValeursPlaces, FViolationsTmp.get()};
    const TypeDomaine domaine = DomainesPourCalcul(FBase).DomainePourEvaluationCours(
        ANumeroCours, ADomaine, AModeAutomatique);
    // Copied before the course is taken off the grid: the walk over the violations below uses its
    // state from before the search.
    const TypeCours cours = FBase.XiCours->GetExistant(ANumeroCours);
    // Off the grid, its present place does not count against the one evaluated.
    if (cours.Etat == Impose || cours.Etat == Pose)
        AccesServiceCours(FBase)->DeposerCours(TypeDateEffet(), ANumeroCours, domaine,
                                               TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
    {
        const TRetenueViolationsPotentielles retenue(GestionViolationsBase(FBase));
        // The evaluation covers only the weeks of the frequency. A frequency that yields no weeks
        // leaves the domain as it is instead of emptying it.
        TypeDomaine evalue = domaine;
        const TypeDomaine semaines = DomaineDeGenrePeriode(FBase, AFrequence);
        if (!semaines.EstVide()) evalue = evalue * semaines;
        // Must run before the lunch test below, which reads the diagnostics of the place back from
        // AValPlaces.
        JeuDeContraintesCoursAnnuel(FBase).DiagnosticCoursAPlaceUnique(
            FDateEffet, ANumeroCours, evalue, APlace, AValPlaces, TypeDiagnostics(), nullptr, true);
    }
    FViolationsTmp->SimulerCoursPose(ANumeroCours, domaine, APlace, AFrequence, AValPlaces);
    TXiRelationViolationCours &table = *FViolationsTmp->TableRelationViolationCours();
    const uint32_t pere = PereDe(cours, ANumeroCours);
    FViolationsTmp->ParcourirRelationsViolationsCours(
        cours,
        [&](const TypeViolation &AViolation, bool, TypeDomaine, TGestionViolations &, void *) {
            TypeEnsembleCardinalCardinal &complices =
                AComplices[size_t(AViolation.FIdentite.FDiagnostic)];
            const uint32_t contrainte = AViolation.FIdentite.FNumeroContrainteMatiere;
            const TRelationsDeViolation r(table, AViolation.Ident, pere);
            if (!r.Propre && r.Esclave) {
                complices.emplace(r.Esclave->FNumeroCours, contrainte);
            } else if (r.Propre && r.Propre->FContribution.FNumeroCompliceEsclave != 0) {
                complices.emplace(r.Propre->FContribution.FNumeroCompliceEsclave, contrainte);
            } else if (r.Propre) {
                const TypeDomaine e = r.Propre->FContribution.FDomaineContribue * domaine;
                for (const TypeRelationViolationCours &autre : r.Lues)
                    if (autre.FNumeroCours != ANumeroCours &&
                        autre.FNumeroCoursPere != ANumeroCours &&
                        !(autre.FContribution.FDomaineContribue * e).EstVide())
                        complices.emplace(autre.FNumeroCours, contrainte);
            }
            return false;
        },
        domaine, ADiagnostics, nullptr);
    // Lunch accomplices are added only if the exceeded maximum is both asked for and present at
    // the place. If the lack of a service is also asked for and present, the product holds two
    // diagnostics, the comparison fails and nothing is added.
    const TypeDiagnostics demiPension{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};
    if (ADiagnostics * demiPension * AValPlaces.DiagnosticsALaPlace(int32_t(APlace), domaine) ==
        TypeDiagnostics{DiagDemiPensionMaximaDepasses})
        AjouterComplicesDemiPension(FBase, ANumeroCours, APlace, AFrequence,
                                    AComplices[size_t(DiagDemiPensionMaximaDepasses)]);
    for (const TypeEnsembleCardinalCardinal &e : AComplices)
        if (!e.empty()) return true;
    return false;
}

// Adds the placed courses of the same day that share a resource with the course, hold a class or
// part of a division on the shared weeks and cover a lunch place. They are recorded with
// constraint number 0.
void AjouterComplicesDemiPension(TBaseViVur &ABase, uint32_t ACours, uint32_t APlace,
                                 TypeGenrePeriode AFrequence,
                                 TypeEnsembleCardinalCardinal &AComplices) {
    TXiCours &tous = *ABase.XiCours;
    const TypeCours cours = tous.GetExistant(ACours);
    if (cours.Parente == CoursPere) {
        for (uint32_t f : tous.CoursFilsDe(ACours)) {
            const TypeCours fils = tous.GetExistant(f);
            // A child's place is an offset from the start of its father: with the father at 20, a
            // child at 2 is examined at 22. It follows its own period only when the father is
            // evaluated on SemaineAB.
            AjouterComplicesDemiPension(
                ABase, f, APlace + fils.Place,
                AFrequence == TypeGenrePeriode::SemaineAB ? fils.Periode : AFrequence, AComplices);
        }
        return;
    }
    const uint32_t ppj = ABase.ParametresGrille->GetPlacesParJour();
    // The divisions below need a non-zero number of places per day.
    if (ppj == 0) return;
    const std::set<uint32_t> repas = PlacesDeRepas(*ABase.ParametresGrille);
    for (const auto &[o, commun] : CoursPartageantUneRessource(ABase, ACours)) {
        const TypeCours autre = tous.GetExistant(o);
        if (autre.Parente == CoursPere || (autre.Etat != Impose && autre.Etat != Pose)) continue;
        if (autre.Periode != TypeGenrePeriode::SemaineAB && autre.Periode != AFrequence) continue;
        const uint32_t place = tous.GetPlace(o);
        // The quotient gives the day and the remainder the place within it. With 10 places per
        // day, 23 and 27 both fall on day 2, while 31 falls on day 3 and is passed over.
        if (place / ppj != APlace / ppj || (autre.DomaineCours * commun).EstVide()) continue;
        if (!TientUneClasseSur(ABase, o, commun)) continue;
        // One lunch place is enough. A course of duration 2 at place 23, with 10 places per day,
        // is tested at 3 and 4.
        for (uint32_t p = place % ppj; p < place % ppj + autre.Duree; ++p)
            if (repas.count(p)) {
                AComplices.emplace(o, 0);
                break;
            }
    }
}

// Explores the choices depth first, one entry of FComplices per level: either one single
// accomplice or the whole collective set. With 5 or 6 as single accomplices in the first entry, 7
// and 8 as the collective set of the second and a limit of 3, it yields {5, 7, 8} and {6, 7, 8};
// with a limit of 2 the pair no longer fits and nothing is yielded.
void TCoursComplices::Enumerer(size_t AEntree, const TypeEnsembleCardinal &AEnsemble,
                               int32_t ANbMax, int32_t &AChemins) {
    // AChemins is shared by the whole recursion and bounds its cost, which grows with the product
    // of the choices per entry. Past the cap the sets already found are kept, so the list may be
    // partial.
    if (AChemins >= NombreMaxCheminsExamines) return;
    const int32_t taille = AEnsemble.Count();
    if (AEntree >= FComplices.size()) {
        ++AChemins;
        if (taille > 0 && taille <= ANbMax)
            FEnsemblesGenants.push_back(std::make_unique<TEnsembleGenant>(AEnsemble));
        return;
    }
    if (taille >= ANbMax) {
        ++AChemins;
        return;
    }
    const int32_t place = ANbMax - taille;
    const TypeComplicesDeViolation &entree = FComplices[AEntree];
    for (int32_t i = 0; i < entree.GenantsUniques.Count(); ++i) {
        TypeEnsembleCardinal s = AEnsemble;
        s.Add(entree.GenantsUniques.GetItem(i));
        Enumerer(AEntree + 1, s, ANbMax, AChemins);
    }
    const int32_t collectif = entree.GenantsCollectif.Count();
    if (collectif > 0 && collectif <= place)
        Enumerer(AEntree + 1, AEnsemble + entree.GenantsCollectif, ANbMax, AChemins);
    // A dead end counts as a path too. An entry without any course stops each path that reaches
    // it, so no set comes out of the enumeration.
    if (entree.GenantsUniques.IsEmpty() && !(collectif > 0 && collectif <= place)) ++AChemins;
}

// Rebuilds the list from the entries of the last search and returns its size, 0 when there are no
// entries. Sets from an earlier call are destroyed first, so references to them do not survive.
int32_t TCoursComplices::TrouverEtTrierEnsemblesGenants(int32_t ANbMaxGenants,
                                                        TValeursPlacesAssouplies &AValeursPlaces) {
    (void)AValeursPlaces;
    FEnsemblesGenants.clear();
    if (FComplices.empty()) return 0;
    int32_t chemins = 0;
    Enumerer(0, TypeEnsembleCardinal(), ANbMaxGenants, chemins);
    // A single set needs no ranking, so its complexities are not calculated; they mean something
    // only when there are at least two sets.
    if (FEnsemblesGenants.size() > 1) {
        TValeursPlacesAssouplies valeurs(FBase);
        for (auto &e : FEnsemblesGenants)
            e->CalculerComplexite(FBase, FCompteur, valeurs, FDateEffet, FDomaineAffichage);
        // Fewest courses first, then the lowest maximum complexity, then the lowest sum. One
        // course of complexity 12 thus comes before two courses at -1988. Sets equal on all three
        // keep the order of enumeration.
        std::stable_sort(
            FEnsemblesGenants.begin(), FEnsemblesGenants.end(), [](const auto &A, const auto &B) {
                int32_t d = Signe(int64_t(A->FEnsemble.Count()) - B->FEnsemble.Count());
                // Subtracted in 64 bits: the maximum can be as low as the int32_t minimum, and a
                // 32-bit difference could overflow and reverse the order.
                if (d == 0) d = Signe(int64_t(A->FMaxComplexite) - B->FMaxComplexite);
                if (d == 0) d = Signe(int64_t(A->FSommeComplexite) - B->FSommeComplexite);
                return d < 0;
            });
    }
    return NombreEnsemblesGenants();
}

// The index follows the order left by the last sort. The set is returned by value, so it stays
// valid after the next search.
TypeEnsembleCardinal TCoursComplices::GetEnsemblesGenants(int32_t AIndice) const {
    return EnsembleGenant(AIndice).FEnsemble;
}

// Makes the creator available in the base's extensions under the identifier of its interface. A
// counter left empty is accepted: complexities are then calculated with no open places.
void EnregistrerCoursComplices(TBaseViVur &ABase, TypeCompteurPlacesOuvertes ACompteur) {
    TPtr<TCreateurCoursComplices> c = Creer<TCreateurCoursComplices>(ABase, std::move(ACompteur));
    ABase.DictionnaireExtensions().AjouterExtension(
        ICreateurCoursComplices::IID,
        TPtr<IInterface>(static_cast<ICreateurCoursComplices *>(c.get())));
}
