/*
 * Holds the bases of the course constraints, direct and indirect, both of which own a violation
 * descriptor and enter their diagnostics in one static table shared by every instance. The main
 * path is AppliquerSurCousins: it initialises the constraint, takes the context's prepared list of
 * cousins or builds one with each cousin's weeks already cut, hands those that still have weeks to
 * AppliquerCousin, and finalises through a local object's destructor. The per-day tables of places
 * in the way are sized by Initialiser, made by ViderPlacesOuCousinGenantParJour, filled by
 * AjouterPlacesOuCousinGenant and dropped by Finaliser.
 */
#include "calc/contraintes/ContrainteCours.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/conteneurs/TableauIndices.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Filled as the constraints are made, read by the violation manager and the relaxations.
std::array<TypeDiagnostic, NombreDiagnostics> &TableDiagnosticsPourViolation() {
    // A function-local static is built on the first call, so a constraint made during static
    // initialisation already finds it usable. The braces set each entry to the enumeration's zero
    // value.
    static std::array<TypeDiagnostic, NombreDiagnostics> table{};
    return table;
}

void EnregistrerDiagnosticsPourViolation(const TypeDiagnostics &ADiagnostics,
                                         TypeDiagnostic ADiagnosticPourViolation) {
    // Leaving here keeps what an earlier constraint registered for the same diagnostics; writing
    // DiagAucun would erase it.
    if (ADiagnosticPourViolation == DiagAucun) return;
    auto &table = TableDiagnosticsPourViolation();
    for (int d = 0; d < NombreDiagnostics; ++d)
        if (ADiagnostics.Contient(TypeDiagnostic(d))) table[size_t(d)] = ADiagnosticPourViolation;
}

} // namespace

TypeDiagnostics DiagnosticsDesIntervalles(
    std::initializer_list<std::pair<TypeDiagnostic, TypeDiagnostic>> AIntervalles) {
    TypeDiagnostics r;
    // Both ends are included, so a pair holding the same diagnostic twice yields that one alone,
    // and a pair whose first exceeds its last yields nothing. Overlapping pairs do no harm, since
    // the result is a set.
    for (const auto &[premier, dernier] : AIntervalles)
        for (int d = premier; d <= dernier; ++d) r.Inclure(TypeDiagnostic(d));
    return r;
}

// --- TContrainteCours

TContrainteCours::TContrainteCours(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation,
                                   TContrainte *AContrainteMere)
    : TContrainteDirecte(ABase, ADiagnostics, AContrainteMere),
      FViolable(std::make_unique<TViolable>(ABase, ADiagnosticPourViolation,
                                            std::vector<TValeursIntermediaires *>{})) {
    EnregistrerDiagnosticsPourViolation(ADiagnostics, ADiagnosticPourViolation);
}

void TContrainteCours::AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
}

// The cast is unchecked: the constraint must belong to a course constraint set. Without a set the
// result is null, which callers have to test.
TJeuDeContraintesCours *TContrainteCours::JeuCours() const {
    return static_cast<TJeuDeContraintesCours *>(Jeu());
}

TypeDiagnostic TContrainteCours::DiagnosticPourViolation(TypeDiagnostic ADiag) {
    return int(ADiag) < NombreDiagnostics ? TableDiagnosticsPourViolation()[size_t(ADiag)]
                                          : DiagAucun;
}

TypeDiagnostics TContrainteCours::ToDiagnosticsPourViolation(const TypeDiagnostics &ADiags) {
    TypeDiagnostics r;
    // Several diagnostics can share one violation diagnostic, so the result may hold fewer
    // elements than ADiags.
    for (int d = 0; d < NombreDiagnostics; ++d)
        if (ADiags.Contient(TypeDiagnostic(d)))
            r.Inclure(DiagnosticPourViolation(TypeDiagnostic(d)));
    return r;
}

// --- TContrainteIndirecteCours

