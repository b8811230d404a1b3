/*
 * Holds violations and their course relations in two tables that belong to the manager, reached
 * through the inherited table pointers. Writes go straight to those tables instead of a service,
 * and each one can leave a trace line. Parent numbers are filled in when a relation is created,
 * and removing a relation also gives its violation the chance to disappear. The end of the file
 * takes a snapshot of the base manager's flags and meal recursion state when a transaction level
 * opens.
 */
#include "calc/violations/GestionViolationsTmp.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "school/base/BaseViVur.h"

using namespace Qt::StringLiterals;

TGestionViolationsTmp::TGestionViolationsTmp(TBaseViVur &ABase) : TGestionViolations(ABase, false) {
    InitialiserXis();
    FContraintes = &JeuDeContraintesCoursAnnuel(ABase);
}

// The inherited pointers must be cleared while the owned tables still exist, so that the parent
// destructor never meets a dangling one.
TGestionViolationsTmp::~TGestionViolationsTmp() { FinaliserXis(); }

void TGestionViolationsTmp::InitialiserXis() {
    if (FTableViolation || FTableRelationViolationCours) return;
    FViolationsLocales = std::make_unique<TXiViolationLocale>(
        *FBase.XiClasse, *FBase.XiContrainteMatiereClasse, *FBase.XiPartieDeClasse,
        *FBase.XiProfesseur, *FBase.XiSalle);
    // The relation table is built on a reference to the violation table, which must therefore
    // exist first.
    FRelationsLocales =
        std::make_unique<TXiRelationViolationCoursLocale>(*FBase.XiCours, *FViolationsLocales);
    FTableViolation = FViolationsLocales.get();
    FTableRelationViolationCours = FRelationsLocales.get();
}

void TGestionViolationsTmp::FinaliserXis() {
    FTableViolation = nullptr;
    FTableRelationViolationCours = nullptr;
    // Reverse order of creation: the relations refer to the violations and go first.
    FRelationsLocales.reset();
    FViolationsLocales.reset();
}

void TGestionViolationsTmp::ViderXis() {
    if (FRelationsLocales) FRelationsLocales->Vider();
    if (FViolationsLocales) FViolationsLocales->Vider();
}

uint32_t TGestionViolationsTmp::CreerViolation(const TypeViolation &AViolation) {
    const uint32_t n = FViolationsLocales->Creer(AViolation);
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr violation crée %1"_s.arg(StrPointeurViolation(n)));
    return n;
}

bool TGestionViolationsTmp::ModifierViolation(uint32_t ANumero, const TypeViolation &AViolation) {
    FViolationsLocales->Modifier(ANumero, AViolation);
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr violation modifié %1"_s.arg(StrPointeurViolation(ANumero)));
    return true;
}

bool TGestionViolationsTmp::SupprimerViolation(uint32_t ANumero) {
    if (!FViolationsLocales->Existe(ANumero)) return false;
    // Traced before the deletion, because the text is built from the row itself.
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr violation détruit %1"_s.arg(StrPointeurViolation(ANumero)));
    return FViolationsLocales->SupprimerNumero(ANumero);
}

uint32_t
TGestionViolationsTmp::CreerRelationViolationCours(const TypeRelationViolationCours &ARelation) {
    // Works on a copy, since the argument is const. The parent fields of the caller's record are
    // overwritten here; an accomplice number of 0 means there is none and leaves its parent field
    // as received.
    TypeRelationViolationCours r = ARelation;
    r.FNumeroCoursPere = PereOuLuiMeme(r.FNumeroCours);
    if (r.FContribution.FNumeroCompliceEsclave)
        r.FContribution.FNumeroPereDeCompliceEsclave =
            PereOuLuiMeme(r.FContribution.FNumeroCompliceEsclave);
    const uint32_t n = FRelationsLocales->Creer(r);
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr relation cours/violation crée %1"_s.arg(
            StrPointeurRelationViolationCours(n)));
    return n;
}

bool TGestionViolationsTmp::ModifierRelationViolationCours(
    uint32_t ANumero, const TypeRelationViolationCours &ARelation) {
    FRelationsLocales->Modifier(ANumero, ARelation);
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr relation cours/violation modifié %1"_s.arg(
            StrPointeurRelationViolationCours(ANumero)));
    return true;
}

bool TGestionViolationsTmp::SupprimerRelationViolationCours(uint32_t ANumero) {
    TypeRelationViolationCours *r = nullptr;
    if (!FRelationsLocales->TrouverArticle(ANumero, r)) return false;
    // Read now, because r points into the row that is about to be deleted.
    const uint32_t violation = r->FNumeroViolation;
    if (EstTracable(tcPoserViolation2, true))
        EcrireLigneTrace(u"... ptr relation cours/violation détruit %1"_s.arg(
            StrPointeurRelationViolationCours(ANumero)));
    const bool ok = FRelationsLocales->SupprimerNumero(ANumero);
    // Must follow the deletion, otherwise the relation being removed would still count as one of
    // the violation's relations. The answer returned concerns the relation alone.
    DetruireViolationSansRelations(violation);
    return ok;
}

// --- rollback information

TInfosRollbackGestionViolations::TInfosRollbackGestionViolations(TBaseViVur &ABase) : FBase(ABase) {
    // Two look-ups, because the flags exist on every kind of manager and the meal state on the
    // base's own kind. Without a manager the fields keep their defaults: false, 0 and an empty
    // set.
    if (const TGestionViolationsBase *m = GestionViolationsBase(ABase)) {
        FOldRetenirViolationsPotentielles = m->RetenirViolationsPotentielles();
        FOldAvecViolationsForcees = m->AvecViolationsForcees();
    }
    if (const TGestionViolationsDeBase *m = GestionViolationsDeBase(ABase)) {
        FOldEnCoursMajDJ = m->EnCoursMajDJ();
        FOldCoursDejaRevusSiRepasTouche = m->CoursDejaRevusSiRepasTouche();
    }
}

void TInfosRollbackGestionViolations::Rollback(TypeCasSimuRollback) {}

// The base is captured by reference and must outlive the provider. Each call makes a new snapshot,
// so nested levels each keep their own.
TFournisseurInfosTransaction FournisseurInfosRollbackGestionViolations(TBaseViVur &ABase) {
    return [&ABase](ITransactionBase &) -> std::unique_ptr<TInfosTransactionSupplementaire> {
        return std::make_unique<TInfosRollbackGestionViolations>(ABase);
    };
}
