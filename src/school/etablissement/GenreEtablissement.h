#pragma once

#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/OrigineCreationGenreEtablissement.h"

#include <QString>
#include <cstdint>

// A kind of establishment, with its code in the national pupil database.
struct TypeGenreEtablissement {
    uint32_t Ident;
    TypeOrigineCreationGenreEtablissement OrigineCreation;
    QString Libelle; // unique
    QString CodeSIECLE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeGenreEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(CodeSIECLE))

class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement> {
    TAV_CLASSE_XI(TXiGenreEtablissement_Base, TXiClientServeur_)
public:
    TXiGenreEtablissement_Base();

protected:
    TIndexComparaison<TypeGenreEtablissement> *FIndexLibelle;
    // The predefined genres, one per origin.
    TIndexComparaison<TypeGenreEtablissement> *FIndexOrigine;
    TIndexComparaison<TypeGenreEtablissement> *FIndexCodeSIECLE;
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
    TAV_CLASSE_XI(TXiGenreEtablissement, TXiGenreEtablissement_Base)
public:
    TXiGenreEtablissement() : FGenreInitial(*this) {}

    void ValeursParDefautDe(TypeGenreEtablissement &ARecord) const override;
    // A predefined genre is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The genre the stored form records when the base is loaded.
    uint32_t NumeroGenreEtablissementInitial() const { return FGenreInitial; }
    void SetNumeroGenreEtablissementInitial(uint32_t AGenre) { FGenreInitial = AGenre; }

    // A live row of origin OCGE_Vide to OCGE_Primaire.
    bool EstGenrePredefini(uint32_t ANumero) const;
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    QString GetLibelle(uint32_t ANumero) const;
    // The first in index order; 0 when none.
    uint32_t NumeroDeCodeSIECLE(const QString &ACode) const;

private:
    // Follows rollbacks; 0 after Vider or once its row is deleted.
    TCelluleTransactionnelle FGenreInitial;
};
