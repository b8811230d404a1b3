#pragma once

#include "stored/socle/NetViVur.h"

#include "school/suivi/OrientationEleve.h"

#include <QString>

#include <cstdint>

// "ORIENTATIONELEVE": the pupil required, the orientation, speciality, establishment, option
// and zone optional. The origin of entry has a stored field that neither conversion carries:
// it is written as none, and a row read keeps the origin its record held.
struct TypeNetOrientationEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    TypeGenreOrientation GenreOrientation;
    uint32_t Ordre;
    uint32_t IdentOrientation;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
    uint32_t IdentOption;
    QString Commentaire;
    uint32_t IdentZone;
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
    QString AvisDetaille;
    TypeReponseParent AcceptationDesParents;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetOrientationEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(GenreOrientation), TAV_CHAMP(Ordre),
                             TAV_CHAMP(IdentOrientation), TAV_CHAMP(IdentSpecialite),
                             TAV_CHAMP(IdentEtablissement), TAV_CHAMP(IdentOption),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(IdentZone), TAV_CHAMP(AvisConseil),
                             TAV_CHAMP(OrigineSaisie), TAV_CHAMP(AvisDetaille),
                             TAV_CHAMP(AcceptationDesParents))

class TNetOrientationEleve : public TNetViVurType<TypeOrientationEleve, TypeNetOrientationEleve> {
    TAV_CLASSE(TNetOrientationEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetOrientationEleve &ANet,
                            TypeOrientationEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeOrientationEleve &AArticle,
                          TypeNetOrientationEleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurOrientationEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
