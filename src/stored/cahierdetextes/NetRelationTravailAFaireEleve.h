#pragma once

#include "stored/socle/NetViVur.h"
#include "stored/suivi/NetLienExterne.h"

#include "school/cahierdetextes/RelationTravailAFaireEleve.h"

#include <cstdint>

// "RELATIONTRAVAILAFAIREELEVE": a pupil's homework, both required, with the copy handed in (its
// external file optional) and its state.
struct TypeNetRelationTravailAFaireEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentTravailAFaire;
    TDateTime DateRealisation;
    TypeNetLienExterne LienExterne;
    bool EstRendu;
    bool Verrouille;
    bool EstFaitSelonLEleve;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationTravailAFaireEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentTravailAFaire),
                             TAV_CHAMP_DATE(DateRealisation), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(EstRendu), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(EstFaitSelonLEleve))

// From 27 to 2017: not yet the pupil's own word (false).
struct TypeNetRelationTravailAFaireEleveAvant2017 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentTravailAFaire;
    TDateTime DateRealisation;
    TypeNetLienExterne LienExterne;
    bool EstRendu;
    bool Verrouille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationTravailAFaireEleveAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentTravailAFaire),
                             TAV_CHAMP_DATE(DateRealisation), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(EstRendu), TAV_CHAMP(Verrouille))

// Below 27: the date alone; an empty link, neither handed in nor locked.
struct TypeNetRelationTravailAFaireEleveAvant27 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentTravailAFaire;
    TDateTime DateRealisation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationTravailAFaireEleveAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentTravailAFaire),
                             TAV_CHAMP_DATE(DateRealisation))

class TNetRelationTravailAFaireEleve
    : public TNetViVurType<TypeRelationTravailAFaireEleve, TypeNetRelationTravailAFaireEleve> {
    TAV_CLASSE(TNetRelationTravailAFaireEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationTravailAFaireEleve &ANet,
                            TypeRelationTravailAFaireEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationTravailAFaireEleve &AArticle,
                          TypeNetRelationTravailAFaireEleve &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetRelationTravailAFaireEleveAvant2017
    : public TNetViVurTypeAncien<TypeRelationTravailAFaireEleve,
                                 TypeNetRelationTravailAFaireEleveAvant2017> {
    TAV_CLASSE(TNetRelationTravailAFaireEleveAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationTravailAFaireEleveAvant2017 &ANet,
                            TypeRelationTravailAFaireEleve &AArticle, uint8_t AFlag) override;
};

class TNetRelationTravailAFaireEleveAvant27
    : public TNetViVurTypeAncien<TypeRelationTravailAFaireEleve,
                                 TypeNetRelationTravailAFaireEleveAvant27> {
    TAV_CLASSE(TNetRelationTravailAFaireEleveAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationTravailAFaireEleveAvant27 &ANet,
                            TypeRelationTravailAFaireEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and timetable bases, from 11 in Dorvane bases, always in the others;
// below 27 and below 2017 through the older layouts.
struct TInstanciateurRelationTravailAFaireEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