TContrainteIndirecteCours::TContrainteIndirecteCours(TBaseViVur &ABase,
                                                     const TypeDiagnostics &ADiagnostics,
                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                     TContrainte *AContrainteMere)
    : TContrainteIndirecte(ABase, ADiagnostics, AContrainteMere),
      FViolable(std::make_unique<TViolable>(ABase, ADiagnosticPourViolation,
                                            std::vector<TValeursIntermediaires *>{})) {
    EnregistrerDiagnosticsPourViolation(ADiagnostics, ADiagnosticPourViolation);
}

// Defined here rather than in the header because destroying the unique_ptr members needs the
// complete TTableauDomaine, which the header only declares.
TContrainteIndirecteCours::~TContrainteIndirecteCours() = default;

QString TContrainteIndirecteCours::StrPourTrace() const {
    QString r = TContrainte::StrPourTrace();
    if (FCousinATracer != 0) r += u" pour cousin "_s + QString::number(FCousinATracer);
    return r;
}

void TContrainteIndirecteCours::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecte::Initialiser(AValeursPlaces, ADomaine);
    // The counters are bound now: the violable sees the current ones.
    FViolable->ToutesValeursIntermediaires = FValeursIntermediaires;
    // One entry per working day; the tables themselves are made by the first
    // ViderPlacesOuCousinGenantParJour, the only way to fill them, so that the constraints
    // that never record places in the way (most of them, made again at every evaluation
    // inside the subject couples) allocate nothing here.
    FPlacesOuCousinGenantParJour.clear();
    // The clear before this matters: resize alone would keep the tables of an earlier run, whereas
    // now each day starts with a null pointer.
    FPlacesOuCousinGenantParJour.resize(AValeursPlaces.InfoGrille().JoursOuvresParCycle);
}

void TContrainteIndirecteCours::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    FPlacesOuCousinGenantParJour.clear();
    // The values stop referring to a violable before the base finalises, and the violable's list
    // of raw pointers to the counters is emptied last, so it keeps none of them beyond this
    // evaluation.
    AValeursPlaces.SetContrainteViolable(nullptr);
    TContrainteIndirecte::Finaliser(AValeursPlaces, ADomaine);
    FViolable->ToutesValeursIntermediaires.clear();
}

void TContrainteIndirecteCours::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                TypePlageViolation APlage, uint32_t AFinMatin,
                                                uint32_t ADebutSoir) {
    FViolable->PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
}

