#pragma once

#include "stored/socle/NetViVur.h"

#include "school/conseils/ConseilDeClasse.h"

#include <cstdint>

// "CONSEILDECLASSE": the session and the council's course required; the extraction flag not
// stored.
struct TypeNetConseilDeClasse {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    TColor CouleurConseil;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetConseilDeClasse, TAV_CHAMP(Ident), TAV_CHAMP(IdentSession),
                             TAV_CHAMP(IdentCours), TAV_CHAMP(CouleurConseil))

// Below 26: a closing date of the marks, dropped.
struct TypeNetConseilDeClasseAvant2600 {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    TDateTime ClotureNotes;
    TColor CouleurConseil;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetConseilDeClasseAvant2600, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSession), TAV_CHAMP(IdentCours),
                             TAV_CHAMP_DATE(ClotureNotes), TAV_CHAMP(CouleurConseil))

class TNetConseilDeClasse : public TNetViVurType<TypeConseilDeClasse, TypeNetConseilDeClasse> {
    TAV_CLASSE(TNetConseilDeClasse, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // A council made through the table puts its course in the domain, out of the selection.
    void ApresCreationArticle(uint32_t ANumero) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetConseilDeClasse &ANet,
                            TypeConseilDeClasse &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeConseilDeClasse &AArticle,
                          TypeNetConseilDeClasse &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetConseilDeClasseAvant2600
    : public TNetViVurTypeAncien<TypeConseilDeClasse, TypeNetConseilDeClasseAvant2600> {
    TAV_CLASSE(TNetConseilDeClasseAvant2600, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetConseilDeClasseAvant2600 &ANet,
                            TypeConseilDeClasse &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurConseilDeClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
