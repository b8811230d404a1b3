#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/ElementProgramme.h"

#include <cstdint>

// "ELEMENTPROGRAMME": an element of a programme chapter, owned by a teacher or a member of
// staff (by genre), or by no one (the ministry, the national suggestions, imported grids).
struct TypeNetElementProgramme {
    uint32_t Ident;
    QString Code;
    QString Libelle;
    uint32_t IdentChapitre;
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    uint32_t IdentProprietaire;
    bool Partage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetElementProgramme, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdentChapitre),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire),
                             TAV_CHAMP(Partage))

class TNetElementProgramme : public TNetViVurType<TypeElementProgramme, TypeNetElementProgramme> {
    TAV_CLASSE(TNetElementProgramme, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetElementProgramme &ANet,
                            TypeElementProgramme &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeElementProgramme &AArticle,
                          TypeNetElementProgramme &ANet, uint8_t AOption,
                          uint32_t AVersion) override;
};

// The layout read below 27.0.2: not shared; only a teacher owner was kept, any other owner
// reads as no one.
struct TypeNetElementProgrammeAvant27_0_2 {
    uint32_t Ident;
    QString Code;
    QString Libelle;
    uint32_t IdentChapitre;
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    uint32_t IdentProprietaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetElementProgrammeAvant27_0_2, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdentChapitre),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire))

class TNetElementProgrammeAvant27_0_2
    : public TNetViVurTypeAncien<TypeElementProgramme, TypeNetElementProgrammeAvant27_0_2> {
    TAV_CLASSE(TNetElementProgrammeAvant27_0_2, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetElementProgrammeAvant27_0_2 &ANet,
                            TypeElementProgramme &AArticle, uint8_t AOption) override;
};

// Stored from 27 in every base.
struct TInstanciateurElementProgramme {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