void TContrainteIndirecteCours::AppliquerSurCousins(const TCardinalDynArray &ACousins,
                                                    TValeursPlaces &AValeursPlaces,
                                                    TypeDomaine ADomaine) {
    TContexteContraintesCours *contexte = ContexteCours();
    TJeuDeContraintesCours *jeu = JeuCours();
    TBaseViVur &base = FBaseViVur;
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    // The caller's setting is kept to be given back at the end. Over-diagnosis is on while
    // Initialiser runs, then off from the first cousin applied.
    const bool surDiagnostic = AValeursPlaces.AvecSurdiagnostic();
    AValeursPlaces.ActiverSurdiagnostic(true);
    Initialiser(AValeursPlaces, ADomaine);
    // The destructor does the closing work, so it runs on a normal exit as well as on an
    // exception. Being declared before the list, the reading guard and the current-cousin guard,
    // it is destroyed after them: Finaliser runs once the reading has ended and no cousin is
    // current.
    struct TFin {
        TContrainteIndirecteCours &C;
        TValeursPlaces &V;
        TypeDomaine D;
        bool SurDiagnostic;
        ~TFin() {
            C.FViolable->PreparerViolation(V, D);
            // Reset before the trace line below, which would otherwise name the last cousin.
            C.FCousinATracer = 0;
            if (EstTracable(tcEvaluationContraintes))
                EcrireLigneTrace(u"("_s + C.StrPourTrace() + u" ==> Finaliser)"_s);
            V.ActiverSurdiagnostic(SurDiagnostic);
            C.Finaliser(V, D);
        }
    } fin{*this, AValeursPlaces, ADomaine, surDiagnostic};

    using TCousin = TContexteContraintesCours::TypeCousinPrepare;
    // The other constraints of the level have read the same cousins over the same weeks.
    const std::vector<TCousin> *prepares =
        contexte ? contexte->CousinsPrepares(ACousins, ADomaine) : nullptr;
    // Used when there is no context or when it offers no list. It is declared outside the block
    // because prepares may point to it during the loop further down.
    std::vector<TCousin> locaux;
    if (!prepares) {
        std::vector<TCousin> *liste = contexte ? contexte->ListeCousinsAPreparer() : nullptr;
        if (!liste) liste = &locaux;
        // Each relation adds at most one entry, so this capacity is enough for the whole of
        // ACousins.
        liste->reserve(size_t(ACousins.size()));
        // These rows run parallel to ACousins, hence the index i in both. Without them each
        // relation and course is looked up by number.
        const TJeuDeContraintesCours::TypeLigneCousin *lignes =
            jeu ? jeu->LignesCousins(ACousins) : nullptr;
        for (qsizetype i = 0; i < ACousins.size(); ++i) {
            const uint32_t r = ACousins[i];
            const TypeRelationCoursRessource *relation =
                lignes ? lignes[i].Relation : base.XiRelationCoursRessource->Get(r);
            // A relation whose row is missing is passed over, as is one whose course is missing
            // below, so the entries of the list hold non-null rows.
            if (!relation) continue;
            const uint32_t c = relation->NumeroCours;
            const TypeCours *cousin = lignes ? lignes[i].Cousin : base.XiCours->Get(c);
            if (!cousin) continue;
            const TypeDomaine *genants =
                contexte ? contexte->GetPlacesGenantesPourRelationCoursCousinEtCours(r, c)
                         : nullptr;
            // The weeks shrink step by step. With ADomaine 1 to 10 and a relation on 5 to 20, 5 to
            // 10 remain; if the cousin is to be ignored on 9 and 10, it ends with 5 to 8.
            TypeDomaine d = ADomaine * relation->DomaineRelation;
            if (contexte) d = d * contexte->DomaineVraiCousin(*cousin);
            // An ignored cousin loses only the weeks of DomaineCousinAIgnorer and still counts on
            // its others.
            if (contexte && contexte->NumerosCousinsAIgnorer &&
                contexte->NumerosCousinsAIgnorer->Contient(c))
                d = d - contexte->DomaineCousinAIgnorer;
            // This cut comes last because the set is given the weeks left so far and its answer is
            // taken off them.
            if (contexte && contexte->PourSubstitut && jeu &&
                (cousin->StatutCours == EnseignementNormal ||
                 cousin->StatutCours == EnseignementHistorique))
                d = d - jeu->DomaineCousinNonAssure(*cousin, d);
            liste->push_back({r, relation, cousin, genants, d});
        }
        // A list other than locaux can only have come from the context, so the pointer is not null
        // here. Validating after the loop means that an exception part way leaves the list
        // unvalidated.
        if (liste != &locaux) contexte->ValiderCousinsPrepares(ACousins, ADomaine);
        prepares = liste;
    }
    // Pairs the start and the end of the reading on the context's list, even when AppliquerCousin
    // raises. Without a context it does nothing.
    struct TLecture {
        TContexteContraintesCours *C;
        explicit TLecture(TContexteContraintesCours *AC) : C(AC) {
            if (C) C->DebuterLectureCousins();
        }
        ~TLecture() {
            if (C) C->FinirLectureCousins();
        }
    } lecture(contexte);
    // If AppliquerCousin raises, the reset inside the loop is skipped; this one keeps
    // FCousinCourant from pointing into a list that may already be destroyed.
    struct TCourant {
        const TCousin *&C;
        ~TCourant() { C = nullptr; }
    } courant{FCousinCourant};
    for (const TCousin &p : *prepares) {
        FCousinATracer = p.Cousin->Ident;
        // Entries without weeks stay in the prepared list and are dropped here, before any
        // violation is prepared for them.
        if (p.Domaine.EstVide()) continue;
        FViolable->PreparerViolation(AValeursPlaces, ADomaine);
        AValeursPlaces.ActiverSurdiagnostic(false);
        if (EstTracable(tcEvaluationContraintes)) EcrireLigneTrace(StrPourTrace());
        FCousinCourant = &p;
        AppliquerCousin(p.Relation, AValeursPlaces, p.Domaine, p.Genants);
        FCousinCourant = nullptr;
    }
}

