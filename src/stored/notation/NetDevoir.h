/*
 * Describes the stored tests in four layouts and the table classes that turn them into the one
 * record used in memory. The layouts keep the same names for their shared fields, on which both
 * the field macro and the common reading code depend. The current class converts in both
 * directions and follows creations and changes to mark those of the client. The three older
 * classes declare only the reading direction. The factory returns the form that fits the version
 * of the base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/Devoir.h"

#include <QString>

#include <cstdint>

// "DEVOIR": the service required; the corrected copy, the kiosk run and the competence
// evaluation optional. The two extraction flags are the memory's own, never stored.
struct TypeNetDevoir {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    uint32_t IdentService;
    TDateTime DateDevoir;
    // Stored in the type used in memory, as are the four marks, so they are copied without
    // conversion; this holds in the layouts from 26 on.
    TypeCoefficient Coefficient;
    QString NatureDevoir;
    TypeNote Moyenne;
    TypeNote EcartSup;
    TypeNote EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    QString Commentaire;
    TypeNote Bareme;
    bool RamenerSur20;
    // Besides the ordinary copy from the record, it is raised by the notifications of TNetDevoir
    // in an exchanged base.
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
    TDateTime DateOrigine;
    uint32_t IdentFichierExterne;
    QString LibelleCorrige;
    uint32_t IdentExecutionDevoirKiosque;
    // The one field that the layout before 2017.0.1 lacks; older rows are read with no evaluation.
    uint32_t IdentEvaluation;
};
// The first nineteen fields, common to the four layouts in the same order. The macro gives names
// and no types, so it also suits the layout whose marks are 16-bit integers. A field that is not
// in all four structs cannot go here.
#define TAV_CHAMPS_NET_DEVOIR_DEBUT                                                                \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID), TAV_CHAMP(IdentService),                         \
        TAV_CHAMP_DATE(DateDevoir), TAV_CHAMP(Coefficient), TAV_CHAMP(NatureDevoir),               \
        TAV_CHAMP(Moyenne), TAV_CHAMP(EcartSup), TAV_CHAMP(EcartInf), TAV_CHAMP(Verrouille),       \
        TAV_CHAMP(Facultatif), TAV_CHAMP(Bonus), TAV_CHAMP(Commentaire), TAV_CHAMP(Bareme),        \
        TAV_CHAMP(RamenerSur20), TAV_CHAMP(ModificationClient), TAV_CHAMP_DATE(DateCreation),      \
        TAV_CHAMP_DATE(DatePublication), TAV_CHAMP_DATE(DateOrigine)
// The four links and labels after the dates vary with the layout, so they are listed apart from
// the shared start.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDevoir, TAV_CHAMPS_NET_DEVOIR_DEBUT,
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP(LibelleCorrige),
                             TAV_CHAMP(IdentExecutionDevoirKiosque), TAV_CHAMP(IdentEvaluation))

// From 2017 to 2017.0.1: no evaluation.
struct TypeNetDevoirAvant2017_0_1_0 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    uint32_t IdentService;
    TDateTime DateDevoir;
    TypeCoefficient Coefficient;
    QString NatureDevoir;
    TypeNote Moyenne;
    TypeNote EcartSup;
    TypeNote EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    QString Commentaire;
    TypeNote Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
    TDateTime DateOrigine;
    uint32_t IdentFichierExterne;
    QString LibelleCorrige;
    // The last field of this layout, and the one that separates it from the layout before 2017.
    uint32_t IdentExecutionDevoirKiosque;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDevoirAvant2017_0_1_0, TAV_CHAMPS_NET_DEVOIR_DEBUT,
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP(LibelleCorrige),
                             TAV_CHAMP(IdentExecutionDevoirKiosque))

// From 26 to 2017: no kiosk run; a Boolean of the brevet's sports tests, read and dropped.
struct TypeNetDevoirAvant2017 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    uint32_t IdentService;
    TDateTime DateDevoir;
    TypeCoefficient Coefficient;
    QString NatureDevoir;
    TypeNote Moyenne;
    TypeNote EcartSup;
    TypeNote EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    QString Commentaire;
    TypeNote Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
    TDateTime DateOrigine;
    // Sits between the dates and the corrected copy, so it has to be listed there, right after the
    // shared fields.
    bool APSABrevet;
    uint32_t IdentFichierExterne;
    QString LibelleCorrige;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDevoirAvant2017, TAV_CHAMPS_NET_DEVOIR_DEBUT,
                             TAV_CHAMP(APSABrevet), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(LibelleCorrige))

// Below 26: the layout of 26 with the coefficient and the four marks packed in two bytes.
struct TypeNetDevoirAvant26_0_0 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    uint32_t IdentService;
    TDateTime DateDevoir;
    // Packed, so it must pass through CoefficientDeCoefficientV1; a direct assignment would take
    // the packed number for the coefficient itself.
    uint16_t Coefficient;
    QString NatureDevoir;
    // This mark, the two deviations and the scale are packed alike and go through NoteDeNoteV1.
    uint16_t Moyenne;
    uint16_t EcartSup;
    uint16_t EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    QString Commentaire;
    uint16_t Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
    TDateTime DateOrigine;
    bool APSABrevet;
    uint32_t IdentFichierExterne;
    QString LibelleCorrige;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDevoirAvant26_0_0, TAV_CHAMPS_NET_DEVOIR_DEBUT,
                             TAV_CHAMP(APSABrevet), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(LibelleCorrige))
#undef TAV_CHAMPS_NET_DEVOIR_DEBUT

class TNetDevoir : public TNetViVurType<TypeDevoir, TypeNetDevoir> {
    TAV_CLASSE(TNetDevoir, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // In a base exchanged with the teachers' product (its stored base answers
    // IBaseEchangeProfesseur), a test made there, or changed there while the base of origin
    // knew it (its identifier within that base's counter for "TXrEverer"), is marked as the
    // client's change.
    void NotifierApresCreation(uint32_t ANumero) override;
    // Unlike a creation, a change is marked only after the test's identifier is compared with the
    // origin's counter, which is included in the known range.
    void NotifierApresModification(uint32_t ANumero) override;

protected:
    // AFlag at 0 sets the record as belonging to the whole list; another value leaves its
    // extraction flags alone.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevoir &ANet,
                            TypeDevoir &AArticle, uint8_t AFlag) override;
    // AFlag and ANumero are there for the overridden signature and have no effect on the row.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDevoir &AArticle, TypeNetDevoir &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;

private:
    // Does nothing when AConnuDeLOrigine is false. Otherwise it may modify the row being notified,
    // so it must keep its check on the flag already set.
    void MarquerModificationClient(uint32_t ANumero, bool AConnuDeLOrigine);
};

// Reads 2017 bases below 2017.0.1. It fills the kiosk run from the row and leaves the evaluation
// at 0.
class TNetDevoirAvant2017_0_1_0
    : public TNetViVurTypeAncien<TypeDevoir, TypeNetDevoirAvant2017_0_1_0> {
    TAV_CLASSE(TNetDevoirAvant2017_0_1_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevoirAvant2017_0_1_0 &ANet,
                            TypeDevoir &AArticle, uint8_t AFlag) override;
};

// Reads bases from 26 up to, but not including, 2017, with neither kiosk run nor evaluation in the
// resulting record.
class TNetDevoirAvant2017 : public TNetViVurTypeAncien<TypeDevoir, TypeNetDevoirAvant2017> {
    TAV_CLASSE(TNetDevoirAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevoirAvant2017 &ANet,
                            TypeDevoir &AArticle, uint8_t AFlag) override;
};

// Reads bases below 26. It is the only form that converts the coefficient and the marks instead of
// copying them.
class TNetDevoirAvant26_0_0 : public TNetViVurTypeAncien<TypeDevoir, TypeNetDevoirAvant26_0_0> {
    TAV_CLASSE(TNetDevoirAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevoirAvant26_0_0 &ANet,
                            TypeDevoir &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Tav bases, always in the others.
struct TInstanciateurDevoir {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
