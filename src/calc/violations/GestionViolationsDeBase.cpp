/*
 * Keeps the stored violations of a base, and the relations tying courses to them, in step with
 * where the courses are placed. An update first withdraws what the course contributed at its old
 * place, then evaluates it at its present place and records the result. Both halves end by looking
 * for violations touched by the lunch slot, which can start updates of further courses through the
 * same path. Row writes go through the violation service, where a failure is counted rather than
 * thrown. The tables and the constraint set are shared by all these steps, and updates do nothing
 * while the management of violations is switched off.
 */
#include "calc/violations/GestionViolationsDeBase.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ContraintesPresentes.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/NotifieurTraitementLong.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceViolation.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/PreViolation.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/DiagnosticsJeuDeContraintes.h"
#include "calc/violations/OutilsViolations.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <QElapsedTimer>

#include <cstring>
#include <map>

using namespace Qt::StringLiterals;

using namespace OutilsViolations;

namespace {

// The fixed and released father-course optimisations of one update.
class TGardeOptimisations {
public:
    // Scope guard: the optimisations are fixed for all weeks here and released by the destructor,
    // so an early return or an exception in an update cannot leave them fixed. Without a
    // constraint set, or when the set has no optimiser, both ends do nothing.
    TGardeOptimisations(TJeuDeContraintesCours *AJeu, uint32_t ACours, const TypeDateEffet &ADate)
        : FOptim(AJeu ? AJeu->OptimPere() : nullptr) {
        if (FOptim) FOptim->FixerOptimisationsCoursPeres(ACours, DomainePlein, ADate);
    }
    ~TGardeOptimisations() {
        if (FOptim) FOptim->LibererOptimisationsCoursPeres();
    }
    // A copy would release the same optimisations a second time.
    TGardeOptimisations(const TGardeOptimisations &) = delete;
    TGardeOptimisations &operator=(const TGardeOptimisations &) = delete;

private:
    // Borrowed from the constraint set, which must outlive the guard.
    TOptimisationsCoursPeres *FOptim;
};

} // namespace

TGestionViolationsDeBase::TGestionViolationsDeBase(TBaseViVur &ABase,
                                                   TOptimisationsCoursPeres *AOptimPere)
    : TGestionViolationsDeBase(ABase, CreerJeuDeContraintesCours(ABase, AOptimPere, false)) {}

// Takes ownership of the constraint set. The inherited FContraintes is only a raw view of
// FJeuPossede, so the two must change together.
TGestionViolationsDeBase::TGestionViolationsDeBase(
    TBaseViVur &ABase, std::unique_ptr<TJeuDeContraintesCours> AContraintes)
    : TGestionViolations(ABase, true), FJeuPossede(std::move(AContraintes)) {
    FContraintes = FJeuPossede.get();
    // Called from a constructor, this runs the version of this class and not one overridden
    // further down.
    InitialiserXis();
}

// The raw view is cleared before the set it points to is destroyed, and the table pointers are
// dropped last, once the forced violations have been released.
TGestionViolationsDeBase::~TGestionViolationsDeBase() {
    FCoursDejaRevusSiRepasTouche.clear();
    LibererLesViolationsForcees();
    FContraintes = nullptr;
    FJeuPossede.reset();
    FinaliserXis();
}

// Borrows the base's tables. Most methods use these pointers without testing them, so they hold
// only between this call and FinaliserXis.
void TGestionViolationsDeBase::InitialiserXis() {
    FTableViolation = FBase.XiViolation;
    FTableRelationViolationCours = FBase.XiRelationViolationCours;
}

void TGestionViolationsDeBase::FinaliserXis() {
    FTableViolation = nullptr;
    FTableRelationViolationCours = nullptr;
}

// --- writing through the service

void TGestionViolationsDeBase::Echec() { ++FEchecsEcriture; }

uint32_t TGestionViolationsDeBase::CreerViolation(const TypeViolation &AViolation) {
    uint32_t n = 0;
    // The service gets a private copy, put on the heap because a row is too large to place lightly
    // on the stack of updates that can nest.
    auto v = std::make_unique<TypeViolation>(AViolation);
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->CreerSurModele(*v, n);
    } catch (const std::exception &) {
        // The number may have been set before the throw; resetting it makes the failure count
        // once, below, and returns 0 to the caller.
        n = 0;
    }
    if (!n) Echec();
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr violation créé %1%2"_s.arg(n ? StrPointeurViolation(n) : u"?"_s,
                                                              n ? QString() : u" !!!ECHEC!!!"_s));
    return n;
}

bool TGestionViolationsDeBase::ModifierViolation(uint32_t ANumero,
                                                 const TypeViolation &AViolation) {
    // The comparison is made byte by byte: a difference without meaning costs one needless write,
    // while an equal row is reported as a success without calling the service.
    TypeViolation *actuelle = nullptr;
    // The rows are 16 KB each, journalled whole: an unchanged one is not sent.
    if (FComparerAvantEcriture && FTableViolation->TrouverArticle(ANumero, actuelle) &&
        std::memcmp(actuelle, &AViolation, sizeof(TypeViolation)) == 0) {
        ++FViolationsInchangees;
        return true;
    }
    bool ok = true;
    auto v = std::make_unique<TypeViolation>(AViolation);
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->ModifierSurModele(ANumero, *v);
        ++FViolationsReecrites;
    } catch (const std::exception &) {
        ok = false;
        Echec();
    }
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr violation modifié %1%2"_s.arg(
            StrPointeurViolation(ANumero), ok ? QString() : u" !!!ECHEC!!!"_s));
    return ok;
}

bool TGestionViolationsDeBase::SupprimerViolation(uint32_t ANumero) {
    // Traced before the deletion, because the text is built from the row's number.
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr violation détruit %1"_s.arg(StrPointeurViolation(ANumero)));
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->Supprimer(ANumero);
        return true;
    } catch (const std::exception &) {
        Echec();
        return false;
    }
}

// Same contract as CreerViolation: 0 on failure, counted once whether the service threw or simply
// gave no number.
uint32_t
TGestionViolationsDeBase::CreerRelationViolationCours(const TypeRelationViolationCours &ARelation) {
    uint32_t n = 0;
    TypeRelationViolationCours r = ARelation;
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->CreerRelationCoursSurModele(r, n);
    } catch (const std::exception &) {
        n = 0;
    }
    if (!n) Echec();
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr relation cours/violation créé %1%2"_s.arg(
            n ? StrPointeurRelationViolationCours(n) : u"?"_s, n ? QString() : u" !!!ECHEC!!!"_s));
    return n;
}

