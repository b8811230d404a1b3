/*
 * Routes what the relaxation code writes straight into the base, where a test can read the effect
 * back. InstallerAssouplissementsDans registers the two services under their interface
 * identifiers, then creates and registers the relaxation set, then the violation manager. The
 * fixture keeps the set and the manager, and a test steers the latter through its public fields.
 * Both services hold a plain reference to the base, so it must outlive them.
 */
#pragma once

// What the relaxations need of a base, for the tests: a settings service writing the
// calculator block directly, a subject-relaxation service writing the table directly, and a
// violation manager whose answers the test sets.

#include "calc/EcoleCalculEssai.h"

#include "calc/contraintes/AssouplissementsSeuils.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceRelationAssouplissementMatiereRessource.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/parametres/ParametresCalculateur.h"

// Each relaxation setter passes its arguments on unchanged and at once: no range check and no
// comparison with the previous value takes place here.
class TServiceParametresEssai : public TObjetInterfacable, public IServiceParametresCalculateur {
    TAV_INTERFACES(TServiceParametresEssai, TObjetInterfacable, IServiceParametresCalculateur)
public:
    explicit TServiceParametresEssai(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AVal) override {
        FBase.ParametresCalculateur->SetAssouplissementActif(AGenre, AVal);
    }
    void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                 int32_t AVal) override {
        FBase.ParametresCalculateur->SetAssouplissementNbViolations(AGenre, AVal);
    }
    // Leaves the second threshold as it was; ModifierAssouplissement_SetSeuils replaces both.
    void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int32_t AVal) override {
        FBase.ParametresCalculateur->SetAssouplissementSeuil1(AGenre, AVal);
    }
    void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int32_t ASeuil1,
                                           int32_t ASeuil2) override {
        // Two separate writes: between them the block holds the new first threshold with the old
        // second one.
        FBase.ParametresCalculateur->SetAssouplissementSeuil1(AGenre, ASeuil1);
        FBase.ParametresCalculateur->SetAssouplissementSeuil2(AGenre, ASeuil2);
    }
    void ModifierIndispANePasAppliquer(const TypeDiagnostics &ADiagnostics) override {
        FBase.ParametresCalculateur->SetIndispANePasAppliquer(ADiagnostics);
    }
    void ModifierViolationsActives(bool AValeur) override {
        FBase.ParametresCalculateur->SetViolationsActives(AValeur);
    }
    // The relaxations call none of the others.
    void ModifierOptionCalcul(TypeGenreOption, int32_t) override {}
    // The empty bodies change nothing and report nothing. A test that depends on one of these
    // settings has to write it into ParametresCalculateur itself.
    void ModifierBornesMultiCalculDebutFin(uint8_t, int32_t, int32_t) override {}
    void ModifierBornesMultiCalculPas(uint8_t, int32_t) override {}
    void ModifierRegrouperAutourDemiPension(bool) override {}
    void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines &) override {}
    void ModifierInfosPoidsLimiteMatin(int32_t) override {}
    void ModifierInfosPoidsLimiteJournee(int32_t) override {}
    void ModifierInfosPoidsLimiteApMidi(int32_t) override {}
    void ModifierRepartitionServicesDP(bool) override {}
    void ModifierRegroupementRencontres(const TypeRegroupementRencontre &) override {}
    void ModifierMaxContraintesParRessource(uint32_t) override {}
    void ModifierEtalerCoursSurSemaine_Optim(bool) override {}
    void ModifierAutoriserDepassementSeuils(bool) override {}
    void ModifierPrioritesOptimisation(TypeTypeOptim, std::span<const TypeChoixOptim>) override {}
    void ModifierPrioritesOptimisationConseils(std::span<const TypeChoixOptimConseil>) override {}
    void ModifierGenreSuperpositionConseil(TypeGenreSuperpositionConseil) override {}
    void ModifierEtalerCoursSurSemaine_Auto(bool, bool) override {}
    void ModifierIncompatibiliteMatiere2jours(bool) override {}
    void ModifierCliquesDesactivees(bool) override {}
    void ModifierPrioritePlaceUnique(bool) override {}

private:
    // Not owned: the service must not be used once the base is gone.
    TBaseViVur &FBase;
};

