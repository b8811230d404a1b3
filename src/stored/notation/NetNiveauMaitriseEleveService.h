/*
 * Declares the stored forms of a pupil's mastery record and the descriptions that drive their
 * conversion. The generic relation classes take a record type and a description, whose static
 * tables name the references and whose static functions handle the remaining values. The current
 * description has a genre table and copies values, whereas the older one copies nothing and
 * completes the article from what was read. Instancier gives the base the class that fits its
 * version.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/NiveauMaitriseEleveService.h"

#include <cstdint>

// "NIVEAUMAITRISEELEVESERVICE": the mastery a pupil reached in a marking period for a teaching
// service (the three required), its acquisition level optional, and the assessed element
// through the table of its genre (required).
struct TypeNetNiveauMaitriseEleveService {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentService;
    uint32_t IdentNiveauDAcquisition;
    TypeNote Note;
    // Decides which table IdentElementEvalue points into, so the two fields have to be changed
    // together.
    TypeGenreElementEvalue GenreElementEvalue;
    // Has no meaning without the genre: the same ident may exist in several of the possible
    // tables.
    uint32_t IdentElementEvalue;
};
// Names the fields in the order of the struct; a field added to one has to be added to the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauMaitriseEleveService, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentNiveauDAcquisition),
                             TAV_CHAMP(Note), TAV_CHAMP(GenreElementEvalue),
                             TAV_CHAMP(IdentElementEvalue))

// Below 2017: the service alone was assessed, without a mark.
struct TypeNetNiveauMaitriseEleveServiceAvant2017 {
    // These five fields match the first five of the current record by name and type, which lets
    // both share the same reference rows.
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentService;
    uint32_t IdentNiveauDAcquisition;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauMaitriseEleveServiceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentNiveauDAcquisition))

template <class TNet> struct TDescriptionNetNiveauMaitriseEleveService {
    static const TReferenceVuz<TypeNiveauMaitriseEleveService, TNet> References[4];
    static const TReferenceGenreVuz<TypeNiveauMaitriseEleveService, TNet> Genres[1];
    // Serves reading and writing alike, since the record and the article give these two fields the
    // same names. The idents are left out because they need translating through the reference
    // tables.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Note = ADe.Note;
        AVers.GenreElementEvalue = ADe.GenreElementEvalue;
    }
};

// The older layout: no mark, the element assessed the service just read.
struct TDescriptionNetNiveauMaitriseEleveServiceAvant2017 {
    static const TReferenceVuz<TypeNiveauMaitriseEleveService,
                               TypeNetNiveauMaitriseEleveServiceAvant2017>
        References[4];
    // Empty because the record holds nothing but idents; the mark and the genre are set in
    // Completer.
    static void CopierValeurs(const TypeNetNiveauMaitriseEleveServiceAvant2017 &,
                              TypeNiveauMaitriseEleveService &) {}
    // Has to come after the references, as it takes the service number from the article and not
    // the ident from the record.
    static void Completer(const TNetViVur &, TPtr<IErreur> &,
                          const TypeNetNiveauMaitriseEleveServiceAvant2017 &,
                          TypeNiveauMaitriseEleveService &AArticle);
};

class TNetNiveauMaitriseEleveService
    : public TNetRelationGenreVuz<
          TypeNiveauMaitriseEleveService, TypeNetNiveauMaitriseEleveService,
          TDescriptionNetNiveauMaitriseEleveService<TypeNetNiveauMaitriseEleveService>> {
    TAV_CLASSE(TNetNiveauMaitriseEleveService, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Built on the relation class for older layouts, whose description needs no Genres table and has
// no conversion back to the record.
class TNetNiveauMaitriseEleveServiceAvant2017
    : public TNetRelationGenreAncienneVuz<TypeNiveauMaitriseEleveService,
                                          TypeNetNiveauMaitriseEleveServiceAvant2017,
                                          TDescriptionNetNiveauMaitriseEleveServiceAvant2017> {
    TAV_CLASSE(TNetNiveauMaitriseEleveServiceAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 27.0.2 whatever the product.
struct TInstanciateurNiveauMaitriseEleveService {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
