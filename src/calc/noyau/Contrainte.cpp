/*
 * Gives constraints their shared behaviour: belonging to a set, deciding whether they apply,
 * naming themselves in traces and keeping a profile. A constraint reaches its context through its
 * set, and a daughter starts in the set of its mother. The indirect kind adds a row of counters:
 * DimensionnerValeursIntermediaires fixes their number, and must come before Initialiser for the
 * slots to be bound; Finaliser hands them back.
 */
#include "calc/noyau/Contrainte.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/JeuDeContraintes.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

// --- TContrainte ---

TContrainte::TContrainte(TBaseViVur &ABaseViVur, const TypeDiagnostics &ADiagnostics,
                         TContrainte *AContrainteMere)
    : FBaseViVur(ABaseViVur), FDiagnostics(ADiagnostics),
      FJeu(AContrainteMere ? AContrainteMere->FJeu : nullptr), FContrainteMere(AContrainteMere) {
    if (EstTracable(tcProfilage)) InitialiserProfil();
}

TContrainte::~TContrainte() {
    Profil.reset();
    // The set's entry is this very object: give it up without freeing it again.
    if (FJeu) (void)FJeu->SupprimerContrainte(this).release();
}

QString TContrainte::NomClasse() const {
    const char *brut = typeid(*this).name();
    int statut = 0;
    // The demangler allocates its result with malloc and returns null when it fails; the raw name
    // then serves instead. QString copies the text, so the buffer can be freed before returning.
    char *nom = abi::__cxa_demangle(brut, nullptr, nullptr, &statut);
    const QString r = QString::fromLatin1(statut == 0 && nom ? nom : brut);
    std::free(nom);
    return r;
}

QString TContrainte::StrPourTrace() const {
    int32_t blancs = 6;
    // A constraint whose mother has a mother herself gets 6 + 2 = 8 blanks.
    for (const TContrainte *m = FContrainteMere; m; m = m->FContrainteMere) ++blancs;
    return QString(blancs, u' ') + NomClasse();
}

void TContrainte::TracerProfil(const QString &APrefixe) {
    if (Profil && Profil->Cumul() != 0) Profil->TracerProfil(APrefixe);
}

void TContrainte::InitialiserProfil() {
    if (!Profil)
        Profil = std::make_unique<TProfilCalcul>(false, NomClasse());
    else
        Profil->Initialiser(NomClasse());
}

TContexteContraintes *TContrainte::Contexte() const { return FJeu ? FJeu->Contexte() : nullptr; }

bool TContrainte::Applicable(TypeDomaine) const {
    if (!FJeu) return false;
    if (FDiagnostics.EstVide()) return true;
    const TContexteContraintes *contexte = Contexte();
    // Here <= is set inclusion: with one of two declared diagnoses inactive the constraint still
    // applies, with both inactive it does not. Without a context it applies.
    return !contexte || !(FDiagnostics <= contexte->DiagnosticsInactifs());
}

// --- TContrainteIndirecte ---

TContrainteIndirecte::~TContrainteIndirecte() { DimensionnerValeursIntermediaires(0); }

QString TContrainteIndirecte::StrPourTrace() const {
    return TContrainte::StrPourTrace() + u' ' + FStrCousinATracer;
}

void TContrainteIndirecte::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine) {
    // Each slot is overwritten whatever it held, so a Finaliser must come between two calls.
    for (TValeursIntermediaires *&vi : FValeursIntermediaires)
        vi = AValeursPlaces.InstancierValeursIntermediaires();
    FStrCousinATracer.clear();
    if (EstTracable(tcEvaluationContraintes))
        EcrireLigneTrace(u'(' + StrPourTrace() + QStringLiteral(" ==> Initialiser)"));
}

void TContrainteIndirecte::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine) {
    for (TValeursIntermediaires *&vi : FValeursIntermediaires)
        AValeursPlaces.LibererValeursIntermediaires(vi);
}

TValeursIntermediaires *TContrainteIndirecte::ValeursIntermediairesNumero(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < NombreValeursIntermediaires()
               ? FValeursIntermediaires[size_t(AIndice)]
               : nullptr;
}

void TContrainteIndirecte::DimensionnerValeursIntermediaires(int32_t ANombre) {
    // A negative number counts as 0. Going from 3 to 1 gives back slots 1 and 2 before resize
    // drops their pointers; growing skips the loop and adds nil slots.
    const size_t n = size_t(std::max(ANombre, 0));
    // A counter still bound would stay out of the reserve for good.
    for (size_t i = n; i < FValeursIntermediaires.size(); ++i)
        TReserveVI::LibererValeursIntermediaires(FValeursIntermediaires[i]);
    FValeursIntermediaires.resize(n, nullptr);
}
