/*
 * Describes how a session of class councils is stored, in the current layout and in the one used
 * below 27, which differs only by the missing publication date. The field names are the same in
 * both so that one template can read either. The current table class converts both ways, while the
 * older one converts only from the stored row and works out the missing date.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/conseils/SessionConseil.h"

#include <QString>

#include <cstdint>

// "SESSIONCONSEIL": a period of class councils; its marking period required.
struct TypeNetSessionConseil {
    uint32_t Ident;
    QString Libelle;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeATav;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;
    // A stored identifier, not the number used in memory: it is translated through the marking
    // period table on reading and on writing.
    uint32_t IdentPeriodeNotation;
    uint32_t NbMaxConseils;
    TypeObligationSessionConseil ProfsObligatoiresSurAjoutConseil;
    uint32_t NbMaxConseilParProfesseur;
    // Last in the struct and in the field list, so the fields before it match the older layout one
    // for one.
    TDateTime DatePublicationDorvane;
};
// The three dates use TAV_CHAMP_DATE and not TAV_CHAMP; a date added here should follow them.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSessionConseil, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin),
                             TAV_CHAMP(PlaceRelativeATav), TAV_CHAMP(PlacesParSequence),
                             TAV_CHAMP(DureeParJour), TAV_CHAMP(JoursDansSession),
                             TAV_CHAMP(PlacesDansSession), TAV_CHAMP(DureeParDefaut),
                             TAV_CHAMP(IdentPeriodeNotation), TAV_CHAMP(NbMaxConseils),
                             TAV_CHAMP(ProfsObligatoiresSurAjoutConseil),
                             TAV_CHAMP(NbMaxConseilParProfesseur),
                             TAV_CHAMP_DATE(DatePublicationDorvane))

// Below 27: no publication date.
struct TypeNetSessionConseilAvant_27 {
    // Repeats the first fourteen fields of the current struct under the same names. Renaming one
    // here or there would break the shared reader.
    uint32_t Ident;
    QString Libelle;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeATav;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;
    uint32_t IdentPeriodeNotation;
    uint32_t NbMaxConseils;
    TypeObligationSessionConseil ProfsObligatoiresSurAjoutConseil;
    uint32_t NbMaxConseilParProfesseur;
};
// Describes rows that older bases already hold, so a new field belongs in the current layout and
// not here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSessionConseilAvant_27, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin),
                             TAV_CHAMP(PlaceRelativeATav), TAV_CHAMP(PlacesParSequence),
                             TAV_CHAMP(DureeParJour), TAV_CHAMP(JoursDansSession),
                             TAV_CHAMP(PlacesDansSession), TAV_CHAMP(DureeParDefaut),
                             TAV_CHAMP(IdentPeriodeNotation), TAV_CHAMP(NbMaxConseils),
                             TAV_CHAMP(ProfsObligatoiresSurAjoutConseil),
                             TAV_CHAMP(NbMaxConseilParProfesseur))

class TNetSessionConseil : public TNetViVurType<TypeSessionConseil, TypeNetSessionConseil> {
    TAV_CLASSE(TNetSessionConseil, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // AArticle is filled in place. The flag is part of the base's signature and is not used by the
    // conversion.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSessionConseil &ANet,
                            TypeSessionConseil &AArticle, uint8_t AFlag) override;
    // Needed by the current layout alone, as rows are written in this form.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSessionConseil &AArticle,
                          TypeNetSessionConseil &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Read only: published two weeks before the first day of the period.
class TNetSessionConseilAvant_27
    : public TNetViVurTypeAncien<TypeSessionConseil, TypeNetSessionConseilAvant_27> {
    TAV_CLASSE(TNetSessionConseilAvant_27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // The only conversion overridden here, as nothing is written back in this layout. The
    // publication date comes from DateDebut, so it is not a date somebody entered.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSessionConseilAvant_27 &ANet,
                            TypeSessionConseil &AArticle, uint8_t AFlag) override;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurSessionConseil {
    // Size and option are passed on unchanged; the version of the base picks the layout, and its
    // product and version decide whether the table exists.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