bool TGestionViolationsDeBase::ModifierRelationViolationCours(
    uint32_t ANumero, const TypeRelationViolationCours &ARelation) {
    bool ok = true;
    TypeRelationViolationCours r = ARelation;
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->ModifierRelationCoursSurModele(ANumero, r);
    } catch (const std::exception &) {
        ok = false;
        Echec();
    }
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr relation cours/violation modifié %1%2"_s.arg(
            StrPointeurRelationViolationCours(ANumero), ok ? QString() : u" !!!ECHEC!!!"_s));
    return ok;
}

bool TGestionViolationsDeBase::SupprimerRelationViolationCours(uint32_t ANumero) {
    TypeRelationViolationCours *r = nullptr;
    // Read before the deletion, since afterwards the row can no longer tell which violation it
    // belonged to. 0 means the relation was not found.
    const uint32_t violation =
        FTableRelationViolationCours->TrouverArticle(ANumero, r) ? r->FNumeroViolation : 0;
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... ptr relation cours/violation détruit %1"_s.arg(
            StrPointeurRelationViolationCours(ANumero)));
    try {
        AccesServiceDeBase<IServiceViolation>(FBase)->SupprimerRelationCours(ANumero);
    } catch (const std::exception &) {
        Echec();
        return false;
    }
    // Removing the last relation of a violation removes the violation too. Callers that still work
    // on a violation must therefore postpone these deletions, as RetirerContributionRelation does
    // with Mortes. A refused deletion returns earlier and leaves the violation alone.
    if (violation) DetruireViolationSansRelations(violation);
    return true;
}

// --- activation

bool TGestionViolationsDeBase::GestionActive() const {
    return FBase.ParametresCalculateur->GetViolationsActives();
}

// Switching on when already on does nothing, but switching off always goes through and empties the
// tables again. A remote client only sends the request to the course service and leaves its own
// state alone.
void TGestionViolationsDeBase::Activer(bool AVal) {
    if (AVal && FBase.ParametresCalculateur->GetViolationsActives()) return;
    if (ClientBaseDistante()) {
        AccesServiceDeBase<IServiceCours>(FBase)->ActiverViolations(
            {}, AVal ? cActiverViolations : cDesactiverViolations);
        return;
    }
    if (AVal && OptionsLibrairies.trace.actif)
        EcrireLigneTrace(u"<<< Activation de la gestion des violations >>>"_s);
    // The parameter must change before the rebuild: MajViolationsCoursNumero returns at once while
    // GestionActive is false, and the tables would stay empty.
    ServiceParametresCalculateur(FBase).ModifierViolationsActives(AVal);
    if (AVal)
        ReconstruireXis();
    else {
        ViderXisBase();
        LibererLesViolationsForcees();
    }
}

// Does nothing when the base has no violation table. A remote client empties only its own tables;
// elsewhere the service deletes first, and the tables are emptied even if it fails.
void TGestionViolationsDeBase::ViderXisBase() {
    if (!FBase.XiViolation) return;
    if (!ClientBaseDistante()) {
        try {
            AccesServiceDeBase<IServiceViolation>(FBase)->ToutSupprimer();
        } catch (const std::exception &) {
            Echec();
        }
    }
    FBase.XiRelationViolationCours->Vider();
    FBase.XiViolation->Vider();
}

// --- forced violations

void TGestionViolationsDeBase::FixerLesViolationsForcees(TJeuDAssouplissements &AAssouplissements,
                                                         TypeDomaine ADomaine) {
    // Builds the list of forced violations from the stored rows and hands it to the base class's
    // version. A row for which the set has no relaxation is left out.
    if (!GestionActive()) return;
    std::vector<TypeViolationForcee> forcees;
    for (uint32_t n : FTableViolation->TousLesNumeros()) {
        const TypeViolation &v = *FTableViolation->GetArticleExistant(n);
        const TAssouplissement *r = AAssouplissements.Element(v.FIdentite, v.FDomaineViole);
        if (!r) continue;
        // With an active set, only rows having at least one cause of being forced are retained;
        // with an inactive set, every row that has a relaxation is.
        if (AAssouplissements.JeuActif && LaViolationEstForcee(v, r, ADomaine).EstVide()) continue;
        TypeViolationForcee f;
        f.FIdentite = v.FIdentite;
        f.FDomaineForce = v.FDomaineViole * ADomaine;
        // Weeks count from 1 and FQuantiteCycles is indexed by them directly, while FDeltaCycle
        // starts at 0: the delta of week 1 goes to index 0, that of week 5 to index 4.
        PourChaqueSemaine(f.FDomaineForce, [&](int32_t w) {
            f.FDeltaCycle[size_t(w - 1)] = r->DeltaSeuilNormal(v.FIdentite, v.FQuantiteCycles[w]);
        });
        forcees.push_back(f);
    }
    TGestionViolationsBase::FixerLesViolationsForcees(forcees, ADomaine);
}

