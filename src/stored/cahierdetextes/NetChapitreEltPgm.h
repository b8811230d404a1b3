/*
 * Declares the two stored layouts of a programme chapter and the classes that convert them to the
 * article in memory. The layouts differ by the sharing flag and by the way the owner is read, so
 * each class has its own conversion from the record. Only the class of the current layout also
 * converts back. The instantiator chooses between the two when the table is created.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"

#include <QString>

#include <cstdint>

// "CHAPITREELTPGM": a chapter of programme elements of a group of subjects and a stage (both
// required), its owner in the table of its genre.
struct TypeNetChapitreEltPgm {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentMetaMatiere;
    uint32_t IdentPalier;
    // Must be read together with IdentProprietaire: the same identifier designates another owner
    // under another genre.
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    uint32_t IdentProprietaire;
    // Present only in this layout; chapters read from the older one are given false.
    bool Partage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetChapitreEltPgm, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentPalier),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire),
                             TAV_CHAMP(Partage))

// Before 27.0.2: not shared, and only a teacher's chapter has an owner.
struct TypeNetChapitreEltPgmAvant27_0_2 {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentMetaMatiere;
    uint32_t IdentPalier;
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    // Same type and name as in the current record, but it is resolved by a different rule, so the
    // two must not share the owner's conversion.
    uint32_t IdentProprietaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetChapitreEltPgmAvant27_0_2, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentPalier),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire))

class TNetChapitreEltPgm : public TNetViVurType<TypeChapitreEltPgm, TypeNetChapitreEltPgm> {
    TAV_CLASSE(TNetChapitreEltPgm, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetChapitreEltPgm &ANet,
                            TypeChapitreEltPgm &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeChapitreEltPgm &AArticle,
                          TypeNetChapitreEltPgm &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Overrides the reading conversion only: an article's sharing flag would have no place in this
// record.
class TNetChapitreEltPgmAvant27_0_2
    : public TNetViVurTypeAncien<TypeChapitreEltPgm, TypeNetChapitreEltPgmAvant27_0_2> {
    TAV_CLASSE(TNetChapitreEltPgmAvant27_0_2, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetChapitreEltPgmAvant27_0_2 &ANet,
                            TypeChapitreEltPgm &AArticle, uint8_t AFlag) override;
};

// Stored in every version.
struct TInstanciateurChapitreEltPgm {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
