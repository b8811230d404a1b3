#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"

#include <QString>
#include <cstdint>

// A function a staff member holds (head of school, nurse...); the staff rows reference it.
struct TypeFonctionPersonnel {
    uint32_t Ident;
    TypeOrigineCreationFonctionPersonnel OrigineCreation;
    QString Nom; // unique
    TypeGenreFonctionPersonnel GenreFonction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFonctionPersonnel, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom), TAV_CHAMP(GenreFonction))

class TXiFonctionPersonnel_Base : public TXiClientServeur<TypeFonctionPersonnel> {
    TAV_CLASSE_XI(TXiFonctionPersonnel_Base, TXiClientServeur_)
public:
    TXiFonctionPersonnel_Base();

protected:
    TIndexComparaison<TypeFonctionPersonnel> *FIndexNom;
    // The predefined functions, one per origin.
    TIndexComparaison<TypeFonctionPersonnel> *FIndexOrigine;
};

// The reserved functions and the teachers' function follow rollbacks and are reset by
// Vider; a deleted row leaves them.
class TXiFonctionPersonnel : public TXiFonctionPersonnel_Base {
    TAV_CLASSE_XI(TXiFonctionPersonnel, TXiFonctionPersonnel_Base)
public:
    TXiFonctionPersonnel() : FReservees(*this), FFonctionProfesseur(*this) {}

    // A user function of genre FP_Autre.
    void ValeursParDefautDe(TypeFonctionPersonnel &ARecord) const override;
    // False for a reserved function.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroDeNom(const QString &ANom) const;
    // 0 for the user's origin or when absent.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationFonctionPersonnel AOrigine) const;
    // Nothing for a missing row; the teachers' predefined function also becomes
    // NumeroFonctionProfesseur.
    void AjouterFonctionReservee(uint32_t ANumero);
    const TypeEnsembleCardinal &FonctionsReservees() const { return FReservees.Numeros(); }
    // 0 until the teachers' function is reserved.
    uint32_t NumeroFonctionProfesseur() const { return FFonctionProfesseur; }

    QString NomDeFonction(uint32_t ANumero) const;
    // FP_Aucune for a missing row.
    TypeGenreFonctionPersonnel GenreDeFonction(uint32_t ANumero) const;
    bool EstFonctionDirection(uint32_t ANumero) const;
    // Every function may receive the parents' information.
    bool AccepteInfosParent(uint32_t) const { return true; }
    // In number order; FP_Aucune ends with 0, which stands for the rows without function.
    TCardinalDynArray FonctionsDeGenre(TypeGenreFonctionPersonnel AGenre) const;

private:
    TEnsembleNumerosArticles FReservees;
    TCelluleTransactionnelle FFonctionProfesseur;
};
