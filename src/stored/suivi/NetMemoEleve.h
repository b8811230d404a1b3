#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/suivi/MemoEleve.h"

#include <QString>

#include <cstdint>

// "MEMOELEVE": a dated memo about a pupil (required), its author a member of the
// administration, of staff or a teacher, through the table of its genre.
struct TypeNetMemoEleve {
    uint32_t Ident;
    TDateTime Date;
    uint32_t IdentEleve;
    QString Texte;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TypesPublication Publications;
    TypeCategorieMemoEleve Categorie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMemoEleve, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(Texte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(Publications),
                             TAV_CHAMP(Categorie))

// Below 2017: one Boolean for the teachers' publication, no category.
struct TypeNetMemoEleveAvant2017 {
    uint32_t Ident;
    TDateTime Date;
    uint32_t IdentEleve;
    QString Texte;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    bool PublicationEnseignant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMemoEleveAvant2017, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(Texte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(PublicationEnseignant))

template <class TNet> struct TDescriptionNetMemoEleve {
    static const TReferenceVuz<TypeMemoEleve, TNet> References[1];
    static const TReferenceGenreVuz<TypeMemoEleve, TNet> Genres[1];
    template <class A, class B> static void CopierCommun(const A &ADe, B &AVers) {
        AVers.Date = ADe.Date;
        AVers.Texte = ADe.Texte;
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
    static void CopierValeurs(const TypeNetMemoEleve &ADe, TypeMemoEleve &AVers);
    static void CopierValeurs(const TypeMemoEleve &ADe, TypeNetMemoEleve &AVers);
    // The teachers' publication set or removed, the other audiences as handed in; the memo
    // belongs to school life.
    static void CopierValeurs(const TypeNetMemoEleveAvant2017 &ADe, TypeMemoEleve &AVers);
};

class TNetMemoEleve : public TNetRelationGenreVuz<TypeMemoEleve, TypeNetMemoEleve,
                                                  TDescriptionNetMemoEleve<TypeNetMemoEleve>> {
    TAV_CLASSE(TNetMemoEleve, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

class TNetMemoEleveAvant2017
    : public TNetRelationGenreAncienneVuz<TypeMemoEleve, TypeNetMemoEleveAvant2017,
                                          TDescriptionNetMemoEleve<TypeNetMemoEleveAvant2017>> {
    TAV_CLASSE(TNetMemoEleveAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 24 whatever the product.
struct TInstanciateurMemoEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
