/*
 * Applies the constraints of a calculation level by level to a table of places. Adding a
 * constraint ties it to the set through its FJeu pointer, which is cleared before the constraint
 * leaves the set or is destroyed with it. Both ways of applying a level go through
 * AppliquerNiveau, which filters, profiles and traces, while the function it receives picks the
 * direct or the indirect constraints by their class. AppliquerContraintesRessource chains the two
 * for the resource held by the shared context.
 */
#include "calc/noyau/JeuDeContraintes.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TJeuDeContraintes::TJeuDeContraintes(TBaseViVur &ABaseViVur,
                                     std::unique_ptr<TContexteContraintes> AContexte,
                                     const TypeDiagnostics &ADiagnosticsAEliminer)
    : FBaseViVur(ABaseViVur), FContexte(std::move(AContexte)),
      FDiagnosticsAEliminer(ADiagnosticsAEliminer) {}

TJeuDeContraintes::~TJeuDeContraintes() {
    // Their destructors must not come back to lists being emptied.
    for (auto &niveau : FContraintesDeNiveau)
        for (auto &c : niveau) c->FJeu = nullptr;
    // Members are destroyed in reverse order of declaration, so FContexte would go before the
    // lists. Emptying the lists here lets the constraints die while the context they share still
    // exists.
    for (auto &niveau : FContraintesDeNiveau) niveau.clear();
}

void TJeuDeContraintes::AjouterContraintes(TypeNiveauContrainte ANiveau,
                                           std::vector<std::unique_ptr<TContrainte>> AContraintes) {
    for (auto &c : AContraintes) {
        if (!c) continue;
        // An empty set is included in any other, so a constraint that declares no diagnosis needs
        // the first test to be kept. With a and b eliminated, a constraint declaring only a is
        // freed, and one declaring a and c stays.
        if (!c->FDiagnostics.EstVide() && c->FDiagnostics <= FDiagnosticsAEliminer) {
            c->FJeu = nullptr;
            c.reset();
            continue;
        }
        c->FJeu = this;
        FContraintesDeNiveau[ANiveau].push_back(std::move(c));
    }
}

std::unique_ptr<TContrainte> TJeuDeContraintes::SupprimerContrainte(TContrainte *AContrainte) {
    std::unique_ptr<TContrainte> r;
    if (!AContrainte) return r;
    for (auto &niveau : FContraintesDeNiveau) {
        const auto ou = std::find_if(niveau.begin(), niveau.end(),
                                     [&](const auto &c) { return c.get() == AContrainte; });
        if (ou == niveau.end()) continue;
        // Ownership is taken before the erase, which would otherwise destroy the constraint with
        // its entry.
        r = std::move(*ou);
        niveau.erase(ou);
    }
    // The caller may free the constraint after this set is gone, so it must no longer point here.
    AContrainte->FJeu = nullptr;
    return r;
}

void TJeuDeContraintes::InitialiserProfils() {
    for (auto &niveau : FContraintesDeNiveau)
        for (auto &c : niveau) c->InitialiserProfil();
}

void TJeuDeContraintes::TracerProfils() {
    uint32_t somme = 0;
    for (auto &niveau : FContraintesDeNiveau)
        for (auto &c : niveau) {
            // Constraints without a profile still get this call but add nothing to the sum.
            c->TracerProfil(u"  "_s);
            if (c->Profil) somme += c->Profil->Cumul();
        }
    EcrireLigneTrace(u"  Somme des contraintes individuelles : "_s +
                     TProfilCalcul::StrTicks(somme));
}

template <class A>
void TJeuDeContraintes::AppliquerNiveau(TypeNiveauContrainte ANiveau, TypeDomaine ADomaine,
                                        bool ATracerLigne, A &&AAppliquer) {
    // Single-place evaluations run too often to be profiled.
    const bool profiler =
        (!FContexte || !FContexte->AvecOption(oeAvecPlaceUnique)) && EstTracable(tcProfilage);
    const auto &liste = FContraintesDeNiveau[ANiveau];
    // The walk goes by index and reads the size again each turn, so a constraint appended to the
    // level meanwhile is reached too, and a reallocation of the list does not break the loop.
    for (size_t i = 0; i < liste.size(); ++i) {
        TContrainte *c = liste[i].get();
        // Tested before the profile starts, so a constraint that does not apply to the domain
        // records no pass.
        if (!c->Applicable(ADomaine)) continue;
        if (profiler) {
            if (!c->Profil) c->InitialiserProfil();
            c->Profil->Lancer();
        }
        if (ATracerLigne && EstTracable(tcEvaluationContraintes))
            EcrireLigneTrace(c->StrPourTrace());
        AAppliquer(*c);
        if (profiler && c->Profil) c->Profil->ClorePassage();
    }
}

void TJeuDeContraintes::AppliquerDirectes(TypeNiveauContrainte ANiveau,
                                          TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // The cast makes the choice: an indirect constraint placed in this level is passed over
    // without effect, though its trace line is still written.
    AppliquerNiveau(ANiveau, ADomaine, true, [&](TContrainte &c) {
        if (auto *d = dynamic_cast<TContrainteDirecte *>(&c))
            d->AppliquerDirecte(AValeursPlaces, ADomaine);
    });
}

void TJeuDeContraintes::AppliquerSurCousinsDuNiveau(TypeNiveauContrainte ANiveau,
                                                    TValeursPlaces &AValeursPlaces,
                                                    TypeDomaine ADomaine,
                                                    const TCardinalDynArray &ACousins) {
    // The constraints of the level may share what they read of the cousins, only within it:
    // another list may later sit at the same address.
    struct TNiveau {
        TContexteContraintes *C;
        explicit TNiveau(TContexteContraintes *AC) : C(AC) {
            if (C) C->OuvrirNiveauCousins();
        }
        // Runs once the whole level has been applied, and also when a constraint throws, so the
        // sharing never outlives this call.
        ~TNiveau() {
            if (C) C->FermerNiveauCousins();
        }
    } niveau(FContexte.get());
    AppliquerNiveau(ANiveau, ADomaine, false, [&](TContrainte &c) {
        if (auto *i = dynamic_cast<TContrainteIndirecte *>(&c))
            i->AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
    });
}

void TJeuDeContraintes::AppliquerContraintesRessource(TValeursPlaces &AValeursPlaces,
                                                      TypeDomaine ADomaine,
                                                      const TCardinalDynArray &ACousins) {
    const TypeRessourceContexte ressource =
        FContexte ? FContexte->RessourceAEvaluer : TypeRessourceContexte();
    // Read once and kept, so that the push below and the pop at the end stay paired even if the
    // trace option changes while the constraints run.
    TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    if (traces) {
        traces->PushRessourceEnTest(MasqueTrace(tcEvaluationContraintes), ressource.Genre,
                                    ressource.Numero);
        if (EstTracable(tcEvaluationContraintes))
            TracerLigneFormatee(
                u"   Contraintes pour %s %s (%u)"_s, StrNomGenreRessource(ressource.Genre),
                StrNomRessource(FBaseViVur, ressource.Genre, ressource.Numero), ressource.Numero);
    }
    AppliquerDirectes(ncContrainteDeRessource, AValeursPlaces, ADomaine);
    AppliquerSurCousinsDuNiveau(ncContrainteDeCousin, AValeursPlaces, ADomaine, ACousins);
    if (traces) traces->PopRessourceEnTest(MasqueTrace(tcEvaluationContraintes));
}