// Tests three independent causes and returns those that apply; an empty set means the violation
// may be kept.
TypeCauseViolationForcee
TGestionViolationsDeBase::LaViolationEstForcee(const TypeViolation &AViolation,
                                               const TAssouplissement *AAssouplissement,
                                               TypeDomaine ADomaine) const {
    TypeCauseViolationForcee r;
    // Without a relaxation nothing can excuse the violation, so the threshold is the only cause
    // given and the counts are not made.
    if (!AAssouplissement) {
        r.Inclure(vfForceeParSeuil);
        return r;
    }
    // The product of domains is their intersection: only weeks that are asked for, violated and
    // covered by the relaxation are judged.
    const TypeDomaine w = ADomaine * AViolation.FDomaineViole * AAssouplissement->Domaine();
    // One week beyond the relaxed threshold is enough, hence the early exit.
    for (uint32_t c = 1; c <= 62; ++c)
        if (w.Contient(c) &&
            !AAssouplissement
                 ->DeltaSeuilPlus(AViolation.FIdentite, AViolation.FQuantiteCycles[int32_t(c)])
                 .FRespecte) {
            r.Inclure(vfForceeParSeuil);
            break;
        }
    const TypeListeGenreRessourceEtNumero liees = RessourcesLiees(
        AViolation.FIdentite.FGenreRessource, AViolation.FIdentite.FNumeroRessource);
    // An inactive relaxation permits no violation, so a single one counted gives 1 > 0 and the
    // cause applies. With an allowance of 2, two similar violations pass and a third, 3 > 2, does
    // not.
    const int32_t permises =
        AAssouplissement->Actif() ? AAssouplissement->NbViolationsAutoriseesParRessource() : 0;
    if (NombreDeViolationsSemblables(AViolation.FIdentite, w, 0, liees) > permises)
        r.Inclure(vfForceeParNombre);
    // A limit of 0 switches this test off. Otherwise distinct diagnostics are counted, not
    // violations: with a limit of 2, five violations spread over two diagnostics pass, while three
    // violations of three diagnostics do not.
    const int32_t m = int32_t(FBase.ParametresCalculateur->GetMaxContraintesParRessource());
    if (m > 0) {
        const TypeDiagnostics d =
            DiagnosticsViolesPourRessource(AViolation.FIdentite.FGenreRessource,
                                           AViolation.FIdentite.FNumeroRessource, w, 0, liees);
        int32_t compte = 0;
        for (int i = 0; i < NombreDiagnostics; ++i) compte += d.Contient(TypeDiagnostic(i));
        if (compte > m) r.Inclure(vfForceeParNombreDiagnostics);
    }
    return r;
}

// Counts the rows matching the relaxation's diagnostic and resource kinds and sharing a week with
// it. With ANbForcees, a matching row counts only if it has a cause of being forced over the full
// domain.
int32_t TGestionViolationsDeBase::NombreDeViolations(const TAssouplissement &AAssouplissement,
                                                     bool ANbForcees) const {
    int32_t n = 0;
    for (uint32_t v : FTableViolation->TousLesNumeros()) {
        const TypeViolation &x = *FTableViolation->GetArticleExistant(v);
        if (x.FIdentite.FDiagnostic != AAssouplissement.Diagnostic() ||
            !AAssouplissement.GenresRessource().Contient(x.FIdentite.FGenreRessource) ||
            x.FDomaineViole.EstDisjoint(AAssouplissement.Domaine()))
            continue;
        if (ANbForcees && LaViolationEstForcee(x, &AAssouplissement, DomainePlein).EstVide())
            continue;
        ++n;
    }
    return n;
}

QString TGestionViolationsDeBase::StrPointeurViolationForcee(uint32_t ANum) const {
    const TypeViolationForcee *f = ViolationForceeNumero(ANum);
    if (!f) return u"PointeurViolationForcee inexistant"_s;
    const TypeIdentiteViolation &id = f->FIdentite;
    // Only the deltas of weeks 1 and 2 are printed. The temporary strings behind qUtf8Printable
    // live until the end of this full expression, so the calls must stay inside it.
    return QString::asprintf("#%u diag %s %s %u jours %u-%u plage %s dom %s d[%d] %s d[%d] %s",
                             ANum, qUtf8Printable(StrDiagnostic(id.FDiagnostic)),
                             qUtf8Printable(StrNomGenreRessource(id.FGenreRessource)),
                             id.FNumeroRessource, unsigned(id.FPremierJour),
                             unsigned(id.FDernierJour), qUtf8Printable(StrPlage(id.FPlage)),
                             qUtf8Printable(f->FDomaineForce.ToString()), 1,
                             qUtf8Printable(StrDeltaSeuil(id.FDiagnostic, f->FDeltaCycle[0])), 2,
                             qUtf8Printable(StrDeltaSeuil(id.FDiagnostic, f->FDeltaCycle[1])));
}

// --- updates

void TGestionViolationsDeBase::MajViolationsCoursNumero(uint32_t ACours, TypeDomaine ADomaine,
                                                        uint32_t AAnciennePlaceVraie) {
    if (!GestionActive()) return;
    // Values made for this one update, so nothing evaluated earlier is reused.
    TValeursPlacesAssouplies valeurs(FBase);
    MajViolationsCoursNumero(ACours, ADomaine, valeurs, AAnciennePlaceVraie, cModeManuel, false);
}

void TGestionViolationsDeBase::MajViolationsCoursNumero(
    uint32_t ANumeroCours, TypeDomaine ADomaineModifie, TValeursPlacesAssouplies &AValeursPlaces,
    uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique, bool APendantPosePere) {
    if (!GestionActive()) return;
    TypeCours c = LireCoursExistant(ANumeroCours);
    // Fixed on the father even when a child is given, so the guard remains right if the update is
    // moved to the father just below.
    const TGardeOptimisations garde(FContraintes, PereOuLuiMeme(ANumeroCours),
                                    DateEffetContraintes());
    // Violations are borne at one level of a family. A child that does not bear its own hands the
    // update to its father, except while the father itself is being placed. A father whose
    // children bear them stops here.
    if (!CoursPorteSesViolations(c)) {
        if (c.Parente != CoursFils || APendantPosePere) return;
        c = LireCoursExistant(c.NumeroCoursPere);
    }
    const uint32_t ppc = PlacesParCycle();
    // Old contributions are withdrawn before anything is recorded, even when the place has not
    // changed, so that the evaluation starts from tables without the course's former share. The
    // number of places per cycle lies one past the last valid place, and it is taken here, like
    // PlaceAucunePrecedente, to mean that there is nothing to withdraw.
    if (AAnciennePlaceVraie != ppc && AAnciennePlaceVraie != PlaceAucunePrecedente)
        MajSurDeposeCours(c.Ident, ADomaineModifie, AValeursPlaces.Assouplissements(),
                          AAnciennePlaceVraie, AModeAutomatique);
    // A course that is no longer placed ends with the withdrawal alone.
    if (!EstPlace(c.Etat)) return;
    uint32_t p = c.Place;
    bool volatils = false;
    // A child is judged at its father's place, since its own stored place is relative to it. A
    // father that is missing or not placed leaves nothing to record.
    if (c.Parente == CoursFils) {
        TypeCours pere;
        if (!LireCours(c.NumeroCoursPere, pere) || !EstPlace(pere.Etat)) return;
        p = pere.Place;
        volatils = pere.CoursFilsVolatiles;
    }
    const uint32_t evalue = PereOuLuiMeme(c.Ident);
    // Values already held for the same course, weeks and place are reused, which spares an
    // evaluation. Volatile children force a new one every time.
    if (volatils || !AValeursPlaces.EstValidePourCoursSurPlaceUnique(
                        evalue, ADomaineModifie, DomaineCalculateur(FBase), TypeDiagnostics(), p)) {
        if (EstTracable(tcPoserViolation))
            EcrireLigneTrace(
                QString::asprintf("[ Màj violations : évaluation cours %u à sa place ]", evalue));
        // Fills AValeursPlaces, which MajSurPoseCours then reads; the two calls must keep this
        // order.
        DiagnosticCoursASaPlace(*FContraintes, DateEffetContraintes(), evalue, ADomaineModifie,
                                AValeursPlaces, TypeDiagnostics(), AModeAutomatique);
    }
    MajSurPoseCours(c, ADomaineModifie, AValeursPlaces, AModeAutomatique);
}