const TypeRelationCoursRessource &
TContrainteIndirecteCours::RelationDuCousin(uint32_t ARelation) const {
    if (const TypeRelationCoursRessource *r = RelationCourante(ARelation)) return *r;
    return FBaseViVur.XiRelationCoursRessource->GetExistant(ARelation);
}

const TypeCours &
TContrainteIndirecteCours::CoursDuCousin(uint32_t ARelation,
                                         const TypeRelationCoursRessource &ARelationLue) const {
    if (const TypeCours *c = CousinCourant(ARelation)) return *c;
    return FBaseViVur.XiCours->GetExistant(ARelationLue.NumeroCours);
}

uint32_t TContrainteIndirecteCours::PlaceDuCousin(const TypeCours &ACousin) const {
    // Only a child's place is read through its father.
    const TContexteContraintesCours &c = *ContexteCours();
    // A child is read by its stored place too when FilsDePereNonPlace is set; otherwise its place
    // is asked of the course index. A context is required.
    return c.CoursAEvaluerPlus.FilsDePereNonPlace || ACousin.Parente != CoursFils
               ? ACousin.Place
               : FBaseViVur.XiCours->GetPlace(ACousin.Ident);
}

TJeuDeContraintesCours *TContrainteIndirecteCours::JeuCours() const {
    return static_cast<TJeuDeContraintesCours *>(Jeu());
}

void TContrainteIndirecteCours::ViderPlacesOuCousinGenantParJour() {
    const TContexteContraintesCours *contexte = ContexteCours();
    const uint32_t ppj = contexte ? contexte->InfoBase.PlacesParJour : 0;
    for (auto &t : FPlacesOuCousinGenantParJour) {
        // The first call after Initialiser makes the tables and later calls reuse them emptied.
        // Before Initialiser or after Finaliser the vector is empty and nothing is made.
        if (!t) t = std::make_unique<TTableauDomaine>(int32_t(ppj));
        t->Vider();
    }
}

void TContrainteIndirecteCours::AjouterPlacesOuCousinGenant(uint32_t ANumeroCousin,
                                                            const TTableauDomaine &AGenants) {
    const TContexteContraintesCours *contexte = ContexteCours();
    if (!contexte) return;
    const TypeCours *cousin = FBaseViVur.XiCours->Get(ANumeroCousin);
    const uint32_t ppj = contexte->InfoBase.PlacesParJour;
    if (!cousin || ppj == 0) return;
    // Places are numbered through the whole cycle: with 20 places per day, place 47 falls on day
    // 2, counted from 0.
    const uint32_t jour = contexte->PlaceVraieCousin(*cousin) / ppj;
    // A day beyond the working days, or one whose table has not been made yet, is ignored without
    // error.
    if (jour >= FPlacesOuCousinGenantParJour.size() || !FPlacesOuCousinGenantParJour[jour]) return;
    TTableauDomaine &table = *FPlacesOuCousinGenantParJour[jour];
    const int32_t n = std::min(table.Count(), AGenants.Count());
    for (int32_t q = 0; q < n; ++q) table.Ajouter(AGenants.GetDomaine(q), q);
}

const TTableauDomaine *TContrainteIndirecteCours::GenantsEnTableau(const TypeDomaine *AGenants) {
    if (!AGenants) return nullptr;
    const TContexteContraintesCours *contexte = ContexteCours();
    const int32_t ppj = contexte ? int32_t(contexte->InfoBase.PlacesParJour) : 0;
    // The buffer is made again only when the number of places per day changes, so a pointer
    // returned earlier sees its content replaced by the next call.
    if (!FGenantsEnTableau || FGenantsEnTableau->Count() != ppj)
        FGenantsEnTableau = std::make_unique<TTableauDomaine>(ppj);
    // AGenants must hold at least one domain for each place of the day; its length cannot be
    // checked here.
    for (int32_t i = 0; i < ppj; ++i) FGenantsEnTableau->SetDomaine(i, AGenants[i]);
    return FGenantsEnTableau.get();
}

void TContrainteIndirecteCours::LibererPlacesOuCousinGenantParJour() {
    FPlacesOuCousinGenantParJour.clear();
}
