/*
 * Declares the service that carries out the IServiceParametresCalculateur contract on the
 * calculator block of a base. It keeps two views of that one block, an interface for writing and a
 * class pointer for quick comparisons, and fills both when it is constructed. The block must
 * therefore already exist in the base at that moment, and must remain for as long as the service
 * is used.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceParametresCalculateur.h"

#include <cstdint>

// The private members only point to these types, so their names are enough here; code that calls
// through the members needs the full definitions.
struct IParametresCalculateurRW;
class _TParametresCalculateur;

// The calculator block's service. A plain operation is one setter of the block, which
// ignores an equal value and journals a change itself; an operation that writes several
// values runs in one transaction.
class TServiceParametresCalculateur : public TServiceDizudo, public IServiceParametresCalculateur {
    TAV_INTERFACES(TServiceParametresCalculateur, TServiceDizudo, IServiceParametresCalculateur)
    TAV_CLASSE(TServiceParametresCalculateur, TServiceDizudo)
public:
    // The inherited constructors would not be enough, because FParametres and FBloc are taken from
    // the base once, here, and not looked up at each call.
    TServiceParametresCalculateur(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override;
    void ModifierBornesMultiCalculDebutFin(uint8_t ACritere, int32_t ADebut, int32_t AFin) override;
    void ModifierBornesMultiCalculPas(uint8_t ACritere, int32_t APas) override;
    void ModifierRegrouperAutourDemiPension(bool AValeur) override;
    void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines &AOptions) override;
    void ModifierInfosPoidsLimiteMatin(int32_t ALimite) override;
    void ModifierInfosPoidsLimiteJournee(int32_t ALimite) override;
    void ModifierInfosPoidsLimiteApMidi(int32_t ALimite) override;
    void ModifierRepartitionServicesDP(bool AValeur) override;
    void ModifierRegroupementRencontres(const TypeRegroupementRencontre &AValeur) override;
    void ModifierMaxContraintesParRessource(uint32_t AValeur) override;
    void ModifierIndispANePasAppliquer(const TypeDiagnostics &ADiagnostics) override;
    void ModifierEtalerCoursSurSemaine_Optim(bool AValeur) override;
    void ModifierAutoriserDepassementSeuils(bool AValeur) override;
    // Activating also raises a stored violation count of 0 to 1.
    void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AVal) override;
    // A count of 0 also deactivates the relaxation; another count leaves the flag as it is.
    void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                 int32_t AVal) override;
    void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int32_t AVal) override;
    void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int32_t ASeuil1,
                                           int32_t ASeuil2) override;
    void ModifierViolationsActives(bool AValeur) override;
    // AListe must hold exactly 3 choices, rank 1 first; another length throws EArgumentInvalide
    // before anything is written.
    void ModifierPrioritesOptimisation(TypeTypeOptim AGenre,
                                       std::span<const TypeChoixOptim> AListe) override;
    // Here AListe must hold exactly 4 choices, under the same rule.
    void
    ModifierPrioritesOptimisationConseils(std::span<const TypeChoixOptimConseil> AListe) override;
    void ModifierGenreSuperpositionConseil(
        TypeGenreSuperpositionConseil AGenreSuperpositionConseil) override;
    // Rewrites the Regroupement and JourneeLibre options from the country's settings; the outcome
    // depends on APourProfs and the country's EtatCoche.
    void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) override;
    void ModifierIncompatibiliteMatiere2jours(bool AValeur) override;
    void ModifierCliquesDesactivees(bool AValeur) override;
    void ModifierPrioritePlaceUnique(bool AValeur) override;

protected:
    void DefinirProxies() override;

private:
    // Setters are called through this interface and not through FBloc.
    TPtr<IParametresCalculateurRW> FParametres;
    // The same block, for reading a stored value in place.
    _TParametresCalculateur *FBloc = nullptr;
};