// Passes the present place as the old one, so each course is withdrawn and recorded again where it
// stands. Numbers whose course no longer exists are skipped, and the values object is shared by
// the whole list.
void TGestionViolationsDeBase::MajViolationsListeCours(std::span<const uint32_t> AListeCours,
                                                       TypeDomaine ADomaineModifie,
                                                       TValeursPlacesAssouplies &AValeursPlaces,
                                                       TypeModeAuto AModeAutomatique) {
    for (uint32_t k : AListeCours) {
        if (!FBase.XiCours->Existe(k)) continue;
        MajViolationsCoursNumero(k, ADomaineModifie, AValeursPlaces, FBase.XiCours->GetPlace(k),
                                 AModeAutomatique, false);
    }
}

// Records the violations of a course already evaluated: AValeursPlaces must hold its results. The
// lunch check follows the recording because it walks the stored violations, including those just
// written.
void TGestionViolationsDeBase::MajSurPoseCours(const TypeCours &ACours,
                                               TypeDomaine ADomainePlacement,
                                               TValeursPlacesAssouplies &AValeursPlaces,
                                               TypeModeAuto AModeAutomatique) {
    if (!GestionActive()) return;
    // Weeks in which the course does not exist are cut off, so no violation is recorded for them.
    const TypeDomaine d = ADomainePlacement * ACours.DomaineCours;
    std::set<uint32_t> touchees;
    PoserViolationsCours(ACours, d, AValeursPlaces, touchees);
    // The real place on both sides: a child's stored place is relative to its father's.
    MajSurEmpietementMidi(ACours, FBase.XiCours->GetPlace(ACours.Ident), ACours.Duree, true,
                          AValeursPlaces.Assouplissements(), d, AModeAutomatique);
}

// What one withdrawal carries from relation to relation. Assouplissements may be null, in which
// case no threshold is consulted.
struct TGestionViolationsDeBase::TypeDepose {
    uint32_t Cours;
    TypeDomaine Domaine;
    TJeuDAssouplissements *Assouplissements;
    // Relations to delete once all contributions are withdrawn. Deleting them on the spot could
    // destroy a violation that is still being corrected.
    std::set<uint32_t> Mortes;
};

// Takes the course's share out of each violation it contributes to over the given weeks, first
// where it is the relation's own course, then where it is the slave accomplice of a pair.
void TGestionViolationsDeBase::MajSurDeposeCours(uint32_t ANumeroCours, TypeDomaine ADomaineDepose,
                                                 TJeuDAssouplissements *AAssouplissements,
                                                 uint32_t AAnciennePlaceVraie,
                                                 TypeModeAuto AModeAutomatique) {
    if (!GestionActive()) return;
    const TypeCours c = LireCoursExistant(ANumeroCours);
    TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    constexpr TypeTracesCalculateur niveaux =
        MasqueTrace(tcPoserViolation) | MasqueTrace(tcPoserViolation2);
    if (traces) {
        traces->PushCoursEnTest(niveaux, ANumeroCours);
        traces->PushPlaceEnTest(niveaux, AAnciennePlaceVraie);
    }
    // Takes the course and the place back off the trace stacks on every way out, exceptions
    // included; with traces off the pointer is null and nothing is popped.
    struct TFin {
        TTracesCalculateur *T;
        ~TFin() {
            if (T) {
                T->PopCoursEnTest(niveaux);
                T->PopPlaceEnTest(niveaux);
            }
        }
    } fin{traces};
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(QString::asprintf("VDEPOSE COURS %u de place %u sur domaine %s",
                                           ANumeroCours, AAnciennePlaceVraie,
                                           qUtf8Printable(ADomaineDepose.ToString())));
    TypeDepose depose{ANumeroCours, ADomaineDepose, AAssouplissements, {}};
    std::set<uint32_t> maitres, esclaves;
    // The empty set of diagnostics means any diagnostic.
    AjouterRelationsViolationsCours(c, ADomaineDepose, TypeDiagnostics(), maitres, esclaves);
    for (uint32_t l : maitres) RetirerContributionRelation(l, depose);
    for (uint32_t l : esclaves) RetirerContributionRelation(l, depose);
    // The test is needed because deleting one relation can also remove its violation, and a number
    // gathered earlier may be gone by now.
    for (uint32_t l : depose.Mortes)
        if (FTableRelationViolationCours->Existe(l)) SupprimerRelationViolationCours(l);
    // Uses the place just left, since the course record may already show another one.
    MajSurEmpietementMidi(c, AAnciennePlaceVraie, c.Duree, false, AAssouplissements, ADomaineDepose,
                          AModeAutomatique);
}

