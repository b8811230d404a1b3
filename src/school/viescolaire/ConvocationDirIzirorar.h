/*
 * Declares the record of one summons and the table that stores it. A record ties a pupil to
 * whoever summons, and optionally to a file object, with a date, a comment and a settled flag. The
 * table answers lookups by pupil, file object or staff member with lists of row numbers, which the
 * single-row getters then take to read a date or an object number.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiObjetDossier;
class TXiPersonnel;

// A pupil summoned by the school-life staff.
struct TypeConvocationDirIzirorar {
    uint32_t Ident;
    uint32_t NumeroEleve;                  // never 0
    uint32_t NumeroObjetDossier;           // 0: none
    TypeGenreIndividuAuteur GenreIndividu; // who summons
    // Only meaningful together with GenreIndividu, which selects the table this number belongs to;
    // change the two as a pair.
    uint32_t NumeroIndividu;               // 0: none
    double DTConvocation;
    QString Commentaire;
    bool EstReglee;
};
// DTConvocation is stored as a plain double, so it needs the date form of the macro to be
// described as a date.
TAV_INFO_TYPE_ENREGISTREMENT(TypeConvocationDirIzirorar, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroObjetDossier), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP_DATE(DTConvocation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(EstReglee))

class TXiConvocationDirIzirorar : public TXiClientServeur<TypeConvocationDirIzirorar> {
    TAV_CLASSE_XI(TXiConvocationDirIzirorar, TXiClientServeur_)
public:
    // The staff are only kept: whoever summons is referenced by genre.
    TXiConvocationDirIzirorar(TXiEleve &AEleves, TXiObjetDossier &AObjets,
                              TXiPersonnel &APersonnels);
    void DeclarerReferencements() override;
    // Summoned by a staff member.
    void ValeursParDefautDe(TypeConvocationDirIzirorar &ARecord) const override;

    // The latest first.
    TCardinalDynArray ConvocationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray ConvocationsDObjet(uint32_t AObjet) const;
    // Takes no genre, although the record identifies its summoner by genre and number together.
    TCardinalDynArray ConvocationsDePersonnel(uint32_t APersonnel) const;
    double GetDTConvocation(uint32_t ANumero) const;
    uint32_t GetNumeroObjetDossier(uint32_t ANumero) const;

private:
    // Held by reference: the three tables must outlive this one.
    TXiEleve &FEleves;
    TXiObjetDossier &FObjets;
    TXiPersonnel &FPersonnels;
    TIndexComparaison<TypeConvocationDirIzirorar> *FIndexDateEleve;
    TIndexComparaison<TypeConvocationDirIzirorar> *FIndexEleveDate;
    TIndexComparaison<TypeConvocationDirIzirorar> *FIndexObjet;
    TIndexComparaison<TypeConvocationDirIzirorar> *FIndexIndividu;
};
