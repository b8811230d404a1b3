#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/Dossier.h"

#include <QString>

#include <cstdint>

// "DOSSIER": a pupil's school-life case file, the pupil required, the staff member, teacher,
// place, victim and witness optional. The file object it once named is no longer kept: read
// past, written 0.
struct TypeNetDossier {
    uint32_t Ident;
    TypeGenreCategorieDossier GenreCategorieDossier;
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    uint32_t IdentPersonnel;
    uint32_t IdentProfesseur;
    uint32_t IdentLieuDossier;
    uint32_t IdentVictime;
    uint32_t IdentTemoin;
    double DateDossier;
    QString Commentaire;
    bool Deploye;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDossier, TAV_CHAMP(Ident), TAV_CHAMP(GenreCategorieDossier),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentObjetDossier),
                             TAV_CHAMP(IdentPersonnel), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(IdentLieuDossier), TAV_CHAMP(IdentVictime),
                             TAV_CHAMP(IdentTemoin), TAV_CHAMP_DATE(DateDossier),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(Deploye), TAV_CHAMP(PublicationWeb))

class TNetDossier : public TNetViVurType<TypeDossier, TypeNetDossier> {
    TAV_CLASSE(TNetDossier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // A case file read from the base file (flag 0) is marked as extracted.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDossier &ANet,
                            TypeDossier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDossier &AArticle,
                          TypeNetDossier &ANet, uint8_t AFlag, uint32_t AVersion) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
