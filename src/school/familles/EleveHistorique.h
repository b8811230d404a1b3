#pragma once

#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A pupil of an earlier year that the current base no longer holds.
struct TypeEleveHistorique {
    uint32_t Ident;
    QString Nom; // with Prenom and DateDeNaissance, unique
    QString Prenom;
    TDateTime DateDeNaissance; // 0 when not given
    QString NumeroNational;    // empty when not given
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP_DATE(DateDeNaissance),
                             TAV_CHAMP(NumeroNational))

// The ways Rechercher tries, as bits; it tries them national number first, then identity,
// then identity without the date of birth.
using TypeModesRechercheEleveHistorique = uint32_t;
inline constexpr TypeModesRechercheEleveHistorique RechercheParIdentite = 1;
inline constexpr TypeModesRechercheEleveHistorique RechercheParNumeroNational = 2;
inline constexpr TypeModesRechercheEleveHistorique RechercheParIdentiteSansDate = 4;

class TXiEleveHistorique_Base : public TXiClientServeur<TypeEleveHistorique> {
    TAV_CLASSE_XI(TXiEleveHistorique_Base, TXiClientServeur_)
public:
    TXiEleveHistorique_Base();

    virtual TypeModeIndexation
    ModeIndexNumeroNational(const TypeEleveHistorique &ARecord) const = 0;

protected:
    TIndexComparaison<TypeEleveHistorique> *FIndexIdentite;
    TIndexComparaison<TypeEleveHistorique> *FIndexNumeroNational;
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
    TAV_CLASSE_XI(TXiEleveHistorique, TXiEleveHistorique_Base)
public:
    // An empty national number is left out; the others may repeat.
    TypeModeIndexation ModeIndexNumeroNational(const TypeEleveHistorique &ARecord) const override;

    uint32_t NumeroDIdentite(const QString &ANom, const QString &APrenom,
                             TDateTime ADateDeNaissance) const;
    uint32_t Rechercher(const TypeEleveHistorique &ARecord,
                        TypeModesRechercheEleveHistorique AModes) const;
    // The exact identity; else the same surname with the first name compared without case
    // and accents; else the surname too. The date of birth always compares exactly.
    uint32_t RechercherParIdentite(const TypeEleveHistorique &ARecord) const;
};