void TGestionViolationsDeBase::RetirerContributionRelation(uint32_t ARelation,
                                                           TypeDepose &ADepose) {
    TypeRelationViolationCours *lp = nullptr;
    // An earlier step of the same withdrawal may have removed or condemned this relation; treating
    // it again would subtract its share twice.
    if (!FTableRelationViolationCours->TrouverArticle(ARelation, lp) ||
        ADepose.Mortes.contains(ARelation))
        return;
    TypeRelationViolationCours l = *lp;
    if (l.FContribution.FDomaineContribue.EstDisjoint(ADepose.Domaine)) return;
    TypeViolation *xp = nullptr;
    const uint32_t x = l.FNumeroViolation;
    if (!FTableViolation->TrouverArticle(x, xp)) return;
    // Works on a copy so that the row is written once, with all its weeks corrected.
    auto r = std::make_unique<TypeViolation>(*xp);
    const TypeDomaine ancien = r->FDomaineViole;
    const TAssouplissement *relax =
        ADepose.Assouplissements ? ADepose.Assouplissements->Element(r->FIdentite, r->FDomaineViole)
                                 : nullptr;
    // A relation naming a slave accomplice stands for two courses, and the accomplice count must
    // drop by both.
    const int32_t poids = l.FContribution.FNumeroCompliceEsclave ? 2 : 1;
    // A week stops being violated when fewer than two accomplices remain, or when the relaxation
    // finds the reduced quantity within the normal threshold. For example, with 3 accomplices,
    // withdrawing a pair leaves 1 and the week goes; withdrawing a single course leaves 2, and the
    // quantity decides. Without a relaxation only the number of accomplices counts.
    PourChaqueSemaine(l.FContribution.FDomaineContribue * ADepose.Domaine, [&](int32_t w) {
        SoustraireQuantite(r->FIdentite.FDiagnostic, r->FQuantiteCycles[w],
                           l.FContribution.FQuantiteContribuee);
        r->FNbComplicesCycles[w] -= poids;
        if (r->FNbComplicesCycles[w] < 2 ||
            (relax && relax->DeltaSeuilNormal(r->FIdentite, r->FQuantiteCycles[w]).FRespecte))
            r->FDomaineViole.EnleverCycle(uint32_t(w));
    });
    // With no violated week left, the violation goes at once but without its relations. Their
    // numbers are read beforehand and condemned, to be deleted at the end of the withdrawal.
    if (r->FDomaineViole.EstVide()) {
        const TCardinalDynArray relations = FTableRelationViolationCours->RelationsDeViolation(x);
        DetruireViolation(x, relax, false);
        for (uint32_t m : relations) ADepose.Mortes.insert(m);
        return;
    }
    // The relaxation is given both the new weeks and the former ones, which is why the old domain
    // was saved before the loop.
    if (relax) relax->ReviserDomaine(r->FDomaineViole, ancien);
    ModifierViolation(x, *r);
    // A contribution reaching beyond the withdrawn weeks keeps the rest: given over weeks 1 to 4
    // and withdrawn over 3 and 4, it stays on 1 and 2. Withdrawn over 1 to 6, it has nothing left
    // and the relation is condemned.
    if (!(l.FContribution.FDomaineContribue <= ADepose.Domaine)) {
        l.FContribution.FDomaineContribue.EnleverDomaine(ADepose.Domaine);
        ModifierRelationViolationCours(ARelation, l);
    } else
        ADepose.Mortes.insert(ARelation);
    // The weeks in which the violation would survive a course's absence cannot exceed the weeks
    // still violated. Each relation is therefore cut back, condemned when nothing remains, and
    // written only when it changed.
    if (ancien != r->FDomaineViole)
        for (uint32_t m : FTableRelationViolationCours->RelationsDeViolation(x)) {
            TypeRelationViolationCours mr = FTableRelationViolationCours->GetExistant(m);
            const TypeDomaine d = mr.FDomaineVioleSiCoursAbsent * r->FDomaineViole;
            if (d.EstVide())
                ADepose.Mortes.insert(m);
            else if (d != mr.FDomaineVioleSiCoursAbsent) {
                mr.FDomaineVioleSiCoursAbsent = d;
                ModifierRelationViolationCours(m, mr);
            }
        }
    // Comes last, when the violation and its relations hold their new weeks; the condemned
    // relations, still in the table, are passed along to be ignored.
    MajDomainesViolesSiCoursAbsents(ADepose.Cours, x, relax, ADepose.Mortes);
}

