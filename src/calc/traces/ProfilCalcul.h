#pragma once

#include "calc/contrats/InterfacesCalculateur.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Stopwatches in milliseconds of the system tick counter that add up the time of a part of
// the calculation over many passes, nest into a parent by level and report to the
// calculation trace. Misuse (starting a running profile, stopping a stopped one, reporting
// a running one) marks the measures invalid: the reports say "! corrompu !".

// The data of one level.
struct TypeDonneesProfil {
    uint32_t FCumulTicks = 0;
    uint32_t FNbPassages = 0;
    uint32_t FMaxTick = 0;
};

class TProfilCalcul {
public:
    TProfilCalcul(bool ALancer, const QString &ANom);
    // Named "fils niveau <level> de <parent's name>"; its data go to the parent's level
    // ANiveau and below when it is destroyed.
    TProfilCalcul(bool ALancer, TProfilCalcul *APere, int32_t ANiveau);
    ~TProfilCalcul();
    TProfilCalcul(const TProfilCalcul &) = delete;
    TProfilCalcul &operator=(const TProfilCalcul &) = delete;

    void AssignerPere(TProfilCalcul *APere) { FProfilPere = APere; }
    // One zeroed level of one pass, stopped; the name stays when none is given.
    void Initialiser(const QString &ANom = {});
    void Lancer();
    void Stopper();
    // Stops a running stopwatch; the next pass begins.
    void ClorePassage();
    uint32_t Cumul() const { return FDonnees[0].FCumulTicks; }

    static QString StrTicks(uint32_t AMillisecondes);
    void TracerProfil(const QString &APrefixe);
    void TracerProfilParDifferences();

    const QString &Nom() const { return FNom; }
    bool EstStoppe() const { return FEstStoppe; }
    bool EstInvalide() const { return FEstInvalide; }
    const std::vector<TypeDonneesProfil> &Donnees() const { return FDonnees; }

private:
    QString TexteNiveau(size_t ANiveau) const;

    bool FEstStoppe = true;
    uint32_t FTickDepart = 0;
    uint32_t FCumulPassage = 0;
    TProfilCalcul *FProfilPere = nullptr;
    int32_t FNiveau = 0;
    std::vector<TypeDonneesProfil> FDonnees;
    QString FNom;
    bool FEstInvalide = false;
};

// The phases of one calculation, each timed by its own profile.
class TProfilageCalcul {
public:
    TProfilageCalcul();

    void OnChange(TypeEtatProgressionCalcul AEtat, bool ADebut);
    void Affichage();

    TProfilCalcul &ProfilOptimisation() { return FProfilOptimisation; }
    TProfilCalcul &ProfilReclassement() { return FProfilReclassement; }
    TProfilCalcul &ProfilResoluteur() { return FProfilResoluteur; }
    TProfilCalcul &ProfilGeneral() { return FProfilGeneral; }

private:
    TProfilCalcul FProfilOptimisation;
    TProfilCalcul FProfilReclassement;
    TProfilCalcul FProfilResoluteur;
    TProfilCalcul FProfilGeneral;
};

constexpr int32_t NombreProfilsDebug = 21;
// "debug0" to "debug20", made stopped by the layer's start-up; nil before it.
TProfilCalcul *ProfilDebug(int32_t ANumero);
void InitialiserProfilsCalcul();
