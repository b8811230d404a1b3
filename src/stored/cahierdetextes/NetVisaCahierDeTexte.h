/*
 * Defines the two stored layouts of a visa and the table classes built on them. A description
 * template, instantiated once per layout, gathers the references and value copies, and the
 * relation classes receive it as a parameter. Only the reference tables depend on the layout
 * parameter; the copies are told apart by their argument types.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cahierdetextes/VisaCahierDeTexte.h"

#include <QString>

#include <cstdint>

// "VISACAHIERDETEXTE": a visa on a homework-book entry (required), given by an inspector or a
// member of staff through the table of its genre; the administration names nobody.
struct TypeNetVisaCahierDeTexte {
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    // Read together with IdentIndividu: the same ident can stand for different people depending on
    // the table this genre selects.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TDateTime DateVisa;
    QString Commentaire;
    bool SurCDTNonRempli;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetVisaCahierDeTexte, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCahierDeTexte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP_DATE(DateVisa),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(SurCDTNonRempli))

// Below 27: no mark of a visa on an empty entry.
struct TypeNetVisaCahierDeTexteAvant27 {
    // The fields of the current layout in the same order, without the final SurCDTNonRempli.
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TDateTime DateVisa;
    QString Commentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetVisaCahierDeTexteAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCahierDeTexte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP_DATE(DateVisa),
                             TAV_CHAMP(Commentaire))

template <class TNet> struct TDescriptionNetVisaCahierDeTexte {
    // The size is repeated in the definition in the .cpp, so a further reference means changing
    // both places.
    static const TReferenceVuz<TypeVisaCahierDeTexte, TNet> References[1];
    static const TReferenceGenreVuz<TypeVisaCahierDeTexte, TNet> Genres[1];
    // Both instantiations carry all three overloads, whichever layout they are for; the call
    // chooses by the types of source and target.
    static void CopierValeurs(const TypeNetVisaCahierDeTexte &ADe, TypeVisaCahierDeTexte &AVers);
    static void CopierValeurs(const TypeVisaCahierDeTexte &ADe, TypeNetVisaCahierDeTexte &AVers);
    static void CopierValeurs(const TypeNetVisaCahierDeTexteAvant27 &ADe,
                              TypeVisaCahierDeTexte &AVers);
};

// Adds nothing but its identity and the inherited constructors; the behaviour comes from the base
// class and the description given to it.
class TNetVisaCahierDeTexte
    : public TNetRelationGenreVuz<TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexte,
                                  TDescriptionNetVisaCahierDeTexte<TypeNetVisaCahierDeTexte>> {
    TAV_CLASSE(TNetVisaCahierDeTexte, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Built on the base meant for old layouts, with a description whose reference tables point into
// the Avant27 record.
class TNetVisaCahierDeTexteAvant27
    : public TNetRelationGenreAncienneVuz<
          TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexteAvant27,
          TDescriptionNetVisaCahierDeTexte<TypeNetVisaCahierDeTexteAvant27>> {
    TAV_CLASSE(TNetVisaCahierDeTexteAvant27, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 20 whatever the product.
struct TInstanciateurVisaCahierDeTexte {
    // ATaille and AOption are passed on unchanged to the creation of the table.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
