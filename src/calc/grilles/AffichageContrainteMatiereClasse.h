#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class TBaseViVur;

// The display table of the constraint grid between two subjects of a class: a line per pair
// of subjects (class mode, for the selected classes) or per class (subject mode, for a pair
// of subjects), a column per kind of constraint and direction. Rebuilt from the base on
// demand; it never writes to the base. Lines are addressed by their 1-based rank in the sort
// order.

enum TypeAsymetrie : uint8_t { asAB, asBA };

enum TypeColonneContrainteMatiereClasse : uint8_t {
    colContrainteMatiereMatA,
    colContrainteMatiereMatB,
    colContrainteMatiereClasse,
    colContrainteMatiereMemeDemiJournee,
    colContrainteMatiereMemeJournee,
    colContrainteMatiereDeuxJours,
    colContrainteMatiereEcartDj,
    colContrainteMatiereSuccessionInterdite,
    colContrainteMatiereSuccessionInterditeAB,
    colContrainteMatiereSuccessionInterditeBA,
    colContrainteMatiereMaxHDemiJournee,
    colContrainteMatiereMaxHJournee,
    colContrainteMatiereOrdreHebdo,
    colContrainteMatiereOrdreHebdoAB,
    colContrainteMatiereOrdreHebdoBA,
    colContrainteMatiereSuccessionImposee
};
constexpr int32_t cNombreColonnesContrainteMatiere = 16;

// Rien for the name columns and any value outside the 16.
TypeIncompatibiliteMatiereClasse IncompatibiliteDeColonne(int32_t AColonne);
TypeAsymetrie AsymetrieDeColonne(int32_t AColonne);
// The two combined columns read both directions at once.
bool EstColonneCombinee(int32_t AColonne);
QString NomDeColonne(TypeColonneContrainteMatiereClasse AColonne);
// The column of that exact name; colContrainteMatiereMatA when none.
TypeColonneContrainteMatiereClasse ColonneDeNom(const QString &ANom);

struct TypeAffContrainteMatiereClasse {
    uint32_t NumeroClasse = 0;
    TypeEnsembleCardinal NumerosClasses;
    uint32_t NumeroMatiere1 = 0;
    uint32_t NumeroMatiere2 = 0;
    QString strNomMatiere1;
    QString strNomMatiere2;
    QString strNomClasse;
    bool estDouble = false;
    // By direction, then by kind: the constraint rows of the cell.
    std::array<std::array<TypeEnsembleCardinal, 10>, 2> TabContraintes;

    TypeEnsembleCardinal NumerosContraintes() const;
};

// Value -1 (all bits set): the rows of a cell carry several values.
constexpr uint32_t cValeursMultiples = 0xFFFFFFFFu;

class TAffichageContrainteMatiereClasse {
public:
    static TAffichageContrainteMatiereClasse CreateModeClasse(TBaseViVur &ABase);
    static TAffichageContrainteMatiereClasse CreateModeMatiere(TBaseViVur &ABase);

    bool ModeClasse() const { return FModeClasse; }
    int32_t Count() const { return int32_t(FTri.size()); }
    TypeColonneContrainteMatiereClasse ColonneTri() const { return FColonneTri; }

    void SetColonneTri(TypeColonneContrainteMatiereClasse AColonne);
    // Rebuilds only when both subjects are given; otherwise the lines stay.
    void SetMatieres(uint32_t AMatiereA, uint32_t AMatiereB, bool AExtraitsSeulement);
    void SetClasses(std::span<const uint32_t> AClasses, bool AMatieresSuivies);

    bool LireLigne(int32_t ARang, TypeAffContrainteMatiereClasse &ALigne) const;
    // A zeroed line when the rank has none.
    TypeAffContrainteMatiereClasse Ligne(int32_t ARang) const;
    // The article of the line of that key (class mode: the swapped pair too); 0 when none.
    uint32_t NumeroDeCle(const TypeAffContrainteMatiereClasse &ALigne) const;
    uint32_t NumeroDeClasse(uint32_t AClasse) const;
    uint32_t NumeroDeMatieres(uint32_t AMatiereA, uint32_t AMatiereB) const;

    // 0 none, 1 some of the selected classes, 2 all of them; AValeur the value the rows carry.
    uint8_t EtatContrainte(const TypeAffContrainteMatiereClasse &ALigne, TypeAsymetrie ADirection,
                           TypeIncompatibiliteMatiereClasse AGenre, uint32_t &AValeur) const;
    static bool EstApplicable(const TypeAffContrainteMatiereClasse &ALigne,
                              TypeIncompatibiliteMatiereClasse AGenre);
    int32_t ValeurDeTri(int32_t AColonne, const TypeAffContrainteMatiereClasse &ALigne) const;
    // Names ascending; for the kinds, larger keys first.
    int32_t ComparerSurColonne(int32_t AColonne, const TypeAffContrainteMatiereClasse &A,
                               const TypeAffContrainteMatiereClasse &B) const;
    int32_t ComparerLignes(const TypeAffContrainteMatiereClasse &A,
                           const TypeAffContrainteMatiereClasse &B) const;
    bool RemplirLibelle(int32_t AColonne, TypeAffContrainteMatiereClasse &ALigne) const;

    // The collectors of column edits: a line is selected when its rank is in ARangs.
    bool ToutesCompletes(const TypeEnsembleCardinal &ARangs, bool ASelectionSeulement,
                         TypeAsymetrie ADirection, TypeIncompatibiliteMatiereClasse AGenre) const;
    void ClassesDeColonne(const TypeEnsembleCardinal &ARangs, int32_t AColonne,
                          TypeEnsembleCardinal &AClassesSelection,
                          TypeEnsembleCardinal &AClassesToutes) const;
    void MatieresDeColonne(const TypeEnsembleCardinal &ARangs, int32_t AColonne,
                           TypeListeCardinal &AMatieresASelection,
                           TypeListeCardinal &AMatieresBSelection, TypeListeCardinal &AMatieresA,
                           TypeListeCardinal &AMatieresB) const;
    void ContraintesDeColonne(const TypeEnsembleCardinal &ARangs, int32_t AColonne,
                              TypeEnsembleCardinal &AContraintesSelection,
                              TypeEnsembleCardinal &AContraintesToutes) const;
    TCardinalDynArray MatieresNonSuivies() const;

private:
    TAffichageContrainteMatiereClasse(TBaseViVur &ABase, bool AModeClasse);
    void ReconstruireClasse();
    void ReconstruireMatiere();
    void RecalculerTri();
    void Trier();
    // Subject 1 after subject 2 by label then code.
    bool MatiereApres(uint32_t AMatiere1, uint32_t AMatiere2) const;
    TypeEnsembleCardinal MatieresDeClasse(uint32_t AClasse) const;
    static uint64_t Cle(uint32_t A, uint32_t B) { return (uint64_t(A) << 32) | B; }
    // The line numbers in key order, each with its rank.
    template <class F> void ParcourirLignes(const TypeEnsembleCardinal &ARangs, F AFaire) const;

    TBaseViVur *FBase;
    bool FModeClasse;
    TypeColonneContrainteMatiereClasse FColonneTri;
    uint32_t FMatiereA = 0, FMatiereB = 0;
    bool FExtraitsSeulement = false;
    TypeEnsembleCardinal FClasses;
    bool FMatieresSuivies = false;
    // Article n is FLignes[n - 1].
    QList<TypeAffContrainteMatiereClasse> FLignes;
    // Key to article: the class in subject mode, the pair in class mode.
    QHash<uint64_t, uint32_t> FCles;
    // Articles in the sort order.
    QList<uint32_t> FTri;
};
