/*
 * Declares the stored layout of a summons and the class that converts it to and from the in-memory
 * record. The description struct supplies the link tables and the copy of plain values, and the
 * base template combines them. A link is held as an Ident in the row and as a Numero in the
 * record, so it goes through the tables and not through the copy.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/ConvocationDirIzirorar.h"

#include <QString>

#include <cstdint>

// "CONVOCATIONDIRIZIRORAR": a pupil's summons, the pupil required, the case-file object
// optional; whoever summons is optional, in the table of their genre (the administration:
// nobody).
struct TypeNetConvocationDirIzirorar {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    double DTConvocation;
    QString Commentaire;
    bool EstReglee;
};
// Lists the fields in the order of the struct; DTConvocation is a double declared through the date
// macro.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetConvocationDirIzirorar, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentObjetDossier), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP_DATE(DTConvocation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(EstReglee))

struct TDescriptionNetConvocationDirIzirorar {
    static const TReferenceVuz<TypeConvocationDirIzirorar, TypeNetConvocationDirIzirorar>
        References[2];
    static const TReferenceGenreVuz<TypeConvocationDirIzirorar, TypeNetConvocationDirIzirorar>
        Genres[1];
    // Templated on both sides so that one body can serve reading and writing. Ident and the three
    // links are absent from it.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // The genre is copied as a plain value, yet it decides which table IdentIndividu refers
        // to: the two must stay together.
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.DTConvocation = ADe.DTConvocation;
        AVers.Commentaire = ADe.Commentaire;
        AVers.EstReglee = ADe.EstReglee;
    }
};

class TNetConvocationDirIzirorar
    : public TNetRelationGenreVuz<TypeConvocationDirIzirorar, TypeNetConvocationDirIzirorar,
                                  TDescriptionNetConvocationDirIzirorar> {
    TAV_CLASSE(TNetConvocationDirIzirorar, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurConvocationDirIzirorar {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
