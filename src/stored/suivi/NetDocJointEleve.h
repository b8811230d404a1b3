#pragma once

#include "stored/socle/ReferenceGenreVuz.h"
#include "stored/suivi/NetLienExterne.h"

#include "school/suivi/DocJointEleve.h"

#include <cstdint>

// "DOCJOINTELEVE": a document of a pupil's file and who deposited it. The administration is
// nobody; a staff member, teacher, internship supervisor or guardian is required in the
// table of the genre; any other genre is nobody with the genre error.
struct TypeNetDocJointEleve {
    uint32_t Ident;
    TypeNetLienExterne LienExterne;
    uint32_t IdentEleve;
    TypeGenreIndividuAuteur GenreProprietaire;
    uint32_t IdentProprietaire;
    TDateTime DateCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocJointEleve, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(GenreProprietaire),
                             TAV_CHAMP(IdentProprietaire), TAV_CHAMP_DATE(DateCreation))

// The owners' genres of the files before 27, in their stored order.
enum TypeGenreProprietaireDocJointEleveAvant27 : uint8_t {
    GPDJE_Administratif,
    GPDJE_Professeur,
    GPDJE_Personnel,
    GPDJE_Responsable,
    GPDJE_MaitreDeStage
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreProprietaireDocJointEleveAvant27, u"GPDJE_Administratif",
                          u"GPDJE_Professeur", u"GPDJE_Personnel", u"GPDJE_Responsable",
                          u"GPDJE_MaitreDeStage")

struct TypeNetDocJointEleveAvant27 {
    uint32_t Ident;
    TypeNetLienExterneAvant27 LienExterne;
    uint32_t IdentEleve;
    TypeGenreProprietaireDocJointEleveAvant27 GenreProprietaire;
    uint32_t IdentProprietaire;
    TDateTime DateCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocJointEleveAvant27, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(GenreProprietaire),
                             TAV_CHAMP(IdentProprietaire), TAV_CHAMP_DATE(DateCreation))

// The in-memory genre of an old owner's genre; false for a value beyond the five.
bool GenreProprietaireDepuisAvant27(TypeGenreProprietaireDocJointEleveAvant27 AStocke,
                                    TypeGenreIndividuAuteur &AGenre);

class TNetDocJointEleve : public TNetViVurType<TypeDocJointEleve, TypeNetDocJointEleve> {
    TAV_CLASSE(TNetDocJointEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocJointEleve &ANet,
                            TypeDocJointEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocJointEleve &AArticle,
                          TypeNetDocJointEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// An old owner's genre beyond the five leaves the record's genre as it arrived.
class TNetDocJointEleveAvant27
    : public TNetViVurTypeAncien<TypeDocJointEleve, TypeNetDocJointEleveAvant27> {
    TAV_CLASSE(TNetDocJointEleveAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocJointEleveAvant27 &ANet,
                            TypeDocJointEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 24; the older layout below 27.
struct TInstanciateurDocJointEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
