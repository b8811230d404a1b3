#pragma once

#include "stored/socle/NetViVur.h"

#include "school/types/IntervalDateTime.h"
#include "school/viescolaire/Sanction.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QMap>
#include <QString>

#include <cstdint>

class TNetBase;

// "SANCTION": a pupil's sanction, its nature and pupil required, the staff member in charge,
// the letter and text-message templates and the host structure optional. Whoever asked for it
// is found through the table of its genre (a staff member or a teacher); the administration
// names nobody.
struct TypeNetSanction {
    uint32_t Ident;
    TDateTime DateDemande;
    TDateTime DateEffective;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    QString Commentaire;
    float NombreDeJours;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    TDateTime DateDeFinDeSursis;
    QString Circonstances;
    uint32_t IdentStructureAccueil;
    bool PublicationWeb;
    uint32_t PlaceDebutMesureConservatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSanction, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
                             TAV_CHAMP_DATE(DateEffective), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(IdentNatureSanction),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPersonnel),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NombreDeJours),
                             TAV_CHAMP(DemiJourneeDebut), TAV_CHAMP(IdentLettreType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee),
                             TAV_CHAMP(SMSEnvoye), TAV_CHAMP(MessageEnvoye), TAV_CHAMP(Sursis),
                             TAV_CHAMP(DureeSursis), TAV_CHAMP_DATE(DateDeFinDeSursis),
                             TAV_CHAMP(Circonstances), TAV_CHAMP(IdentStructureAccueil),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(PlaceDebutMesureConservatoire))

// From 26 to 2017: the execution's dates were held in the row (now the schedule's).
struct TypeNetSanctionVuzAvant2017 {
    uint32_t Ident;
    TDateTime DateDemande;
    TDateTime DateEffective;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    QString Commentaire;
    float NombreDeJours;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    TDateTime DateDeFinDeSursis;
    QString Circonstances;
    uint32_t IdentStructureAccueil;
    bool PublicationWeb;
    uint32_t PlaceDebutMesureConservatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetSanctionVuzAvant2017, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
    TAV_CHAMP_DATE(DateEffective), TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
    TAV_CHAMP(IdentNatureSanction), TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPersonnel),
    TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin), TAV_CHAMP(Commentaire),
    TAV_CHAMP(NombreDeJours), TAV_CHAMP(DemiJourneeDebut), TAV_CHAMP(IdentLettreType),
    TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee), TAV_CHAMP(SMSEnvoye),
    TAV_CHAMP(MessageEnvoye), TAV_CHAMP(Sursis), TAV_CHAMP(DureeSursis),
    TAV_CHAMP_DATE(DateDeFinDeSursis), TAV_CHAMP(Circonstances), TAV_CHAMP(IdentStructureAccueil),
    TAV_CHAMP(PublicationWeb), TAV_CHAMP(PlaceDebutMesureConservatoire))

// Below 26: nor message sent, nor the protective measure's first place.
struct TypeNetSanctionVuzAvant26_0_0 {
    uint32_t Ident;
    TDateTime DateDemande;
    TDateTime DateEffective;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    QString Commentaire;
    float NombreDeJours;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    TDateTime DateDeFinDeSursis;
    QString Circonstances;
    uint32_t IdentStructureAccueil;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetSanctionVuzAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
    TAV_CHAMP_DATE(DateEffective), TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
    TAV_CHAMP(IdentNatureSanction), TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPersonnel),
    TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin), TAV_CHAMP(Commentaire),
    TAV_CHAMP(NombreDeJours), TAV_CHAMP(DemiJourneeDebut), TAV_CHAMP(IdentLettreType),
    TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee), TAV_CHAMP(SMSEnvoye), TAV_CHAMP(Sursis),
    TAV_CHAMP(DureeSursis), TAV_CHAMP_DATE(DateDeFinDeSursis), TAV_CHAMP(Circonstances),
    TAV_CHAMP(IdentStructureAccueil), TAV_CHAMP(PublicationWeb))

class TNetSanction : public TNetViVurType<TypeSanction, TypeNetSanction> {
    TAV_CLASSE(TNetSanction, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSanction &ANet,
                            TypeSanction &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSanction &AArticle,
                          TypeNetSanction &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The older layouts only read. Once a row is created, its execution's dates go to the
// scheduling converter (none in a timetable base: the dates are then dropped); a row refused
// by the table records nothing, so a second row of one identifier cannot replace the first's.
class TNetSanctionVuzAvant2017
    : public TNetViVurTypeAncien<TypeSanction, TypeNetSanctionVuzAvant2017> {
    TAV_CLASSE(TNetSanctionVuzAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSanctionVuzAvant2017 &ANet,
                            TypeSanction &AArticle, uint8_t AFlag) override;
};

class TNetSanctionVuzAvant26_0_0
    : public TNetViVurTypeAncien<TypeSanction, TypeNetSanctionVuzAvant26_0_0> {
    TAV_CLASSE(TNetSanctionVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSanctionVuzAvant26_0_0 &ANet,
                            TypeSanction &AArticle, uint8_t AFlag) override;
};

inline constexpr const char16_t *KNomConvertisseurProgrammationSanctionAvant2017 =
    u"C_Cvt_ConvertisseurProgrammationSanctionAvant2017";

// Once a base below 2017 is read, each older sanction's dates become its one schedule entry,
// through the sanction service. Without the service, or when it refuses, the entries are not
// made: that is reported and the file is marked as holding rows not kept, so that it is not
// written over.
class TConvertisseurProgrammationSanctionAvant2017 : public TObjetInterfacable,
                                                     public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurProgrammationSanctionAvant2017, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    TConvertisseurProgrammationSanctionAvant2017(TBaseViVur *ABase, TNetBase *ANetBase)
        : TObjetInterfacable(true), FBase(ABase), FNetBase(ANetBase) {}
    // Nothing when both dates are 0.
    void Enregistrer(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    TNetBase *FNetBase;
    QMap<uint32_t, TypeIntervalDateTime> FDates; // by the sanction's stored identifier
};

// Stored from 20 in Dizudo and timetable bases, always in the others; the converter is
// registered for Dizudo and Dorvane bases below 2017.
struct TInstanciateurSanction {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
