#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/GenreAHE.h"

#include <QString>
#include <cstdint>

// An AHE code: hours of a teacher's service given to other duties, of the national
// nomenclature or created in the school.
struct TypeAHE {
    uint32_t Ident;
    QString Code; // unique with the label
    QString Libelle;
    QString LibelleLong;
    TypeGenreAHE Genre;
    bool DepuisGEP; // brought by the national staff-and-services files
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAHE, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(Genre), TAV_CHAMP(DepuisGEP))

class TXiAHE_Base : public TXiClientServeur<TypeAHE> {
    TAV_CLASSE_XI(TXiAHE_Base, TXiClientServeur_)
public:
    TXiAHE_Base();

protected:
    TIndexComparaison<TypeAHE> *FIndexCodeLibelle; // unique
    TIndexComparaison<TypeAHE> *FIndexLibelleGenre;
};

class TXiAHE : public TXiAHE_Base {
    TAV_CLASSE_XI(TXiAHE, TXiAHE_Base)
public:
    using TXiAHE_Base::TXiAHE_Base;

    // The national code whose hours count negatively.
    static constexpr auto CodeADureeNegative = u"6212";

    // 0 when none.
    uint32_t NumeroAHE(const QString &ACode, const QString &ALibelle) const;
    // The imported code "6212" only: the teacher-AHE service turns its hours negative.
    bool EstAHEADureeNegative(uint32_t ANumero) const;
};