// Updates the other courses whose violations depend on the lunch slot this course has just entered
// or left. It is reached from both placing and withdrawing, and itself starts such updates.
void TGestionViolationsDeBase::MajSurEmpietementMidi(const TypeCours &ACours, uint32_t APlace,
                                                     uint32_t ADuree, bool APose,
                                                     TJeuDAssouplissements *AAssouplissements,
                                                     TypeDomaine ADomaine,
                                                     TypeModeAuto AModeAutomatique) {
    (void)AAssouplissements;
    TParametresGrille &grille = *FBase.ParametresGrille;
    const uint32_t ppj = uint32_t(grille.GetPlacesParJour());
    const uint32_t ppc = PlacesParCycle();
    // A place outside the cycle, a grid without places per day or a switched-off half board leaves
    // nothing to check.
    if (!ppj || APlace >= ppc || !grille.GetActivationDemiPension()) return;
    // With 10 places per day, place 23 is day 2, position 3, days counting from 0.
    const uint32_t jour = APlace / ppj, pd = APlace % ppj;
    const uint32_t debut = grille.GetDebutDemiPension(), fin = grille.GetFinDemiPension();
    // The end is excluded: a slot from 4 to 6 covers positions 4 and 5. A course of length 2 at
    // position 3 covers 3 and 4 and so meets it; at position 2 it does not.
    if (fin <= debut || !PlagesSeChevauchent(pd, ADuree, debut, fin - debut)) return;
    // The updates started below can come back here; at most three levels may be open at once.
    if (FEnCoursMajDJ >= 3) return;
    ++FEnCoursMajDJ;
    // Marks the course as under way, so that deeper levels do not update it again and two courses
    // cannot keep calling each other.
    FCoursDejaRevusSiRepasTouche.insert(ACours.Ident);
    std::set<uint32_t> s;
    // Puts back the depth and the mark on every way out. It is declared after the set it refers
    // to, so it is destroyed before it.
    struct TFin {
        TGestionViolationsDeBase &G;
        uint32_t Cours;
        std::set<uint32_t> &S;
        ~TFin() {
            --G.FEnCoursMajDJ;
            S.clear();
            G.FCoursDejaRevusSiRepasTouche.erase(Cours);
        }
    } fin_{*this, ACours.Ident, s};
    const TypeDateEffet date = DateEffetContraintes();
    for (uint32_t n : FTableViolation->TousLesNumeros()) {
        const TypeViolation &v = *FTableViolation->GetArticleExistant(n);
        // Keeps rows whose recorded lunch range starts inside the cycle and whose span of days,
        // both ends included, contains the course's day.
        if (v.FDebutDP >= ppc || jour < v.FIdentite.FPremierJour || jour > v.FIdentite.FDernierJour)
            continue;
        const TypeEnsembleCardinal cours = FBase.RequetesCoursDeRessource->CoursDeRessource(
            date, v.FIdentite.FGenreRessource, v.FIdentite.FNumeroRessource, ADomaine,
            TypeEnsembleStatut{EnseignementNormal}, {}, false, false);
        // A course that does not occupy the violation's resource cannot disturb its lunch.
        if (!cours.Contains(ACours.Ident)) continue;
        // Placing retains the violations whose recorded range the course overlaps; withdrawing
        // retains those it did not overlap. With a range of length 2 starting at place 14, a
        // course of length 2 at 15 overlaps it and is followed only when placed.
        if (PlagesSeChevauchent(APlace, ADuree, v.FDebutDP, v.FDureeDP) != APose) continue;
        for (uint32_t l : FTableRelationViolationCours->RelationsDeViolation(n)) {
            const TypeRelationViolationCours &r = FTableRelationViolationCours->GetExistant(l);
            s.insert(r.FNumeroCours);
            s.insert(r.FContribution.FNumeroCompliceEsclave);
        }
    }
    // 0 stands for no slave accomplice and is not a course.
    s.erase(0);
    // Removes this course and those being handled at outer levels.
    for (uint32_t k : FCoursDejaRevusSiRepasTouche) s.erase(k);
    if (s.empty()) return;
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(
            QString::asprintf("  ###%d MIDI : cours %u empiete", FEnCoursMajDJ, ACours.Ident));
    TValeursPlacesAssouplies valeurs(FBase);
    // The updates below evaluate other courses through the same constraint set. Its course context
    // is saved here and restored on leaving, so that the interrupted caller finds the one it had.
    TContexteContraintesCours *contexte = FContraintes->ContexteCours();
    const std::unique_ptr<TContexteContraintes> sauve = contexte->Cloner();
    contexte->CopierDans(*sauve);
    struct TRestaurer {
        TContexteContraintes &Sauve, &Contexte;
        ~TRestaurer() { Sauve.CopierDans(Contexte); }
    } restaurer{*sauve, *contexte};
    for (uint32_t k : std::set<uint32_t>(s)) {
        if (!FBase.XiCours->Existe(k)) continue;
        if (EstTracable(tcPoserViolation)) EcrireLigneTrace(u"   màj due à empiètement midi :"_s);
        // Each course is updated over its own weeks, which may go beyond those of the course that
        // triggered it.
        MajViolationsCoursNumero(k, FBase.XiCours->GetDomaineCours(k), valeurs,
                                 FBase.XiCours->GetPlace(k), AModeAutomatique, false);
    }
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(QString::asprintf("  ###%d FIN empiètement midi pour cours %u",
                                           FEnCoursMajDJ, ACours.Ident));
}

// Hands the origin's relations to the copy in all four roles: course, father, slave accomplice and
// father of the slave accomplice. Then it takes from the copy the weeks it does not have.
void TGestionViolationsDeBase::MajSurFractionnementCours(uint32_t ANumeroCopie,
                                                         uint32_t ANumeroOrigine,
                                                         TypeDomaine ADomaineOrigine,
                                                         TJeuDAssouplissements *AAssouplissements,
                                                         TypeModeAuto AModeAutomatique) {
    if (!GestionActive()) return;
    TXiRelationViolationCours &rel = *FTableRelationViolationCours;
    // Each row is copied, changed in one field and written back; the small functions capture
    // nothing, so they convert to a plain function pointer.
    const auto deplacer = [&](const TCardinalDynArray &ARelations,
                              void (*AChanger)(TypeRelationViolationCours &, uint32_t)) {
        for (uint32_t l : ARelations) {
            TypeRelationViolationCours r = rel.GetExistant(l);
            AChanger(r, ANumeroCopie);
            ModifierRelationViolationCours(l, r);
        }
    };
    deplacer(rel.RelationsDeCours(ANumeroOrigine),
             [](TypeRelationViolationCours &R, uint32_t C) { R.FNumeroCours = C; });
    deplacer(rel.RelationsDeCoursPere(ANumeroOrigine),
             [](TypeRelationViolationCours &R, uint32_t C) { R.FNumeroCoursPere = C; });
    deplacer(rel.RelationsDeCompliceEsclave(ANumeroOrigine),
             [](TypeRelationViolationCours &R, uint32_t C) {
                 R.FContribution.FNumeroCompliceEsclave = C;
             });
    deplacer(rel.RelationsDePereDeCompliceEsclave(ANumeroOrigine),
             [](TypeRelationViolationCours &R, uint32_t C) {
                 R.FContribution.FNumeroPereDeCompliceEsclave = C;
             });
    // If the origin covered weeks 1 to 10 and the copy has 1 to 5, the moved contributions are
    // withdrawn over 6 to 10. This must follow the moves, because the withdrawal finds the
    // relations by the copy's number.
    const TypeDomaine horsCopie = ADomaineOrigine - FBase.XiCours->GetDomaineCours(ANumeroCopie);
    if (!horsCopie.EstVide())
        MajSurDeposeCours(ANumeroCopie, horsCopie, AAssouplissements,
                          FBase.XiCours->GetPlace(ANumeroCopie), AModeAutomatique);
}

