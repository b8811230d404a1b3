#pragma once

#include "calc/conteneurs/CardinalCardinal.h"
#include "core/conteneurs/Association.h"
#include "core/conteneurs/Ensemble.h"
#include "core/conteneurs/MappingCardinal.h"
#include "school/cours/PlaceEtDuree.h"

#include <QMap>

#include <cstdint>

// The small collections of course occupations keyed by a number (a course number).

// A sorted set of the core's design whose GetVal checks its position: a negative one counts
// from the end, one outside the set raises ERangeError.
template <class T, class O = TOrdreParDefaut<T>>
class TEnsembleVerifie : public TypeEnsemble<T, O> {
public:
    using TypeEnsemble<T, O>::TypeEnsemble;
    TEnsembleVerifie() = default;
    TEnsembleVerifie(const TypeEnsemble<T, O> &AEnsemble) : TypeEnsemble<T, O>(AEnsemble) {}
    const T &GetVal(int32_t APos) const { return this->GetItem(APos); }
};

// By place, period, duration, then domain.
using TypeEnsemblePlaceEtDuree = TEnsembleVerifie<TypePlaceEtDuree>;
using TypeEnsembleCardinalCardinalVerifie = TEnsembleVerifie<TypeCardinalCardinal>;

// Sets by count (fewer first), then element by element.
struct TOrdreEnsemblePlaceEtDuree {
    static int32_t Comparer(const TypeEnsemblePlaceEtDuree &A, const TypeEnsemblePlaceEtDuree &B) {
        const int32_t c = TypeEnsemble<TypePlaceEtDuree>::CompareTotal(A, B);
        return (c > 0) - (c < 0);
    }
    static bool Egal(const TypeEnsemblePlaceEtDuree &A, const TypeEnsemblePlaceEtDuree &B) {
        return A == B;
    }
};

// A number to a set of occupations; an absent key reads as the empty set.
class MappingCardinalEnsemblePlaceEtDuree
    : public TMappingCardinal<TypeEnsemblePlaceEtDuree, TOrdreEnsemblePlaceEtDuree> {
    using TBase = TMappingCardinal<TypeEnsemblePlaceEtDuree, TOrdreEnsemblePlaceEtDuree>;

public:
    using TBase::TBase;
    static MappingCardinalEnsemblePlaceEtDuree Create(bool AAvecLookupInverse) {
        return MappingCardinalEnsemblePlaceEtDuree(AAvecLookupInverse);
    }
    // The key's set with the occupation added; a new key gets a one-element set.
    void AddTo(uint32_t ACle, const TypePlaceEtDuree &AValeur);
};

// Default: the empty occupation.
using TAssociationCardinalPlaceEtDuree_Generique =
    TAssociationGenerique<uint32_t, TypePlaceEtDuree, TOrdreParDefaut<uint32_t>,
                          TOrdreParDefaut<TypePlaceEtDuree>>;

// Numbers to occupations; a key whose value becomes the empty occupation goes. The walks are
// those of the associations; the names below are the calculation's.
class TAssociationCardinalPlaceEtDuree_BASE : public TAssociationCardinalPlaceEtDuree_Generique {
    TAV_CLASSE(TAssociationCardinalPlaceEtDuree_BASE, TObjetInterfacable)
public:
    TAssociationCardinalPlaceEtDuree_BASE(bool AUnique, bool AAvecLookupInverse)
        : TAssociationCardinalPlaceEtDuree_Generique(TypePlaceEtDuree(), AUnique, false,
                                                     AAvecLookupInverse),
          FUnique(AUnique) {}