// Creer answers the number the table gave the relation, and that number is what Supprimer expects.
// No search for an existing relation is made first, so repeating a call asks the table for another
// record.
class TServiceAssouplissementsMatieresEssai
    : public TObjetInterfacable,
      public IServiceRelationAssouplissementMatiereRessource {
    TAV_INTERFACES(TServiceAssouplissementsMatieresEssai, TObjetInterfacable,
                   IServiceRelationAssouplissementMatiereRessource)
public:
    explicit TServiceAssouplissementsMatieresEssai(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    uint32_t Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                   TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override {
        TypeRelationAssouplissementMatiereRessource r;
        // The defaults go in before the four fields are set; filling them in afterwards could
        // overwrite the caller's values. Fields not set below keep their default.
        FBase.XiRelationAssouplissementMatiereRessource->ValeursParDefautDe(r);
        r.Diagnostic = ADiagnostic;
        r.GenreRessource = AGenreRessource;
        r.NumeroRessource = ANumeroRessource;
        r.NumeroMatiere = ANumeroMatiere;
        return FBase.XiRelationAssouplissementMatiereRessource->Creer(r);
    }
    void Supprimer(uint32_t ANumero) override {
        // The table deletes by list of numbers, so the single number is wrapped in an array.
        FBase.XiRelationAssouplissementMatiereRessource->Supprimer(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

// Replaces the two questions the calculation asks of the manager by plain fields, which a test may
// change between two evaluations; the next call sees the new value.
class TGestionViolationsEssai : public TGestionViolationsBase {
public:
    using TGestionViolationsBase::TGestionViolationsBase;
    bool GestionActive() const override { return Active; }
    // The arguments are ignored: one count is answered for every violation, domain and resource
    // list. A test that needs different counts must change Semblables between calls.
    int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation &, TypeDomaine, uint32_t,
                                         const TypeListeGenreRessourceEtNumero &) const override {
        return Semblables;
    }
    // By default management is active and no similar violation exists, so a test only sets what it
    // wants to differ.
    bool Active = true;
    int32_t Semblables = 0;
};

// The services, the calculation's relaxation set and a manager, registered in ABase; the set
// goes to AJeu, the manager is answered.
inline TGestionViolationsEssai *InstallerAssouplissementsDans(TBaseViVur &ABase,
                                                              TPtr<TJeuDAssouplissements> &AJeu) {
    const TPtr<TServiceParametresEssai> parametres = Creer<TServiceParametresEssai>(ABase);
    // The cast to the interface matters: with several base classes the interface part may lie at
    // another address than the object, and the dictionary must hold the pointer to that part.
    ABase.DictionnaireExtensions().AjouterExtension(
        IServiceParametresCalculateur::IID,
        TPtr<IInterface>(static_cast<IServiceParametresCalculateur *>(parametres.get())));
    const TPtr<TServiceAssouplissementsMatieresEssai> matieres =
        Creer<TServiceAssouplissementsMatieresEssai>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(
        IServiceRelationAssouplissementMatiereRessource::IID,
        TPtr<IInterface>(
            static_cast<IServiceRelationAssouplissementMatiereRessource *>(matieres.get())));
    // Comes after both services, so they are already in the dictionary when the set is created and
    // registered.
    AJeu = CreerJeuDAssouplissements(ABase);
    AJeu->Enregistrer(ABase);
    TPtr<TGestionViolationsEssai> g = Creer<TGestionViolationsEssai>(ABase);
    g->Enregistrer();
    // The answer does not own the manager: g gives up its reference on return, so the pointer is
    // valid only while the registration keeps the manager alive.
    return g.get();
}

// Installation is a separate call rather than part of the set-up, so a test can prepare the base
// first. Until then Jeu is empty and Gestion is null, and neither may be dereferenced.
struct TAssouplissementsEssai : TEcoleCalculEssai {
    TPtr<TJeuDAssouplissements> Jeu;
    // Borrowed pointer, never deleted here; it depends on the manager staying registered in the
    // base.
    TGestionViolationsEssai *Gestion = nullptr;

    void InstallerAssouplissements() { Gestion = InstallerAssouplissementsDans(*Base, Jeu); }
};