// Gives a relation of the merged course to the target. If the target already has one in the same
// role for the same violation, the two become a single row, so that the target does not appear
// twice.
void TGestionViolationsDeBase::FusionnerRelation(uint32_t ARelation, uint32_t ANumeroCible,
                                                 bool AEsclave, std::set<uint32_t> &AMortes) {
    TXiRelationViolationCours &rel = *FTableRelationViolationCours;
    TypeRelationViolationCours l = rel.GetExistant(ARelation);
    uint32_t t = 0;
    // Looks only in the role being moved, so a relation where the target plays the other role is
    // not merged.
    for (uint32_t n : AEsclave ? rel.RelationsDeCompliceEsclave(ANumeroCible)
                               : rel.RelationsDeCours(ANumeroCible)) {
        if (n != ARelation && rel.GetExistant(n).FNumeroViolation == l.FNumeroViolation) {
            t = n;
            break;
        }
    }
    const uint32_t pereCible = PereOuLuiMeme(ANumeroCible);
    if (AEsclave) {
        l.FContribution.FNumeroCompliceEsclave = ANumeroCible;
        l.FContribution.FNumeroPereDeCompliceEsclave = pereCible;
    } else {
        l.FNumeroCours = ANumeroCible;
        l.FNumeroCoursPere = pereCible;
    }
    // The surviving row is the target's; the moved one is condemned and deleted by the caller
    // after all the merges.
    if (t) {
        const TypeRelationViolationCours tr = rel.GetExistant(t);
        AMortes.insert(ARelation);
        // Contributed weeks are united, since the target now stands for both: 1 to 4 and 5 to 8
        // give 1 to 8. Weeks that survive an absence are intersected, since both courses would now
        // be absent together: 1 to 6 and 3 to 8 give 3 to 6.
        l.FContribution.FDomaineContribue.AjouterDomaine(tr.FContribution.FDomaineContribue);
        l.FDomaineVioleSiCoursAbsent.Intersecter(tr.FDomaineVioleSiCoursAbsent);
        // The other side of the pair comes from the target's row, as only the moved side was
        // rewritten above.
        if (AEsclave) {
            l.FNumeroCours = tr.FNumeroCours;
            l.FNumeroCoursPere = tr.FNumeroCoursPere;
        } else {
            l.FContribution.FNumeroCompliceEsclave = tr.FContribution.FNumeroCompliceEsclave;
            l.FContribution.FNumeroPereDeCompliceEsclave =
                tr.FContribution.FNumeroPereDeCompliceEsclave;
        }
        ModifierRelationViolationCours(t, l);
    } else
        ModifierRelationViolationCours(ARelation, l);
}

void TGestionViolationsDeBase::MajSurCompactageCoursNumero(uint32_t ANumeroCible,
                                                           uint32_t ANumeroFusionne) {
    if (!GestionActive()) return;
    std::set<uint32_t> mortes;
    for (uint32_t l : FTableRelationViolationCours->RelationsDeCours(ANumeroFusionne))
        FusionnerRelation(l, ANumeroCible, false, mortes);
    for (uint32_t l : FTableRelationViolationCours->RelationsDeCompliceEsclave(ANumeroFusionne))
        FusionnerRelation(l, ANumeroCible, true, mortes);
    // Deleted after the merges, when the surviving rows are written, so that a violation does not
    // lose its last relation on the way.
    for (uint32_t l : mortes)
        if (FTableRelationViolationCours->Existe(l)) SupprimerRelationViolationCours(l);
}

void TGestionViolationsDeBase::MajViolationsRessources(
    const TypeEnsemblesRessources &ATabRessources, TypeDomaine ADomaine,
    TypeModeAuto AModeAutomatique) {
    if (!GestionActive()) return;
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(
            u"@@@ Màj violations ressources sur domaine %1 @@@"_s.arg(ADomaine.ToString()));
    // A set, so that a course shared by several of the resources is updated once.
    std::set<uint32_t> garder;
    const TypeDateEffet date = DateEffetContraintes();
    for (int g = 0; g < NombreGenresRessource; ++g)
        for (uint32_t n : ATabRessources[size_t(g)]) {
            const TypeEnsembleCardinal cours = FBase.RequetesCoursDeRessource->CoursDeRessource(
                date, TypeGenreRessource(g), n, ADomaine, TypeEnsembleStatut{EnseignementNormal},
                {}, true, false);
            for (uint32_t k : cours) {
                TypeCours c;
                // Only placed courses that bear their violations are retained; the others have
                // nothing to record under their own number.
                if (LireCours(k, c) && CoursPlacePorteSesViolations(c)) garder.insert(k);
            }
        }
    if (!garder.empty()) {
        const std::vector<uint32_t> liste(garder.begin(), garder.end());
        TPtr<IServiceCours> service;
        if (FBase.TryGetExtension(service)) {
            // The course service runs the update in a transaction of its own.
            service->MettreAJourViolations(liste, ADomaine, TXiCours::PlaceAucune,
                                           AModeAutomatique);
        } else {
            // A bare calculation base, without course services: updated in place.
            TValeursPlacesAssouplies valeurs(FBase);
            MajViolationsListeCours(liste, ADomaine, valeurs, AModeAutomatique);
        }
    }
    if (EstTracable(tcPoserViolation)) EcrireLigneTrace(u"@@@ Fin màj violations ressource @@@"_s);
}

void TGestionViolationsDeBase::MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeDomaine ADomaine,
                                                      TypeModeAuto AModeAutomatique) {
    TypeEnsemblesRessources t;
    t[AGenre].Add(ANumero);
    MajViolationsRessources(t, ADomaine, AModeAutomatique);
}

// Updates the courses behind the stored violations that match the filters. It starts from the
// tables, so a course without any recorded violation is not reached.
void TGestionViolationsDeBase::MajViolationsSpecifiques(TypeDomaine ADomaine,
                                                        const TypeDiagnostics &ADiagnostics,
                                                        TypeGenreRessource AGenreRessource,
                                                        uint32_t ANumeroRessource,
                                                        TValeursPlacesAssouplies &AValeursPlaces,
                                                        TypeModeAuto AModeAutomatique) {
    if (!GestionActive()) return;
    if (EstTracable(tcPoserViolation)) EcrireLigneTrace(u"@@@ Màj violations spécifiques @@@"_s);
    std::set<uint32_t> k;
    // Each filter has a value that lets everything through: Groupe for the kind, 0 for the number
    // and the empty set for the diagnostics. Only the relation's own course is gathered, and only
    // if it contributes during the weeks asked for.
    const auto collecter = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        for (uint32_t n : FTableViolation->TousLesNumeros()) {
            const TypeViolation &v = *FTableViolation->GetArticleExistant(n);
            if (AGenre != TypeGenreRessource::Groupe && v.FIdentite.FGenreRessource != AGenre)
                continue;
            if (ANumero != 0 && v.FIdentite.FNumeroRessource != ANumero) continue;
            if (v.FDomaineViole.EstDisjoint(ADomaine)) continue;
            if (!ADiagnostics.EstVide() && !ADiagnostics.Contient(v.FIdentite.FDiagnostic))
                continue;
            for (uint32_t l : FTableRelationViolationCours->RelationsDeViolation(n)) {
                const TypeRelationViolationCours &r = FTableRelationViolationCours->GetExistant(l);
                if (!r.FContribution.FDomaineContribue.EstDisjoint(ADomaine))
                    k.insert(r.FNumeroCours);
            }
        }
    };
    // Without a number, one pass over the kind suffices; with one, the resources occupied together
    // with it are searched too.
    if (ANumeroRessource == 0)
        collecter(AGenreRessource, 0);
    else
        for (const TypeGenreRessourceEtNumero &r :
             RessourcesLiees(AGenreRessource, ANumeroRessource))
            collecter(r.Genre, r.Numero);
    // The updates begin only once the gathering is over, because they create and delete rows in
    // the tables it walks.
    for (uint32_t c : k)
        if (FBase.XiCours->Existe(c))
            MajViolationsCoursNumero(c, ADomaine, AValeursPlaces, FBase.XiCours->GetPlace(c),
                                     AModeAutomatique, false);
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(u"@@@ Fin màj violations spécifiques @@@"_s);
}