    // Several values per key: adds (AAjouter) or removes the pair; the empty occupation
    // removes every value of the key.
    void AjouterOuRetirer(uint32_t ACle, const TypePlaceEtDuree &AValeur, bool AAjouter) {
        SetAssociation(ACle, AValeur, AAjouter);
    }
    int32_t RetirerCle(uint32_t ACle) { return SupprimerCle(ACle); }
    bool RetirerCouple(uint32_t ACle, const TypePlaceEtDuree &AValeur) {
        return ExtraireAssociation(ACle, AValeur);
    }
    bool HasKey(uint32_t ACle) const { return ExisteCle(ACle); }
    bool HasValue(const TypePlaceEtDuree &AValeur, uint32_t &ACle) const {
        return CleDeValeur(AValeur, ACle);
    }
    // Associations with unique keys, else distinct keys.
    int32_t Count() {
        return FUnique ? TAssociationCardinalPlaceEtDuree_Generique::Count() : NombreCles();
    }
    bool PremierCouple(uint32_t &ACle, TypePlaceEtDuree &AValeur, bool AParValeur = false) {
        return AParValeur ? PremiereAssociationParValeur(ACle, AValeur)
                          : PremiereAssociation(ACle, AValeur);
    }
    bool CoupleSuivant(uint32_t &ACle, TypePlaceEtDuree &AValeur, bool AParValeur = false) {
        return AParValeur ? AssociationSuivanteParValeur(ACle, AValeur)
                          : AssociationSuivante(ACle, AValeur);
    }
    void ReinitialiserCurseurs() {
        TerminerParcoursCles();
        TerminerParcoursValeurs();
    }

    // Stores (APlace, ADuree, APeriode) for the key, merged with the first value of the key
    // at the same place and period that has the same duration (the domains joined) or a
    // shorter one over exactly ADomaine (replaced); answers the domain stored.
    TypeDomaine AjouterPlaceEtDuree(uint32_t ACle, uint32_t APlace, uint32_t ADuree,
                                    TypeGenrePeriode APeriode, TypeDomaine ADomaine);

private:
    bool FUnique;
};

// One occupation per key, with the value index.
class TAssociationCardinalPlaceEtDuree : public TAssociationCardinalPlaceEtDuree_BASE {
    TAV_CLASSE(TAssociationCardinalPlaceEtDuree, TAssociationCardinalPlaceEtDuree_BASE)
public:
    TAssociationCardinalPlaceEtDuree() : TAssociationCardinalPlaceEtDuree_BASE(true, true) {}
};

// Several occupations per key.
class TMultiAssociationCardinalPlaceEtDuree : public TAssociationCardinalPlaceEtDuree_BASE {
    TAV_CLASSE(TMultiAssociationCardinalPlaceEtDuree, TAssociationCardinalPlaceEtDuree_BASE)
public:
    explicit TMultiAssociationCardinalPlaceEtDuree(bool AAvecLookupInverse)
        : TAssociationCardinalPlaceEtDuree_BASE(false, AAvecLookupInverse) {}
};

// The special options of letter layouts that own a rectangle.
enum TypeOptionSpeciale : uint8_t {
    ROS_LettreConseilProfsLibres,
    ROS_LettreAuxRespsDelegues,
    ROS_LettreAbsenceAuxProfsRespStage,
    ROS_LettreAbsenceAuxProfsTuteurStage,
};

struct TypePointEntier {
    int32_t X = 0;
    int32_t Y = 0;
};
// Left and top inside, right and bottom outside.
struct TypeRectangleEntier {
    int32_t Gauche = 0;
    int32_t Haut = 0;
    int32_t Droite = 0;
    int32_t Bas = 0;
    bool Contient(TypePointEntier APoint) const {
        return Gauche <= APoint.X && APoint.X < Droite && Haut <= APoint.Y && APoint.Y < Bas;
    }
    bool Rencontre(const TypeRectangleEntier &A) const {
        return Gauche < A.Droite && A.Gauche < Droite && Haut < A.Bas && A.Haut < Bas;
    }
};
struct TypePaireRectOptionSpeciale {
    TypeOptionSpeciale Cle = ROS_LettreConseilProfsLibres;
    TypeRectangleEntier Rect;
};

// The rectangles of the special options, walked in option order.
class TypeListeRectOptionSpeciale : public QMap<TypeOptionSpeciale, TypeRectangleEntier> {
public:
    // The first rectangle at least one wide that holds the point.
    bool EstRectDePoint(TypePointEntier APoint, TypePaireRectOptionSpeciale &APaire) const;
    // The first rectangle at least one wide that meets ARect.
    bool EstSuperposition(const TypeRectangleEntier &ARect, TypeOptionSpeciale &ACle) const;
};