// Empties both tables and records every course of normal teaching again from its present place. A
// remote client leaves the whole work to the course service.
void TGestionViolationsDeBase::ReconstruireXis() {
    if (ClientBaseDistante()) {
        AccesServiceDeBase<IServiceCours>(FBase)->ActiverViolations({}, cReconstruireViolations);
        return;
    }
    LibererLesViolationsForcees();
    const bool traces = OptionsLibrairies.trace.actif;
    if (traces) EcrireLigneTrace(u"***** RECONSTRUCTION VIOLATIONS *****"_s);
    QElapsedTimer chrono;
    chrono.start();
    ViderXisBase();
    // Restarted after the emptying, so the count then covers the rewriting alone.
    FEchecsEcriture = 0;
    {
        // The inner block ends the values, the guard and the progress notice before the check
        // below is timed.
        TValeursPlacesAssouplies valeurs(FBase);
        const TGardeOptimisations garde(FContraintes, 0, DateEffetContraintes());
        const TTraitementLong annonce(FBase, u"Reconstruction des assouplissements"_s);
        for (uint32_t k : FBase.XiCours->CoursDuStatut(EnseignementNormal)) {
            if (!FBase.XiCours->Existe(k)) continue;
            // The present place is also given as the old one. Courses already handled may have
            // left relations naming this one, and those are withdrawn before it is recorded.
            MajViolationsCoursNumero(k, FBase.XiCours->GetDomaineCours(k), valeurs,
                                     FBase.XiCours->GetPlace(k), cModeManuel, false);
        }
        valeurs.InvaliderSaufCours(0);
    }
    // The coherence check runs only when traces are on, as its result serves nothing but the
    // closing message.
    if (traces) {
        const qint64 reconstruction = chrono.elapsed();
        chrono.restart();
        const bool ok = VerifierCoherenceXis(false, true);
        const qint64 verification = chrono.elapsed();
        EcrireLigneTrace(u"***** FIN RECONSTRUCTION ****"_s);
        // Times are given only when the two detailed traces are off, since writing them would
        // distort the measure. If the check fails, a text takes the place of its duration.
        if (!EstTracable(tcPoserViolation) && !EstTracable(tcPoserViolation2))
            EcrireLigneTrace(
                u"(reconstruction = %1 ms, vérification = %2)"_s.arg(reconstruction)
                    .arg(ok ? u"%1 ms"_s.arg(verification) : u"non pertinente car erreurs"_s));
        else
            EcrireLigneTrace(u"(pas de profilage car trace active)"_s);
    }
}

// --- registration

TGestionViolationsDeBase &OuvrirGestionViolationsDeBase(TBaseViVur &ABase,
                                                        TOptimisationsCoursPeres *AOptimPere) {
    // Raises the dictionary's error when the relaxed values are not open.
    ValeursPlacesAssouplies(ABase);
    // The reference returned outlives this local handle, so it relies on the registration to keep
    // the manager alive.
    TPtr<TGestionViolationsDeBase> g = Creer<TGestionViolationsDeBase>(ABase, AOptimPere);
    g->Enregistrer();
    return *g;
}

TGestionViolationsDeBase *GestionViolationsDeBase(TBaseViVur &ABase) {
    // Null when the registered manager is of another kind; callers must test it.
    return dynamic_cast<TGestionViolationsDeBase *>(GestionViolationsBase(ABase));
}

void ApresChargementBase(TBaseViVur &ABase) {
    TGestionViolationsDeBase *g = GestionViolationsDeBase(ABase);
    if (!g) return;
    // With the management active, the loaded rows are kept and only checked, and that only with
    // traces on and for base number 0. If it is inactive but rows were loaded, it is switched on.
    if (ABase.ParametresCalculateur->GetViolationsActives()) {
        if (OptionsLibrairies.trace.actif && ABase.Numero() == 0)
            g->VerifierCoherenceXis(false, true);
    } else if (ABase.XiViolation && ABase.XiViolation->NombreArticles() > 0) {
        // The rebuild empties the rows read before making them again.
        g->Activer(true);
    }
}

// Asks for a full rebuild after a change of half-board settings, but only when a constraint
// selected below is present; otherwise the stored violations stay as they are.
void MajViolationsSurParametresDemiPension(TBaseViVur &ABase) {
    const TGestionViolationsBase *g = GestionViolationsBase(ABase);
    if (!g || !g->GestionActive()) return;
    const TypeContraintesPresentes p = ChercherContraintesPresentes(ABase);
    // Selects bits 1, 3, 4, 7, 8 and 10, and one of them is enough: a value of 8 (bit 3) triggers
    // the rebuild, a value of 4 (bit 2) alone does not.
    constexpr uint16_t demiJournees =
        (1u << 1) | (1u << 3) | (1u << 4) | (1u << 7) | (1u << 8) | (1u << 10);
    if ((p.ContraintesRessources & demiJournees) != 0 ||
        p.IncompatibilitesPresentes.Contient(MemeDemiJournee) ||
        p.IncompatibilitesPresentes.Contient(MaxHDemiJournee))
        AccesServiceDeBase<IServiceCours>(ABase)->ActiverViolations({}, cReconstruireViolations);
}
